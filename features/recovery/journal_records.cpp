/*
 * Encodes and decodes journal records. Each Append function calls BeginRecord, which writes the
 * kind byte and 8 zero length bytes, then appends the body fields; FinishRecord then patches in
 * the length and adds the CRC. ReplayJournal walks the records after the magic and checks each
 * one's length and CRC. It rebuilds the text in a TGapText: pieces are appended, edit records are
 * applied only once all their edits fit, and the end record's length must match. It stops at the
 * first record that fails and records where the good bytes end.
 */
#include "features/recovery/journal_records.h"

#include "features/recovery/gap_text.h"

#include <algorithm>
#include <optional>
#include <vector>
#include <zlib.h>

namespace {

// The kind byte plus the 8-byte body length.
constexpr size_t gHeadBytes = 1 + 8;
constexpr size_t gTrailerBytes = 4;

void PutU64(std::string& P_SA, uint64_t P_U8) {
    for (int i = 0; i < 8; ++i) {
        P_SA.push_back(static_cast<char>((P_U8 >> (8 * i)) & 0xFF));
    }
}

void PutU32(std::string& P_SA, uint32_t P_U4) {
    for (int i = 0; i < 4; ++i) {
        P_SA.push_back(static_cast<char>((P_U4 >> (8 * i)) & 0xFF));
    }
}

// Builds the value from the highest byte down, so the bytes 0x34 0x12 give 0x1234. The caller must
// make sure that P_AT + P_IBYTES is in range.
uint64_t GetLE(std::string_view P_SA, size_t P_AT, int P_IBYTES) {
    uint64_t u = 0;
    for (int i = P_IBYTES - 1; i >= 0; --i) {
        u = (u << 8) | static_cast<unsigned char>(P_SA[P_AT + static_cast<size_t>(i)]);
    }
    return u;
}

void PutBytes(std::string& P_SA, std::string_view P_BYTES) {
    PutU64(P_SA, P_BYTES.size());
    P_SA.append(P_BYTES);
}

// Appends a record whose body the caller has put after the head; fills the length, adds the CRC.
void FinishRecord(std::string& P_SAOUT, size_t P_START) {
    // The length counts the body only. A snapshot-end body is two u64 (16 bytes), so len is 16 and
    // the whole record is 9 + 16 + 4 = 29 bytes.
    const uint64_t len = P_SAOUT.size() - P_START - gHeadBytes;
    for (int i = 0; i < 8; ++i) {
        P_SAOUT[P_START + 1 + static_cast<size_t>(i)] = static_cast<char>((len >> (8 * i)) & 0xFF);
    }
    // The CRC covers everything from the kind byte on, so the length must be patched in before it
    // is computed.
    PutU32(P_SAOUT, u4Crc32(0, std::string_view(P_SAOUT).substr(P_START)));
}

size_t BeginRecord(std::string& P_SAOUT, TRecordKind P_KIND) {
    const size_t start = P_SAOUT.size();
    P_SAOUT.push_back(static_cast<char>(P_KIND));
    P_SAOUT.append(8, '\0');
    return start;
}

// Reads the fields of a record body in order; any read past its end makes it bad.
struct TBodyReader {
    std::string_view saBody;
    size_t At = 0;
    bool bBad = false;

