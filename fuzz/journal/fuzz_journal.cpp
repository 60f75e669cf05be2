// Builds a recovery journal from random records (text pieces, snapshot ends, edit records of
// several edits, some of them not fitting the text), with valid checksums so that replay gets
// past them, and checks the replay against a plain model of the format's rules: the text, the
// snapshot's validity and the end of the last good record. Then cuts the journal, or flips one
// byte of it, at a random place: replay must give the state of the last whole record before
// the damage, never a record in part.
#include "features/recovery/journal_records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool b) {
    if (!b) {
        __builtin_trap();
    }
}

// Reads the fuzzer's bytes as the fields of the records to write.
struct TInput {
    std::string_view sa;
    uint8_t Byte() {
        if (sa.empty()) {
            return 0;
        }
        const auto u = static_cast<uint8_t>(sa[0]);
        sa.remove_prefix(1);
        return u;
    }
    std::string Bytes() {
        const size_t n = std::min<size_t>(Byte() % 24, sa.size());
        std::string s(sa.substr(0, n));
        sa.remove_prefix(n);
        return s;
    }
    // A position near the text's length, sometimes past it.
    int64_t Near(int64_t P_I8LEN) { return Byte() % (P_I8LEN + 4); }
};

// What the journal replays to after each whole record, as the format's rules say.
struct TModel {
    std::string saText;
    bool bValid = false;
    bool bStopped = false; // a record that does not fit: nothing after it replays
};

struct TState {
    size_t End;
    std::string saText;
    bool bValid;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TInput in{std::string_view(reinterpret_cast<const char*>(data), size)};
    std::string journal(gsaJournalMagic);
    std::vector<TState> states{{journal.size(), "", false}};
    AppendHeaderRecord(journal, TJournalHeader{in.Bytes(), {1, 2, 3}, 7});
    states.push_back({journal.size(), "", false});
    TModel m;
    while (!in.sa.empty() && states.size() < 64) {
        const auto len = static_cast<int64_t>(m.saText.size());
        switch (in.Byte() % 3) {
        case 0: {
            const std::string piece = in.Bytes();
            AppendPieceRecord(journal, TTextPieces{piece, {}}, 0,
                              static_cast<int64_t>(piece.size()));
            if (!m.bValid) {
                m.saText += piece;
            } else {
                m.bStopped = true; // a piece after the snapshot is no record of a journal
            }
            break;
        }
        case 1: {
            const int64_t i8Length = in.Byte() % 2 != 0 ? len : in.Near(len);
            AppendSnapshotEndRecord(journal, 9, i8Length);
            if (m.bValid || i8Length != len) {
                m.bStopped = true;
            } else {
                m.bValid = true;
            }
            break;
        }
        default: {
            std::vector<TJournalEdit> edits(in.Byte() % 4 + 1);
            std::string sa = m.saText;
            bool bFits = true;
            for (TJournalEdit& e : edits) {
                const auto n = static_cast<int64_t>(sa.size());
                e.i8Pos = in.Near(n);
                e.i8Removed = in.Near(n);
                e.saInserted = in.Bytes();
                e.i8TimeMs = 10;
                if (e.i8Pos > n || e.i8Removed > n - e.i8Pos) {
                    bFits = false;
                } else if (bFits) {
                    sa.replace(static_cast<size_t>(e.i8Pos), static_cast<size_t>(e.i8Removed),
                               e.saInserted);
                }
            }
            AppendEditRecord(journal, edits);
            if (bFits) {
                m.saText = std::move(sa);
            } else {
                m.bStopped = true;
            }
        }
        }
        if (m.bStopped) {
            break;
        }
        states.push_back({journal.size(), m.saText, m.bValid});
    }
    const TJournalReplay whole = ReplayJournal(journal);
    Check(whole.bValid == states.back().bValid);
    Check(whole.u8GoodEnd == states.back().End);
    Check(whole.bDamaged == (states.back().End < journal.size()));
    Check(whole.saText == states.back().saText);

    // Damage at a place the last bytes of the input choose.
    const size_t at = journal.size() * in.Byte() / 256;
    const bool bCut = in.Byte() % 2 != 0;
    std::string damaged = journal;
    if (bCut) {
        damaged.resize(at);
    } else {
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    }
    size_t k = 0;
    while (k + 1 < states.size() && states[k + 1].End <= at) {
        ++k;
    }
    const TJournalReplay r = ReplayJournal(damaged);
    if (at < gsaJournalMagic.size()) {
        Check(!r.bValid);
        return 0;
    }
    Check(r.u8GoodEnd == states[k].End);
    Check(r.bValid == states[k].bValid);
    Check(r.saText == states[k].saText);
    return 0;
}
