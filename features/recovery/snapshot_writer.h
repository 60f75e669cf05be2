#pragma once
// Writes a journal's snapshot from a child process. The child is a copy-on-write image of the
// program at the moment of the fork, so it writes the document exactly as it was then while the
// program goes on editing: the window waits only for the fork, whatever the document's size.
#include "features/search/text_search.h"

#include <string>
#include <sys/types.h>

struct TSnapshotJob {
    int iFd = -1;           // the new journal file, written from its start
    std::string saPrefix;   // what comes before the snapshot: the magic and the header record
    int64_t i8TimeMs = 0;   // the snapshot's time
    TTextPieces Text;       // the document where it lies
    int iCloseInChild = -1; // a descriptor the child lets go of at once (the old journal's)
};

// Starts the writer; its process id, or -1 when no process could be started.
pid_t StartSnapshotWriter(const TSnapshotJob& P_JOB);

enum class TWriterState { wsRunning, wsDone, wsFailed };
// Whether the writer P_PID has finished (reaping it when it has); P_BWAIT waits for it.
TWriterState WriterState(pid_t P_PID, bool P_BWAIT);
