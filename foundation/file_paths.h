// File descriptors and path handling shared by loading and saving: any path length the file
// system holds is opened in full, through a directory descriptor and the final name.
#pragma once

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

// A directory, opened, and a name inside it.
struct DirEntryRef {
    UniqueFd Dir;
    std::string saName;
};

// Opens the folder part of P_SAPATH (the current folder when it has none) and keeps the final
// name. Returns 0 or errno; a missing folder gives ENOTDIR so that it reads as "path not
// found" rather than "file not found".
int iOpenParent(const std::string& P_SAPATH, DirEntryRef& P_REF);

// Follows P_REF through symbolic links to the entry that writing the path would change.
// P_BEXISTS/P_ST describe that entry. Returns 0 or errno.
int iResolveLinks(DirEntryRef& P_REF, bool& P_BEXISTS, struct stat& P_ST);

// Writes all of P_SADATA at the descriptor's position (pwrite from P_I8OFFSET when it is not
// negative), resuming after short writes. Returns 0 or errno.
int iWriteAll(int P_IFD, std::string_view P_SADATA, off_t P_I8OFFSET = -1);

// Reads from the descriptor's position to the end of the file into P_SADATA (sized from
// P_I8SIZEHINT first, so a regular file is read straight into place). On error P_SADATA keeps
// the bytes read before it. Returns 0 or errno.
int iReadAll(int P_IFD, off_t P_I8SIZEHINT, std::string& P_SADATA);

// A path through /proc that names P_REF for calls without an *at form (extended attributes).
std::string saProcPath(const DirEntryRef& P_REF);
