// Replacing a file's whole content without ever leaving a damaged file.
#include "foundation/safe_save.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<unsigned> gu4ScratchCounter{0};

int iFlushFolder(int P_IDIRFD) {
    // Some file systems cannot flush a folder; that is no failure of the save.
    if (fsync(P_IDIRFD) != 0 && errno != EINVAL && errno != EROFS) {
        return errno;
    }
    return 0;
}

// Copies every extended attribute that the process may set (ACLs included); others are
// skipped, as a save must not fail over attributes the file system or the user cannot carry.
void CopyExtendedAttributes(const std::string& P_SAFROM, int P_ITOFD) {
    ssize_t iLen = llistxattr(P_SAFROM.c_str(), nullptr, 0);
    if (iLen <= 0) {
        return;
    }
    std::vector<char> aNames(static_cast<size_t>(iLen));
    iLen = llistxattr(P_SAFROM.c_str(), aNames.data(), aNames.size());
    if (iLen <= 0) {
        return;
    }
    std::vector<char> aValue;
    for (const char* sz = aNames.data(); sz < aNames.data() + iLen; sz += std::strlen(sz) + 1) {
        const ssize_t iSize = lgetxattr(P_SAFROM.c_str(), sz, nullptr, 0);
        if (iSize < 0) {
            continue;
        }
        aValue.resize(static_cast<size_t>(iSize));
        const ssize_t iGot = lgetxattr(P_SAFROM.c_str(), sz, aValue.data(), aValue.size());
        if (iGot >= 0) {
            fsetxattr(P_ITOFD, sz, aValue.data(), static_cast<size_t>(iGot), 0);
        }
    }
}

} // namespace

SafeFileReplacer::~SafeFileReplacer() {
    PVT_Fd.iClose();
    if (!PVT_saTempName.empty()) {
        unlinkat(PVT_Target.Dir.Get(), PVT_saTempName.c_str(), 0);
    }
}