    uint64_t U64() {
        // Compares the remaining size instead of adding to At, so a read near the end cannot wrap;
        // At never passes the body's size.
        if (saBody.size() - At < 8) {
            bBad = true;
            return 0;
        }
        At += 8;
        return GetLE(saBody, At - 8, 8);
    }
    std::string_view Bytes() {
        const uint64_t n = U64();
        // Comparing n with what remains means a length near 2^64 from bad bytes cannot wrap or
        // read past the body.
        if (bBad || saBody.size() - At < n) {
            bBad = true;
            return {};
        }
        At += n;
        return saBody.substr(At - n, n);
    }
    // Takes everything left; a piece's text has no length prefix of its own.
    std::string_view Rest() {
        const std::string_view sa = saBody.substr(At);
        At = saBody.size();
        return sa;
    }
    bool bDone() const { return !bBad && At == saBody.size(); }
};

struct TEditView {
    int64_t i8Pos;
    int64_t i8Removed;
    std::string_view saInserted;
};

// The edits of a record body (after its time), if every one of them fits the text of
// P_I8LENGTH bytes as the ones before it leave it.
std::optional<std::vector<TEditView>> EditsThatFit(TBodyReader& P_BODY, int64_t P_I8LENGTH) {
    std::vector<TEditView> edits;
    while (!P_BODY.bDone()) {
        const auto i8Pos = static_cast<int64_t>(P_BODY.U64());
        const auto i8Removed = static_cast<int64_t>(P_BODY.U64());
        const std::string_view saInserted = P_BODY.Bytes();
        // Testing i8Removed against P_I8LENGTH - i8Pos avoids overflowing i8Pos + i8Removed. For
        // example, with length 10, position 8 and 3 removed bytes, 3 > 2 rejects the edit.
        if (P_BODY.bBad || i8Pos < 0 || i8Removed < 0 || i8Pos > P_I8LENGTH ||
            i8Removed > P_I8LENGTH - i8Pos) {
            return std::nullopt;
        }
        // Each edit is checked against the length the earlier ones leave: inserting 5 bytes at 10
        // into a text of 10 makes it 15 for the next edit.
        P_I8LENGTH += static_cast<int64_t>(saInserted.size()) - i8Removed;
        edits.push_back({i8Pos, i8Removed, saInserted});
    }
    return edits;
}

} // namespace

uint32_t u4Crc32(uint32_t P_U4CRC, std::string_view P_SA) {
    // zlib takes lengths as unsigned int: feed a large text in pieces.
    constexpr size_t gPiece = 1u << 30;
    // Feeds the text in 1 GiB steps, carrying the running CRC from one step to the next.
    while (!P_SA.empty()) {
        const size_t n = std::min(P_SA.size(), gPiece);
        P_U4CRC = static_cast<uint32_t>(
            crc32(P_U4CRC, reinterpret_cast<const Bytef*>(P_SA.data()), static_cast<uInt>(n)));
        P_SA.remove_prefix(n);
    }
    return P_U4CRC;
}

void AppendHeaderRecord(std::string& P_SAOUT, const TJournalHeader& P_HEADER) {
    const size_t start = BeginRecord(P_SAOUT, TRecordKind::rkHeader);
    PutU64(P_SAOUT, static_cast<uint64_t>(P_HEADER.i8BeganMs));
    PutBytes(P_SAOUT, P_HEADER.saFileName);
    PutU64(P_SAOUT, static_cast<uint64_t>(P_HEADER.Stamp.i8Size));
    PutU64(P_SAOUT, static_cast<uint64_t>(P_HEADER.Stamp.i8MTimeNs));
    PutU64(P_SAOUT, P_HEADER.Stamp.u8Inode);
    FinishRecord(P_SAOUT, start);
}

void AppendEditRecord(std::string& P_SAOUT, std::span<const TJournalEdit> P_EDITS) {
    const size_t start = BeginRecord(P_SAOUT, TRecordKind::rkEdit);
    // An empty span gets time 0.
    PutU64(P_SAOUT, static_cast<uint64_t>(P_EDITS.empty() ? 0 : P_EDITS.back().i8TimeMs));
    for (const TJournalEdit& e : P_EDITS) {
        PutU64(P_SAOUT, static_cast<uint64_t>(e.i8Pos));
        PutU64(P_SAOUT, static_cast<uint64_t>(e.i8Removed));
        PutBytes(P_SAOUT, e.saInserted);
    }
    FinishRecord(P_SAOUT, start);
}

void AppendPieceRecord(std::string& P_SAOUT, TTextPieces P_TEXT, int64_t P_I8FROM, int64_t P_I8TO) {
    const size_t start = BeginRecord(P_SAOUT, TRecordKind::rkPiece);
    // A zero time field, because replay reads a time at the start of every body before the fields
    // of its kind.
    PutU64(P_SAOUT, 0);
    P_TEXT.AppendTo(P_SAOUT, P_I8FROM, P_I8TO);
    FinishRecord(P_SAOUT, start);
}

