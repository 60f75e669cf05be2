// File descriptors and path handling shared by loading and saving.
#include "foundation/file_paths.h"

#include "foundation/io_errors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMaxLinks = 40;
// openat takes paths shorter than PATH_MAX; longer ones are opened piece by piece.
constexpr size_t kMaxPiece = PATH_MAX - 256;
// Folders are opened as handles that only name them: that needs search permission alone, so
// a folder that may be searched but not listed (a 0711 home, a 0733 drop folder) works.
constexpr int kFolderHandle = O_PATH | O_DIRECTORY | O_CLOEXEC;

int iOpenDirAt(int P_IATFD, std::string P_SAPATH, UniqueFd& P_DIR) {
    UniqueFd at;
    while (P_SAPATH.size() >= kMaxPiece) {
        size_t uCut = P_SAPATH.rfind('/', kMaxPiece);
        if (uCut == std::string::npos || uCut == 0) {
            return ENAMETOOLONG;
        }
        const int iFd = openat(at.bValid() ? at.Get() : P_IATFD, P_SAPATH.substr(0, uCut).c_str(),
                               kFolderHandle);
        if (iFd < 0) {
            return errno;
        }
        at = UniqueFd(iFd);
        while (uCut < P_SAPATH.size() && P_SAPATH[uCut] == '/') {
            ++uCut;
        }
        P_SAPATH.erase(0, uCut);
    }
    const int iFd = openat(at.bValid() ? at.Get() : P_IATFD,
                           P_SAPATH.empty() ? "." : P_SAPATH.c_str(), kFolderHandle);
    if (iFd < 0) {
        return errno;
    }
    P_DIR = UniqueFd(iFd);
    return 0;
}

// Splits at the last "/" and opens the folder relative to P_IATFD.
int iOpenParentAt(int P_IATFD, const std::string& P_SAPATH, DirEntryRef& P_REF) {
    const size_t uSlash = P_SAPATH.rfind('/');
    std::string saDir;
    if (uSlash == std::string::npos) {
        saDir = ".";
        P_REF.saName = P_SAPATH;
    } else {
        saDir = uSlash == 0 ? "/" : P_SAPATH.substr(0, uSlash);
        P_REF.saName = P_SAPATH.substr(uSlash + 1);
    }
    const int iErr = iOpenDirAt(P_IATFD, saDir, P_REF.Dir);
    return iErr == ENOENT ? ENOTDIR : iErr;
}

} // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& P_OTHER) noexcept {
    if (this != &P_OTHER) {
        iClose();
        PVT_iFd = P_OTHER.Release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    iClose();
}

int UniqueFd::Release() {
    const int iFd = PVT_iFd;
    PVT_iFd = -1;
    return iFd;
}

int UniqueFd::iClose() {
    if (PVT_iFd < 0) {
        return 0;
    }
    // The descriptor is gone even when close reports an error, so it is never retried.
    const int iRes = close(Release());
    return iRes == 0 ? 0 : errno;
}

int iOpenParent(const std::string& P_SAPATH, DirEntryRef& P_REF) {
    return iOpenParentAt(AT_FDCWD, P_SAPATH, P_REF);
}

int iStatPath(const std::string& P_SAPATH, struct stat& P_ST) {
    if (P_SAPATH.empty()) {
        return ENOENT;
    }
    DirEntryRef ref;
    const int iErr = iOpenParent(P_SAPATH, ref);
    if (iErr != 0) {
        return iErr;
    }
    const char* szName = ref.saName.empty() ? "." : ref.saName.c_str();
    return fstatat(ref.Dir.Get(), szName, &P_ST, 0) == 0 ? 0 : errno;
}

