/*
 * Finds, names, creates and claims journal files on disk. bMakeJournalFolder prepares the folder.
 * NewJournalFile makes a locked ".new-" file that the journal later renames to the name
 * saJournalPath gives. FindLeftJournals opens each candidate, takes its lock and keeps it only
 * while the file is still under its name, deleting stale ".new-" files and journals that replay to
 * nothing. Whether flock succeeds is what tells a gone program's file from a live one's: a file
 * whose lock is held elsewhere is skipped untouched.
 */
#include "features/recovery/journal_folder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view gsaNewPrefix = ".new-";
constexpr std::string_view gsaJournalSuffix = ".vvj";

// Non-blocking, so a scan never waits on a live program: it fails at once when another open of the
// file holds the lock, even one made by this same process.
bool bLockedNow(int P_IFD) {
    return flock(P_IFD, LOCK_EX | LOCK_NB) == 0;
}

// Whether P_IFD is still the file named P_SAPATH: a journal replaced by its owner's compaction
// leaves the old file unlinked and unlocked, and it is not a left journal.
bool bStillNamed(int P_IFD, const std::string& P_SAPATH) {
    // st_nlink > 0 rejects a file unlinked after we opened it, and the inode and device match
    // rejects a path that now names another file, such as a journal renamed over it.
    struct stat a {};
    struct stat b {};
    return fstat(P_IFD, &a) == 0 && stat(P_SAPATH.c_str(), &b) == 0 && a.st_ino == b.st_ino &&
           a.st_dev == b.st_dev && a.st_nlink > 0;
}

std::string saReadAll(int P_IFD) {
    std::string sa;
    struct stat st {};
    if (fstat(P_IFD, &st) == 0 && st.st_size > 0) {
        sa.reserve(static_cast<size_t>(st.st_size));
    }
    // Reads in 64 KiB steps until pread returns 0. An error other than EINTR ends the loop early
    // with the bytes read so far, which replay then takes as a journal cut at that point.
    char buf[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t n = pread(P_IFD, buf, sizeof buf, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        sa.append(buf, static_cast<size_t>(n));
        at += n;
    }
    return sa;
}

} // namespace

std::string saJournalFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string base;
    // Relative values are to be ignored, as the XDG rules say.
    if (state != nullptr && state[0] == '/') {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] == '\0') {
            const passwd* pw = getpwuid(getuid());
            home = pw != nullptr ? pw->pw_dir : "/";
        }
        base = std::string(home) + "/.local/state";
    }
    return base + "/zarorevad";
}

bool bMakeJournalFolder(const std::string& P_SAFOLDER) {
    // Makes each parent in turn, from the one after the leading slash: for "/a/b/c" it makes "/a"
    // and then "/a/b". Their errors are ignored, because the last mkdir and the lstat below
    // decide.
    for (size_t at = P_SAFOLDER.find('/', 1); at != std::string::npos;
         at = P_SAFOLDER.find('/', at + 1)) {
        mkdir(P_SAFOLDER.substr(0, at).c_str(), 0700);
    }
    if (mkdir(P_SAFOLDER.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat st {};
    // lstat, not stat, so a symlink at the folder's path fails S_ISDIR; the folder must also
    // belong to the effective user.
    if (lstat(P_SAFOLDER.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        return false;
    }
    return (st.st_mode & 0777) == 0700 || chmod(P_SAFOLDER.c_str(), 0700) == 0;
}

TFileStamp FileStampOf(const std::string& P_SAPATH) {
    TFileStamp s;
    struct stat st {};
    // An empty name (an unnamed document) or a missing file leaves the default stamp, whose i8Size
    // is -1.
    if (P_SAPATH.empty() || stat(P_SAPATH.c_str(), &st) != 0) {
        return s;
    }
    s.i8Size = st.st_size;
    // For example, 5 s and 7 ns give 5000000007.
    s.i8MTimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.u8Inode = st.st_ino;
    return s;
}

TNewJournalFile NewJournalFile(const std::string& P_SAFOLDER) {
    TNewJournalFile f;
    std::string path = P_SAFOLDER + "/" + std::string(gsaNewPrefix) + "XXXXXX";
    // mkostemp fills in the XXXXXX of path in place and creates the file with mode 0600.
    UniqueFd fd(mkostemp(path.data(), O_CLOEXEC));
    // A file we created but could not lock is removed, so that no unlocked ".new-" file is left
    // for a scan to misread.
    if (!fd.bValid() || !bLockedNow(fd.Get())) {
        if (fd.bValid()) {
            unlink(path.c_str());
        }
        return f;
    }
    f.Fd = std::move(fd);
    f.saPath = std::move(path);
    return f;
}

std::string saJournalPath(const std::string& P_SAFOLDER, int64_t P_I8MS) {
    // The process id keeps two programs that begin in the same millisecond from taking the same
    // name.
    return P_SAFOLDER + "/" + std::to_string(P_I8MS) + "-" + std::to_string(getpid()) +
           std::string(gsaJournalSuffix);
}

std::vector<TLeftJournal> FindLeftJournals(const std::string& P_SAFOLDER) {
    std::vector<TLeftJournal> left;
    DIR* dir = opendir(P_SAFOLDER.c_str());
    if (dir == nullptr) {
        return left;
    }
    while (const dirent* e = readdir(dir)) {
        const std::string_view name = e->d_name;
        const bool bNew = name.starts_with(gsaNewPrefix);
        if (!bNew && !name.ends_with(gsaJournalSuffix)) {
            continue;
        }
        const std::string path = P_SAFOLDER + "/" + std::string(name);
        UniqueFd fd(open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
        if (!fd.bValid() || !bLockedNow(fd.Get()) || !bStillNamed(fd.Get(), path)) {
            continue;
        }
        if (bNew) {
            // A ".new-" file we could lock is a snapshot whose writer is gone before its rename,
            // so it is deleted.
            unlink(path.c_str());
            continue;
        }
        TLeftJournal j{path, std::move(fd), {}};
        const std::string bytes = saReadAll(j.Fd.Get());
        // Another version's journal is not ours to read or remove.
        if (!bytes.starts_with(gsaJournalMagic)) {
            continue;
        }
        j.Replay = ReplayJournal(bytes);
        if (!j.Replay.bValid) {
            unlink(path.c_str());
            continue;
        }
        left.push_back(std::move(j));
    }
    closedir(dir);
    // Sorts by last change, newest first; stable_sort keeps readdir's order among equal times.
    std::stable_sort(left.begin(), left.end(), [](const TLeftJournal& a, const TLeftJournal& b) {
        return a.Replay.i8LastChangeMs > b.Replay.i8LastChangeMs;
    });
    return left;
}