void AppendSnapshotEndRecord(std::string& P_SAOUT, int64_t P_I8LASTCHANGEMS, int64_t P_I8LENGTH) {
    const size_t start = BeginRecord(P_SAOUT, TRecordKind::rkSnapshotEnd);
    PutU64(P_SAOUT, static_cast<uint64_t>(P_I8LASTCHANGEMS));
    PutU64(P_SAOUT, static_cast<uint64_t>(P_I8LENGTH));
    FinishRecord(P_SAOUT, start);
}

void AppendSnapshotRecords(std::string& P_SAOUT, int64_t P_I8LASTCHANGEMS, TTextPieces P_TEXT) {
    AppendPieceRecord(P_SAOUT, P_TEXT, 0, P_TEXT.Length());
    AppendSnapshotEndRecord(P_SAOUT, P_I8LASTCHANGEMS, P_TEXT.Length());
}

TJournalReplay ReplayJournal(std::string_view P_SAJOURNAL) {
    TJournalReplay r;
    if (!P_SAJOURNAL.starts_with(gsaJournalMagic)) {
        // Empty input is not damaged; any other input without the magic is.
        r.bDamaged = !P_SAJOURNAL.empty();
        return r;
    }
    TGapText text;
    bool bHeader = false;
    size_t at = gsaJournalMagic.size();
    r.u8GoodEnd = at;
    while (at < P_SAJOURNAL.size()) {
        const std::string_view rest = P_SAJOURNAL.substr(at);
        if (rest.size() < gHeadBytes + gTrailerBytes) {
            break;
        }
        const uint64_t len = GetLE(rest, 1, 8);
        // Compares len with what remains instead of adding, so a huge length cannot wrap the sum.
        if (len > rest.size() - gHeadBytes - gTrailerBytes) {
            break;
        }
        const size_t recordBytes = gHeadBytes + static_cast<size_t>(len) + gTrailerBytes;
        if (u4Crc32(0, rest.substr(0, gHeadBytes + len)) !=
            static_cast<uint32_t>(GetLE(rest, gHeadBytes + len, 4))) {
            break;
        }
        TBodyReader body{rest.substr(gHeadBytes, len)};
        const auto kind = static_cast<TRecordKind>(rest[0]);
        // Every body begins with a time; for the header it is the time the journal began.
        const auto i8Time = static_cast<int64_t>(body.U64());
        // A second header, a piece or end record after the snapshot end, or any record before the
        // header reaches the final else and stops replay.
        if (kind == TRecordKind::rkHeader && !bHeader) {
            r.Header.i8BeganMs = i8Time;
            r.Header.saFileName = std::string(body.Bytes());
            r.Header.Stamp.i8Size = static_cast<int64_t>(body.U64());
            r.Header.Stamp.i8MTimeNs = static_cast<int64_t>(body.U64());
            r.Header.Stamp.u8Inode = body.U64();
            if (!body.bDone()) {
                break;
            }
            bHeader = true;
        } else if (kind == TRecordKind::rkPiece && bHeader && !r.bValid) {
            text.bReplace(text.Length(), 0, body.Rest());
        } else if (kind == TRecordKind::rkSnapshotEnd && bHeader && !r.bValid) {
            const auto i8Length = static_cast<int64_t>(body.U64());
            // The end record's length must equal the text built so far, including edits applied
            // among the pieces.
            if (!body.bDone() || i8Length != text.Length()) {
                break;
            }
            r.bValid = true;
            r.i8LastChangeMs = std::max(r.i8LastChangeMs, i8Time);
        } else if (kind == TRecordKind::rkEdit && bHeader) {
            const std::optional<std::vector<TEditView>> edits = EditsThatFit(body, text.Length());
            if (!edits) {
                break;
            }
            for (const TEditView& e : *edits) {
                text.bReplace(e.i8Pos, e.i8Removed, e.saInserted);
            }
            r.i8LastChangeMs = std::max(r.i8LastChangeMs, i8Time);
            // Only edit records after the snapshot end count; those among the pieces belong to the
            // snapshot.
            if (r.bValid) {
                r.u8EditBytes += recordBytes;
            }
        } else {
            break;
        }
        at += recordBytes;
        r.u8GoodEnd = at;
    }
    // Any bytes after the last good record, whether cut short, failing their CRC or not fitting,
    // mark the journal damaged; u8GoodEnd tells how much of it stands.
    r.bDamaged = at < P_SAJOURNAL.size();
    r.saText = text.Take();
    return r;
}
