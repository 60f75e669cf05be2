#pragma once
// The journal of the open document while the program runs: edits are kept in memory as they
// happen and appended to the file by bFlush (the caller flushes on a timer, not on every
// edit); compaction replaces the file by a new snapshot and the edits made since. Snapshots are
// written by a child process (snapshot_writer.h), so neither beginning a journal nor compacting
// one waits for the document to be written, whatever its size.
#include "features/recovery/journal_folder.h"
#include "features/recovery/journal_records.h"

#include <string>
#include <string_view>
#include <sys/types.h>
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
    // Begins the journal of the document named P_SANAME (empty: unnamed) whose bytes are
    // P_TEXT. False when the folder or the file cannot be made.
    bool bBegin(const std::string& P_SANAME, TTextPieces P_TEXT);
    // Goes on with a left journal whose replay is now the document (after recovering it).
    void Adopt(TLeftJournal&& P_LEFT);
    // Records one edit of the document (kept in memory until bFlush).
    void Edit(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED);
    bool bPending() const { return !PVT_Pending.empty(); }
    // Appends the recorded edits to the file; false (keeping them) when writing fails.
    bool bFlush();
    // The edit records on file outweigh the snapshot they follow and the threshold.
    bool bCompactionDue() const;
    // Below P_U8BYTES of edit records a journal is not compacted (1 MB unless set).
    void CompactionThreshold(uint64_t P_U8BYTES) { PVT_u8CompactMinBytes = P_U8BYTES; }
    // Flushes, then starts writing a snapshot of P_TEXT, the document as it is now.
    bool bCompact(TTextPieces P_TEXT);
    bool bWriting() const { return PVT_iWriter > 0; }
    // Puts a finished snapshot in place of the journal; P_BWAIT waits for it to finish.
    void Poll(bool P_BWAIT = false);
    // Removes the journal and any snapshot being written.
    void Discard();
    // The journal file's path (empty before its first snapshot is in place).
    const std::string& Path() const { return PVT_saPath; }

private:
    bool PVT_bStartWriter(TTextPieces P_TEXT);
    void PVT_DropWriter();

    std::string PVT_saFolder;
    TJournalHeader PVT_Header;
    std::string PVT_saPath;
    UniqueFd PVT_Fd;              // the journal, locked while we hold it
    uint64_t PVT_u8Size = 0;      // bytes on file
    uint64_t PVT_u8EditBytes = 0; // of those, edit records after the snapshot
    uint64_t PVT_u8TextBytes = 0; // the snapshot's text
    std::vector<TJournalEdit> PVT_Pending;
    // The snapshot being written: its process, its file, the size it will have and the edit
    // records flushed since the fork, which follow it once it is in place.
    pid_t PVT_iWriter = -1;
    TNewJournalFile PVT_New;
    uint64_t PVT_u8NewSize = 0;
    uint64_t PVT_u8NewTextBytes = 0;
    std::string PVT_saSinceFork;
    uint64_t PVT_u8CompactMinBytes = 1u << 20;
};

// Milliseconds since the epoch.
int64_t i8NowMs();