int iResolveLinks(DirEntryRef& P_REF, bool& P_BEXISTS, struct stat& P_ST) {
    for (int iHop = 0; iHop <= kMaxLinks; ++iHop) {
        if (P_REF.saName.empty() || P_REF.saName == "." || P_REF.saName == "..") {
            return EISDIR;
        }
        if (fstatat(P_REF.Dir.Get(), P_REF.saName.c_str(), &P_ST, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            P_BEXISTS = false;
            return 0;
        }
        if (!S_ISLNK(P_ST.st_mode)) {
            P_BEXISTS = true;
            return 0;
        }
        std::vector<char> aBuf(static_cast<size_t>(P_ST.st_size) + 2);
        const ssize_t iLen =
            readlinkat(P_REF.Dir.Get(), P_REF.saName.c_str(), aBuf.data(), aBuf.size());
        if (iLen < 0) {
            return errno;
        }
        if (static_cast<size_t>(iLen) >= aBuf.size()) {
            return ELOOP; // the link changed while it was read; treat as unresolvable
        }
        const std::string saTarget(aBuf.data(), static_cast<size_t>(iLen));
        DirEntryRef next;
        const int iErr = iOpenParentAt(P_REF.Dir.Get(), saTarget, next);
        if (iErr != 0) {
            return iErr;
        }
        P_REF = std::move(next);
    }
    return ELOOP;
}

std::string saProcPath(const DirEntryRef& P_REF) {
    return "/proc/self/fd/" + std::to_string(P_REF.Dir.Get()) + "/" + P_REF.saName;
}

int iOpenRegularFile(const DirEntryRef& P_REF, int P_IFLAGS, UniqueFd& P_FD, struct stat& P_ST) {
    // Non-blocking, so that opening a pipe never waits for its other end; the flag is dropped
    // again once the file is known to be a regular one.
    const int iFd = openat(P_REF.Dir.Get(), P_REF.saName.empty() ? "." : P_REF.saName.c_str(),
                           P_IFLAGS | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (iFd < 0) {
        return errno;
    }
    UniqueFd fd(iFd);
    if (fstat(iFd, &P_ST) != 0) {
        return errno;
    }
    if (S_ISDIR(P_ST.st_mode)) {
        return EISDIR;
    }
    if (!S_ISREG(P_ST.st_mode)) {
        return kNotARegularFile;
    }
    const int iFlags = fcntl(iFd, F_GETFL);
    if (iFlags < 0 || fcntl(iFd, F_SETFL, iFlags & ~O_NONBLOCK) != 0) {
        return errno;
    }
    P_FD = std::move(fd);
    return 0;
}

int iOpenFolderContents(const UniqueFd& P_DIR, UniqueFd& P_CONTENTS) {
    const int iFd = openat(P_DIR.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (iFd < 0) {
        return errno;
    }
    P_CONTENTS = UniqueFd(iFd);
    return 0;
}

std::string saPathInFolder(const UniqueFd& P_DIR, const std::string& P_SANAME) {
    std::vector<char> aBuf(PATH_MAX + 1);
    const std::string saLink = "/proc/self/fd/" + std::to_string(P_DIR.Get());
    const ssize_t iLen = readlink(saLink.c_str(), aBuf.data(), aBuf.size());
    if (iLen <= 0 || static_cast<size_t>(iLen) >= aBuf.size()) {
        return P_SANAME;
    }
    std::string saPath(aBuf.data(), static_cast<size_t>(iLen));
    if (saPath.back() != '/') {
        saPath += '/';
    }
    return saPath + P_SANAME;
}

void CloseAside(UniqueFd P_FD) {
    if (P_FD.bValid()) {
        std::thread([iFd = P_FD.Release()] { close(iFd); }).detach();
    }
}

int iWriteAll(int P_IFD, std::string_view P_SADATA, off_t P_I8OFFSET) {
    const std::string_view runs[] = {P_SADATA};
    return iWriteAll(P_IFD, TWriteData{runs, false}, P_I8OFFSET);
}

int iWriteAll(int P_IFD, const TWriteData& P_DATA, off_t P_I8OFFSET) {
    // Single calls stay below the kernel's per-call limit of about 2 GB; slices handed to the
    // disk one by one are small, so the disk is kept busy from the first.
    const size_t kMaxChunk = P_DATA.bWriteBack ? size_t{1} << 20 : size_t{1} << 30;
    off_t i8Written = 0;
    for (const std::string_view run : P_DATA.runs) {
        size_t uDone = 0;
        while (uDone < run.size()) {
            const size_t uChunk = std::min(kMaxChunk, run.size() - uDone);
            const ssize_t iRes =
                P_I8OFFSET < 0 ? write(P_IFD, run.data() + uDone, uChunk)
                               : pwrite(P_IFD, run.data() + uDone, uChunk, P_I8OFFSET + i8Written);
            if (iRes < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            if (iRes == 0) {
                return ENOSPC;
            }
            uDone += static_cast<size_t>(iRes);
            if (P_DATA.bWriteBack) {
                // The slice goes to the disk now, and the one before it is waited for: the
                // writing keeps pace with the disk instead of piling up for the final flush.
                // Advice only: errors show at that flush.
                const off_t i8Start = std::max<off_t>(P_I8OFFSET, 0) + i8Written;
                sync_file_range(P_IFD, i8Start, iRes, SYNC_FILE_RANGE_WRITE);
                if (i8Written > 0) {
                    sync_file_range(P_IFD, 0, i8Start,
                                    SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                        SYNC_FILE_RANGE_WAIT_AFTER);
                }
            }
            i8Written += static_cast<off_t>(iRes);
        }
    }
    return 0;
}
