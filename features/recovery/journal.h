#pragma once
// The journal of the open document while the program runs: edits are kept in memory as they
// happen and appended to the file by bFlush (the caller flushes on a timer, not on every
// edit); compaction replaces the file by a new snapshot. A snapshot is written in slices, one
// per call of Continue from the event loop, read from the document as it is at that moment;
// an edit made meanwhile in the part already written is recorded after it, an edit in the
// rest is read with that part. So the window waits for one slice at a time, whatever the
// document's size, and the new journal replays to the document as it is when it is done. It
// replaces the old journal (kept up to date meanwhile) only then.
#include "features/recovery/journal_folder.h"
#include "features/recovery/journal_records.h"

#include <string>
#include <string_view>
#include <vector>

class TJournal {
public:
    explicit TJournal(std::string P_SAFOLDER);
    // Removes the journal: a program that ends in an orderly way keeps none.
    ~TJournal();
    TJournal(const TJournal&) = delete;
    TJournal& operator=(const TJournal&) = delete;

    // A journal is kept (or its first snapshot is being written).
    bool bActive() const { return PVT_Fd.bValid() || bWriting(); }
    // Begins the journal of the document named P_SANAME (empty: unnamed): its snapshot is
    // written by Continue. False when the folder or the file cannot be made.
    bool bBegin(const std::string& P_SANAME);
    // Goes on with a left journal whose replay is now the document (after recovering it).
    void Adopt(TLeftJournal&& P_LEFT);
    // Records one edit of the document (kept in memory until bFlush). An insertion of at
    // least LargeEditBytes is not copied: a new snapshot is begun instead, which reads it from
    // the document a slice at a time; the journal on file takes no more records until that
    // replaces it, so a crash meanwhile replays the text before the insertion.
    void Edit(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED);
    // 4 MB unless set.
    void LargeEditBytes(uint64_t P_U8BYTES) { PVT_u8LargeEditBytes = P_U8BYTES; }
    bool bPending() const { return !PVT_Pending.empty(); }
    // Appends the recorded edits to the file; false (keeping them) when writing fails.
    bool bFlush();
    // The edit records on file outweigh the snapshot they follow and the threshold, or the
    // file lacks edits and no snapshot is being written to replace it (its writing failed).
    bool bCompactionDue() const;
    // Below P_U8BYTES of edit records a journal is not compacted (1 MB unless set).
    void CompactionThreshold(uint64_t P_U8BYTES) { PVT_u8CompactMinBytes = P_U8BYTES; }
    // Flushes, then starts a new snapshot.
    bool bCompact();
    // A snapshot is being written.
    bool bWriting() const { return PVT_New.Fd.bValid(); }
    // Writes the next slice of the snapshot from P_TEXT, the document as it is now (with every
    // edit made so far recorded); after the last one the new journal takes the old one's place.
    void Continue(TTextPieces P_TEXT);
    // Bytes per slice (1 MB unless set).
    void SliceBytes(int64_t P_I8BYTES) { PVT_i8SliceBytes = P_I8BYTES; }
    // Removes the journal and any snapshot being written.
    void Discard();
    // The journal file's path (empty before its first snapshot is in place).
    const std::string& Path() const { return PVT_saPath; }

private:
    bool PVT_bStartSnapshot();
    void PVT_RecordInWritten(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED);
    void PVT_DropSnapshot();

    std::string PVT_saFolder;
    TJournalHeader PVT_Header;
    std::string PVT_saPath;
    UniqueFd PVT_Fd;              // the journal, locked while we hold it
    uint64_t PVT_u8Size = 0;      // bytes on file
    uint64_t PVT_u8EditBytes = 0; // of those, edit records after the snapshot
    uint64_t PVT_u8TextBytes = 0; // the snapshot's text
    bool PVT_bFileBehind = false; // edits since the last record are only in the new snapshot
    std::vector<TJournalEdit> PVT_Pending;
    int64_t PVT_i8LastChangeMs = 0;
    // The snapshot being written: its file, the bytes in it, the bytes of the document it holds
    // (in the document's present positions) and the records due before the next slice.
    TNewJournalFile PVT_New;
    uint64_t PVT_u8NewSize = 0;
    int64_t PVT_i8Written = 0;
    std::string PVT_saNewRecords;
    uint64_t PVT_u8CompactMinBytes = 1u << 20;
    int64_t PVT_i8SliceBytes = 1 << 20;
    uint64_t PVT_u8LargeEditBytes = 4u << 20;
};

// Milliseconds since the epoch.
int64_t i8NowMs();
