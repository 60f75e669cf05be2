// File descriptors and path handling shared by loading and saving: any path length the file
// system holds is opened in full, through a directory descriptor and the final name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>

// Owns one file descriptor.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int P_IFD) : PVT_iFd(P_IFD) {}
    UniqueFd(UniqueFd&& P_OTHER) noexcept : PVT_iFd(P_OTHER.Release()) {}
    UniqueFd& operator=(UniqueFd&& P_OTHER) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int Get() const { return PVT_iFd; }
    bool bValid() const { return PVT_iFd >= 0; }
    int Release();
    // Closes now and returns close's errno (0 on success).
    int iClose();

private:
    int PVT_iFd = -1;
};

// Closes P_FD on a thread of its own. Closing the last handle of a removed or replaced file
// frees it, which for a large file takes longer than a window may wait (100 ms for 200 MB).
void CloseAside(UniqueFd P_FD);

// A folder, held by a handle that names it (enough for the *at calls, not for listing or
// flushing it: see iOpenFolderContents), and a name inside it.
struct DirEntryRef {
    UniqueFd Dir;
    std::string saName;
};

// Opens the folder part of P_SAPATH (the current folder when it has none) and keeps the final
// name. Only search permission on the folders is needed. Returns 0 or errno; a missing folder gives
// ENOTDIR so that it reads as "path not found" rather than "file not found".
int iOpenParent(const std::string& P_SAPATH, DirEntryRef& P_REF);

// The status of the file P_SAPATH names (following symbolic links), for a path of any length.
// Returns 0 or errno.
int iStatPath(const std::string& P_SAPATH, struct stat& P_ST);

// Follows P_REF through symbolic links to the entry that writing the path would change.
// P_BEXISTS/P_ST describe that entry. Returns 0 or errno.
int iResolveLinks(DirEntryRef& P_REF, bool& P_BEXISTS, struct stat& P_ST);

// Opens the entry of P_REF (the folder itself when the name is empty) with the open flags
// P_IFLAGS, never waiting for a pipe's other end or a device, and accepts only a regular file:
// a folder gives EISDIR, anything else kNotARegularFile. P_ST receives the file's status.
// Returns 0 or errno.
int iOpenRegularFile(const DirEntryRef& P_REF, int P_IFLAGS, UniqueFd& P_FD, struct stat& P_ST);

// What a write puts into a file: its bytes as consecutive runs (a document held on either side
// of its buffer's gap is two, written where they lie). The runs must not change during the
// write. With bWriteBack a long write goes in slices, each handed to the disk as soon as it is
// written, so that the flush after it has little left to wait for.
struct TWriteData {
    std::span<const std::string_view> runs;
    bool bWriteBack = false;
};

// Writes all of P_SADATA at the descriptor's position (pwrite from P_I8OFFSET when it is not
// negative), resuming after short writes. Returns 0 or errno.
int iWriteAll(int P_IFD, std::string_view P_SADATA, off_t P_I8OFFSET = -1);
// The same for runs of bytes, written one after the other.
int iWriteAll(int P_IFD, const TWriteData& P_DATA, off_t P_I8OFFSET = -1);

// A path through /proc that names P_REF for calls without an *at form (extended attributes).
std::string saProcPath(const DirEntryRef& P_REF);

// Opens the folder behind the handle P_DIR for listing or flushing it. Returns 0 or errno
// (EACCES for a folder that may be searched but not read).
int iOpenFolderContents(const UniqueFd& P_DIR, UniqueFd& P_CONTENTS);

// The absolute path of P_SANAME in the folder P_DIR, for telling the user where a file is;
// the bare name when the folder's path is unknown.
std::string saPathInFolder(const UniqueFd& P_DIR, const std::string& P_SANAME);
