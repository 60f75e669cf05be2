#pragma once
// The recovery journal's file format. A journal is the magic line, then records, each
//   kind (1 byte) | body length (8 bytes) | body | CRC-32 of kind, length and body (4 bytes),
// numbers little-endian. The first record is the header (which document); then the snapshot:
// pieces of the text, each appended to the text so far, with edits among them that fall in the
// part already written, and an end record with the text's length; then edit records, each
// holding the edits written out at one time. Replay stops at the first record that is cut
// short, fails its checksum or does not fit the text, so a record written in part never
// replays, and the edits of one write replay all or none: a journal cut anywhere replays to a
// text the document really had.
#include "features/search/text_search.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view gsaJournalMagic = "VESKO VARE JOURNAL 2\n";

enum class TRecordKind : uint8_t {
    rkHeader = 'H',
    rkPiece = 'P',
    rkSnapshotEnd = 'S',
    rkEdit = 'E'
};

// The file a document came from, as it was when its journal began.
struct TFileStamp {
    int64_t i8Size = -1; // -1: there was no such file
    int64_t i8MTimeNs = 0;
    uint64_t u8Inode = 0;
    bool operator==(const TFileStamp&) const = default;
};

struct TJournalHeader {
    std::string saFileName; // empty for an unnamed document
    TFileStamp Stamp;
    int64_t i8BeganMs = 0; // milliseconds since the epoch
};

// One edit: i8Removed bytes at the 0-based byte position i8Pos replaced by saInserted.
struct TJournalEdit {
    int64_t i8Pos = 0;
    int64_t i8Removed = 0;
    std::string saInserted;
    int64_t i8TimeMs = 0;
};

uint32_t u4Crc32(uint32_t P_U4CRC, std::string_view P_SA);

void AppendHeaderRecord(std::string& P_SAOUT, const TJournalHeader& P_HEADER);
// One record of P_EDITS, in the order they were made; its time is the last one's.
void AppendEditRecord(std::string& P_SAOUT, std::span<const TJournalEdit> P_EDITS);
// A piece of the snapshot: the bytes of P_TEXT from 0-based P_I8FROM up to P_I8TO.
void AppendPieceRecord(std::string& P_SAOUT, TTextPieces P_TEXT, int64_t P_I8FROM, int64_t P_I8TO);
// The snapshot's end: the text is P_I8LENGTH bytes long; P_I8LASTCHANGEMS is the time of the
// last edit it holds.
void AppendSnapshotEndRecord(std::string& P_SAOUT, int64_t P_I8LASTCHANGEMS, int64_t P_I8LENGTH);
// A snapshot of P_TEXT in one piece.
void AppendSnapshotRecords(std::string& P_SAOUT, int64_t P_I8LASTCHANGEMS, TTextPieces P_TEXT);

// What a journal's bytes replay to.
struct TJournalReplay {
    bool bValid = false; // a header and a whole snapshot replayed
    TJournalHeader Header;
    std::string saText;
    int64_t i8LastChangeMs = 0; // the time of the last edit that replayed
    uint64_t u8GoodEnd = 0;     // bytes of the journal up to the end of that record
    uint64_t u8EditBytes = 0;   // bytes of the edit records among them
    bool bDamaged = false;      // bytes after u8GoodEnd that did not replay
};

TJournalReplay ReplayJournal(std::string_view P_SAJOURNAL);