std::string SafeFileReplacer::saScratchPrefix(const std::string& P_SANAME) {
    // A hash of the name keeps scratch names short next to a name of 255 bytes.
    uint32_t u4Hash = 2166136261u;
    for (const char c : P_SANAME) {
        u4Hash = (u4Hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    char aBuf[24];
    std::snprintf(aBuf, sizeof aBuf, ".~%08x-", u4Hash);
    return aBuf;
}

std::string SafeFileReplacer::PVT_saScratchName(const char* P_SZSUFFIX) const {
    return saScratchPrefix(PVT_Target.saName) + std::to_string(getpid()) + "-" +
           std::to_string(gu4ScratchCounter++) + P_SZSUFFIX;
}

int SafeFileReplacer::iOpen(const std::string& P_SAFILENAME) {
    PVT_Fd.iClose();
    PVT_saTempName.clear();
    PVT_Target = DirEntryRef();
    int iErr = iOpenParent(P_SAFILENAME, PVT_Target);
    if (iErr == 0) {
        iErr = iResolveLinks(PVT_Target, PVT_bExists, PVT_St);
    }
    if (iErr != 0) {
        return iErr;
    }
    const int iDir = PVT_Target.Dir.Get();
    const char* szName = PVT_Target.saName.c_str();
    if (PVT_bExists) {
        if (S_ISDIR(PVT_St.st_mode)) {
            return EISDIR;
        }
        // Renaming over a file ignores its own permissions, so check them as an open would.
        if (faccessat(iDir, szName, W_OK, AT_EACCESS) != 0) {
            return errno;
        }
        if (!S_ISREG(PVT_St.st_mode)) {
            PVT_Mode = Mode::Direct;
        } else if (PVT_St.st_nlink > 1) {
            PVT_Mode = Mode::InPlace;
        } else {
            PVT_Mode = Mode::Replace;
        }
    } else {
        PVT_Mode = Mode::Replace;
    }
    if (PVT_Mode == Mode::Replace) {
        const std::string saTemp = PVT_saScratchName(".tmp");
        const int iFd = openat(iDir, saTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                               PVT_bExists ? 0600 : 0666);
        if (iFd >= 0) {
            PVT_Fd = UniqueFd(iFd);
            PVT_saTempName = saTemp;
            return 0;
        }
        // A writable file in a folder that takes no new files can still be rewritten in place.
        if (!PVT_bExists || (errno != EACCES && errno != EPERM)) {
            return errno;
        }
        PVT_Mode = Mode::InPlace;
    }
    const int iFd =
        openat(iDir, szName,
               (PVT_Mode == Mode::Direct ? O_WRONLY | O_TRUNC : O_RDWR) | O_CLOEXEC | O_NOCTTY);
    if (iFd < 0) {
        return errno;
    }
    PVT_Fd = UniqueFd(iFd);
    return 0;
}

int SafeFileReplacer::iCommit(std::string_view P_SADATA) {
    switch (PVT_Mode) {
    case Mode::Replace:
        return PVT_iCommitReplace(P_SADATA);
    case Mode::InPlace:
        return PVT_iCommitInPlace(P_SADATA);
    case Mode::Direct:
        break;
    }
    const int iErr = iWriteAll(PVT_Fd.Get(), P_SADATA);
    const int iCloseErr = PVT_Fd.iClose();
    return iErr != 0 ? iErr : iCloseErr;
}

int SafeFileReplacer::PVT_iCommitReplace(std::string_view P_SADATA) {
    const int iDir = PVT_Target.Dir.Get();
    int iErr = iWriteAll(PVT_Fd.Get(), P_SADATA);
    if (iErr == 0 && PVT_bExists) {
        iErr = PVT_iCopyAttributes();
    }
    if (iErr == 0 && fsync(PVT_Fd.Get()) != 0) {
        iErr = errno;
    }
    const int iCloseErr = PVT_Fd.iClose();
    if (iErr == 0) {
        iErr = iCloseErr;
    }
    bool bRenameRefused = false;
    if (iErr == 0 && renameat(iDir, PVT_saTempName.c_str(), iDir, PVT_Target.saName.c_str()) != 0) {
        iErr = errno;
        bRenameRefused = iErr == EPERM || iErr == EACCES;
    }
    if (iErr != 0) {
        unlinkat(iDir, PVT_saTempName.c_str(), 0);
        PVT_saTempName.clear();
        // A sticky folder refuses to replace another user's file that this user may still
        // write: rewrite that one in place.
        if (bRenameRefused && PVT_bExists) {
            const int iFd = openat(iDir, PVT_Target.saName.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
            if (iFd >= 0) {
                PVT_Fd = UniqueFd(iFd);
                return PVT_iCommitInPlace(P_SADATA);
            }
        }
        return iErr;
    }
    PVT_saTempName.clear();
    iErr = iFlushFolder(iDir);
    PVT_RemoveStaleTemps();
    return iErr;
}

int SafeFileReplacer::PVT_iCopyAttributes() {
    // Owner first: changing it clears set-user-ID bits that the mode then restores.
    if (fchown(PVT_Fd.Get(), PVT_St.st_uid, PVT_St.st_gid) != 0) {
        fchown(PVT_Fd.Get(), static_cast<uid_t>(-1), PVT_St.st_gid);
    }
    if (fchmod(PVT_Fd.Get(), PVT_St.st_mode & 07777) != 0) {
        return errno;
    }
    CopyExtendedAttributes(saProcPath(PVT_Target), PVT_Fd.Get());
    return 0;
}

int SafeFileReplacer::PVT_iCommitInPlace(std::string_view P_SADATA) {
    const int iDir = PVT_Target.Dir.Get();
    const int iFd = PVT_Fd.Get();
    std::string saOld;
    int iErr = iReadAll(iFd, PVT_St.st_size, saOld);
    if (iErr != 0) {
        return iErr;
    }
    // The backup outlives a killed process, so the old content can always be recovered.
    std::string saBackup = PVT_saScratchName(".bak");
    const int iBakFd =
        openat(iDir, saBackup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (iBakFd >= 0) {
        UniqueFd bak(iBakFd);
        iErr = iWriteAll(bak.Get(), saOld);
        if (iErr == 0 && fsync(bak.Get()) != 0) {
            iErr = errno;
        }
        if (iErr == 0) {
            iErr = bak.iClose();
        }
        if (iErr == 0) {
            iErr = iFlushFolder(iDir);
        }
        if (iErr != 0) {
            unlinkat(iDir, saBackup.c_str(), 0);
            return iErr;
        }
    } else {
        saBackup.clear(); // the folder takes no new files: the copy in memory has to do
    }
    const auto iRewrite = [iFd](std::string_view P_SA) {
        int iRes = iWriteAll(iFd, P_SA, 0);
        if (iRes == 0 && ftruncate(iFd, static_cast<off_t>(P_SA.size())) != 0) {
            iRes = errno;
        }
        if (iRes == 0 && fsync(iFd) != 0) {
            iRes = errno;
        }
        return iRes;
    };
    iErr = iRewrite(P_SADATA);
    const bool bRestored = iErr == 0 || iRewrite(saOld) == 0;
    const int iCloseErr = PVT_Fd.iClose();
    if (iErr == 0) {
        iErr = iCloseErr;
    }
    if (bRestored && !saBackup.empty()) {
        unlinkat(iDir, saBackup.c_str(), 0);
    }
    return iErr;
}

// Temporary files of this target left by a process that died while saving.
void SafeFileReplacer::PVT_RemoveStaleTemps() {
    const int iDup = fcntl(PVT_Target.Dir.Get(), F_DUPFD_CLOEXEC, 0);
    if (iDup < 0) {
        return;
    }
    DIR* pDir = fdopendir(iDup);
    if (pDir == nullptr) {
        close(iDup);
        return;
    }
    const std::string saPrefix = saScratchPrefix(PVT_Target.saName);
    const std::string saOwnPid = std::to_string(getpid());
    while (const dirent* pEnt = readdir(pDir)) {
        const std::string saName = pEnt->d_name;
        if (saName.size() < saPrefix.size() + 5 ||
            saName.compare(0, saPrefix.size(), saPrefix) != 0 ||
            saName.compare(saName.size() - 4, 4, ".tmp") != 0) {
            continue;
        }
        const size_t uPidEnd = saName.find('-', saPrefix.size());
        const std::string saPid = saName.substr(saPrefix.size(), uPidEnd - saPrefix.size());
        const long iPid = std::strtol(saPid.c_str(), nullptr, 10);
        if (saPid == saOwnPid || iPid <= 0 || kill(static_cast<pid_t>(iPid), 0) == 0 ||
            errno != ESRCH) {
            continue;
        }
        unlinkat(PVT_Target.Dir.Get(), saName.c_str(), 0);
    }
    closedir(pDir);
}
