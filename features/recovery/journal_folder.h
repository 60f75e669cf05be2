#pragma once
// Where journals live and whose they are. Journals are files "*.vvj" in the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state, then "zarorevad"), mode 0600 in a 0700 folder. A running
// program holds an exclusive lock (flock) on its journal for as long as it lives, so a journal
// that can be locked belongs to a program that ended without cleaning up, and two programs
// running at once never take each other's.
#include "features/recovery/journal_records.h"
#include "foundation/file_paths.h"

#include <string>
#include <vector>

// The journal folder's path (not created).
std::string saJournalFolder();
// Creates the folder (and its parents) when missing and makes it 0700; false when it cannot.
bool bMakeJournalFolder(const std::string& P_SAFOLDER);

// The file P_SAPATH's size, modification time and inode; i8Size -1 when there is none.
TFileStamp FileStampOf(const std::string& P_SAPATH);

// A new file for journal bytes in P_SAFOLDER, created 0600 under a name that no scan offers
// (".new-*"), locked. Empty on failure.
struct TNewJournalFile {
    UniqueFd Fd;
    std::string saPath;
};
TNewJournalFile NewJournalFile(const std::string& P_SAFOLDER);
// The name a journal begun at P_I8MS by this process gets in P_SAFOLDER.
std::string saJournalPath(const std::string& P_SAFOLDER, int64_t P_I8MS);

// A journal whose program is gone, locked by us while we hold it.
struct TLeftJournal {
    std::string saPath;
    UniqueFd Fd;
    TJournalReplay Replay;
};

// The journals in P_SAFOLDER that no running program holds, newest change first. Journals that
// replay to nothing and the half-made files of programs that are gone are removed; files of
// another journal format are left alone.
std::vector<TLeftJournal> FindLeftJournals(const std::string& P_SAFOLDER);
