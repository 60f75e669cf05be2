// Replacing a file's whole content without ever leaving a damaged file.
#include "foundation/safe_save.h"

#include "foundation/file_reader.h"
#include "foundation/io_errors.h"

#include <cerrno>
#include <climits>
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

// Scratch names taken by leftovers that one save passes over before it gives up.
constexpr unsigned kMaxScratchNames = 1000;

uint32_t u4Fnv1a(std::string_view P_SA) {
    uint32_t u4Hash = 2166136261u;
    for (const char c : P_SA) {
        u4Hash = (u4Hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return u4Hash;
}

std::string saHex8(uint32_t P_U4) {
    char aBuf[9];
    std::snprintf(aBuf, sizeof aBuf, "%08x", P_U4);
    return aBuf;
}

// Where a process id means something: the host (folders are shared over the network), the boot
// (ids are reused after a restart) and the process-id namespace (containers share a host).
std::string saMachineTag() {
    char aBuf[256] = {};
    std::string saWhere;
    if (gethostname(aBuf, sizeof aBuf - 1) == 0) {
        saWhere = aBuf;
    }
    saWhere += '\0';
    const int iFd = open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
    if (iFd >= 0) {
        const ssize_t iLen = read(iFd, aBuf, sizeof aBuf);
        close(iFd);
        saWhere.append(aBuf, iLen > 0 ? static_cast<size_t>(iLen) : 0);
    }
    saWhere += '\0';
    const ssize_t iLen = readlink("/proc/self/ns/pid", aBuf, sizeof aBuf);
    saWhere.append(aBuf, iLen > 0 ? static_cast<size_t>(iLen) : 0);
    return saHex8(u4Fnv1a(saWhere));
}

int iFlushFolder(const UniqueFd& P_DIR) {
    // A folder that may be searched but not read cannot be opened to be flushed; its new entry
    // then reaches the disk with the file system's next flush.
    UniqueFd contents;
    if (iOpenFolderContents(P_DIR, contents) != 0) {
        return 0;
    }
    // Some file systems cannot flush a folder; that is no failure of the save.
    if (fsync(contents.Get()) != 0 && errno != EINVAL && errno != EROFS) {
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

bool bEndsWith(const std::string& P_SA, std::string_view P_SAEND) {
    return P_SA.size() >= P_SAEND.size() &&
           P_SA.compare(P_SA.size() - P_SAEND.size(), P_SAEND.size(), P_SAEND) == 0;
}

} // namespace

SafeFileReplacer::~SafeFileReplacer() {
    PVT_DropTemp();
}

std::string SafeFileReplacer::saScratchPrefix(const std::string& P_SANAME) {
    // A hash of the name keeps scratch names short next to a name of 255 bytes.
    return ".~" + saHex8(u4Fnv1a(P_SANAME)) + "-";
}

std::string SafeFileReplacer::saScratchName(const std::string& P_SANAME, long P_IPID,
                                            unsigned P_U4SEQ, const char* P_SZSUFFIX) {
    return saScratchPrefix(P_SANAME) + saMachineTag() + "-" + std::to_string(P_IPID) + "-" +
           std::to_string(P_U4SEQ) + P_SZSUFFIX;
}

int SafeFileReplacer::iOpen(const std::string& P_SAFILENAME) {
    PVT_DropTemp();
    PVT_saKeptBackup.clear();
    PVT_Target = DirEntryRef();
    PVT_bInPlace = false;
    int iErr = iOpenParent(P_SAFILENAME, PVT_Target);
    if (iErr == 0) {
        iErr = iResolveLinks(PVT_Target, PVT_bExists, PVT_St);
    }
    if (iErr != 0) {
        return iErr;
    }
    if (PVT_bExists) {
        if (S_ISDIR(PVT_St.st_mode)) {
            return EISDIR;
        }
        if (!S_ISREG(PVT_St.st_mode)) {
            return kNotARegularFile;
        }
        // Renaming over a file ignores its own permissions, so check them as an open would.
        if (faccessat(PVT_Target.Dir.Get(), PVT_Target.saName.c_str(), W_OK, AT_EACCESS) != 0) {
            return errno;
        }
        if (PVT_St.st_nlink > 1) {
            return PVT_iOpenInPlace();
        }
    }
    iErr = PVT_iCreateScratch(".tmp", PVT_bExists ? 0600 : 0666, PVT_Fd, PVT_saTempName);
    if (iErr == 0 && PVT_bExists && !PVT_bTempTakesTheOwner()) {
        // A new file would belong to this user: keep the file, and so its owner.
        PVT_DropTemp();
        return PVT_iOpenInPlace();
    }
    // A writable file in a folder that takes no new files can still be rewritten in place.
    if (PVT_bExists && (iErr == EACCES || iErr == EPERM)) {
        return PVT_iOpenInPlace();
    }
    return iErr;
}

int SafeFileReplacer::PVT_iOpenInPlace() {
    PVT_bInPlace = true;
    return iOpenRegularFile(PVT_Target, O_RDWR, PVT_Fd, PVT_St);
}

// Gives the temporary file the target's owner and group, as far as the process may.
bool SafeFileReplacer::PVT_bTempTakesTheOwner() {
    const int iFd = PVT_Fd.Get();
    if (fchown(iFd, PVT_St.st_uid, PVT_St.st_gid) != 0) {
        fchown(iFd, static_cast<uid_t>(-1), PVT_St.st_gid);
    }
    struct stat st {};
    return fstat(iFd, &st) == 0 && st.st_uid == PVT_St.st_uid && st.st_gid == PVT_St.st_gid;
}

void SafeFileReplacer::PVT_DropTemp() {
    PVT_Fd.iClose();
    if (!PVT_saTempName.empty()) {
        unlinkat(PVT_Target.Dir.Get(), PVT_saTempName.c_str(), 0);
        PVT_saTempName.clear();
    }
}

// Creates a scratch file under the first free number: a name can be left by an earlier process
// that had the same process id.
int SafeFileReplacer::PVT_iCreateScratch(const char* P_SZSUFFIX, mode_t P_UMODE, UniqueFd& P_FD,
                                         std::string& P_SANAME) const {
    for (unsigned u = 0; u < kMaxScratchNames; ++u) {
        const std::string saName = saScratchName(PVT_Target.saName, getpid(), u, P_SZSUFFIX);
        const int iFd = openat(PVT_Target.Dir.Get(), saName.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, P_UMODE);
        if (iFd >= 0) {
            P_FD = UniqueFd(iFd);
            P_SANAME = saName;
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

int SafeFileReplacer::iCommit(const TWriteData& P_DATA) {
    return PVT_bInPlace ? PVT_iCommitInPlace(P_DATA) : PVT_iCommitReplace(P_DATA);
}

int SafeFileReplacer::PVT_iCommitReplace(const TWriteData& P_DATA) {
    const int iDir = PVT_Target.Dir.Get();
    int iErr = iWriteAll(PVT_Fd.Get(), P_DATA);
    if (iErr == 0 && PVT_bExists) {
        iErr = PVT_iCopyModeAndAttributes();
    }
    if (iErr == 0 && fsync(PVT_Fd.Get()) != 0) {
        iErr = errno;
    }
    const int iCloseErr = PVT_Fd.iClose();
    if (iErr == 0) {
        iErr = iCloseErr;
    }
    // The file replaced is freed when its last handle goes, which for a large file takes long
    // (35 ms for 200 MB): a handle held over the rename leaves that to another thread.
    UniqueFd replaced;
    if (iErr == 0 && PVT_bExists) {
        replaced = UniqueFd(openat(iDir, PVT_Target.saName.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    }
    bool bRenameRefused = false;
    if (iErr == 0 && renameat(iDir, PVT_saTempName.c_str(), iDir, PVT_Target.saName.c_str()) != 0) {
        iErr = errno;
        // A sticky folder refuses to replace another user's file that this user may still
        // write, and a file that is a mount point (a bind-mounted file, as in containers)
        // cannot be replaced at all: rewrite those in place.
        bRenameRefused = iErr == EPERM || iErr == EACCES || iErr == EBUSY;
    }
    if (iErr != 0) {
        PVT_DropTemp();
        if (bRenameRefused && PVT_bExists && PVT_iOpenInPlace() == 0) {
            return PVT_iCommitInPlace(P_DATA);
        }
        return iErr;
    }
    PVT_saTempName.clear();
    CloseAside(std::move(replaced));
    iErr = iFlushFolder(PVT_Target.Dir);
    PVT_RemoveLeftovers();
    return iErr;
}

int SafeFileReplacer::PVT_iCopyModeAndAttributes() {
    // After the data: writing clears set-user-ID bits (and so did the change of owner).
    if (fchmod(PVT_Fd.Get(), PVT_St.st_mode & 07777) != 0) {
        return errno;
    }
    CopyExtendedAttributes(saProcPath(PVT_Target), PVT_Fd.Get());
    return 0;
}

int SafeFileReplacer::PVT_iCommitInPlace(const TWriteData& P_DATA) {
    const int iDir = PVT_Target.Dir.Get();
    const int iFd = PVT_Fd.Get();
    std::string saOld;
    int iErr = iReadAll(iFd, PVT_St.st_size, saOld);
    if (iErr != 0) {
        return iErr;
    }
    // The backup outlives a killed process, so the old content can always be recovered.
    UniqueFd bak;
    std::string saBackup;
    if (PVT_iCreateScratch(".bak", 0600, bak, saBackup) == 0) {
        iErr = iWriteAll(bak.Get(), saOld);
        if (iErr == 0 && fsync(bak.Get()) != 0) {
            iErr = errno;
        }
        if (iErr == 0) {
            iErr = bak.iClose();
        }
        if (iErr == 0) {
            iErr = iFlushFolder(PVT_Target.Dir);
        }
        if (iErr != 0) {
            unlinkat(iDir, saBackup.c_str(), 0);
            return iErr;
        }
    } // else the folder takes no new files: the copy in memory has to do
    const auto iRewrite = [iFd](const TWriteData& P_NEW) {
        int iRes = iWriteAll(iFd, P_NEW, 0);
        off_t i8Size = 0;
        for (const std::string_view run : P_NEW.runs) {
            i8Size += static_cast<off_t>(run.size());
        }
        if (iRes == 0 && ftruncate(iFd, i8Size) != 0) {
            iRes = errno;
        }
        if (iRes == 0 && fsync(iFd) != 0) {
            iRes = errno;
        }
        return iRes;
    };
    iErr = iRewrite(P_DATA);
    const std::string_view oldRuns[] = {saOld};
    const bool bRestored = iErr == 0 || iRewrite(TWriteData{oldRuns, false}) == 0;
    const int iCloseErr = PVT_Fd.iClose();
    if (iErr == 0) {
        iErr = iCloseErr;
    }
    if (!saBackup.empty()) {
        if (bRestored) {
            unlinkat(iDir, saBackup.c_str(), 0);
        } else {
            PVT_KeepBackup(saBackup);
        }
    }
    if (iErr == 0) {
        PVT_RemoveLeftovers();
    }
    return iErr;
}

// The file is damaged and the backup holds its previous content: the backup gets a name that
// no leftover sweep removes, the file's own name with "~" where that is free, and the user is
// told where it is.
void SafeFileReplacer::PVT_KeepBackup(const std::string& P_SABACKUP) {
    const int iDir = PVT_Target.Dir.Get();
    std::string saKept = P_SABACKUP;
    const std::string saCandidates[] = {PVT_Target.saName + "~",
                                        P_SABACKUP.substr(0, P_SABACKUP.size() - 4) + ".kept"};
    for (const std::string& saName : saCandidates) {
        // A link, unlike a rename, never replaces a file that has the name already.
        if (linkat(iDir, P_SABACKUP.c_str(), iDir, saName.c_str(), 0) == 0) {
            unlinkat(iDir, P_SABACKUP.c_str(), 0);
            saKept = saName;
            break;
        }
    }
    PVT_saKeptBackup = saPathInFolder(PVT_Target.Dir, saKept);
}

// Scratch files of this target that savers left when they died. Only those made on this host
// and boot are looked at: a process id from anywhere else says nothing about its process. A
// folder that may be searched but not read is not swept.
void SafeFileReplacer::PVT_RemoveLeftovers() {
    UniqueFd contents;
    if (iOpenFolderContents(PVT_Target.Dir, contents) != 0) {
        return;
    }
    DIR* pDir = fdopendir(contents.Get());
    if (pDir == nullptr) {
        return;
    }
    contents.Release();
    const std::string saOurs = saScratchPrefix(PVT_Target.saName) + saMachineTag() + "-";
    const pid_t iOwnPid = getpid();
    while (const dirent* pEnt = readdir(pDir)) {
        const std::string saName = pEnt->d_name;
        if (saName.compare(0, saOurs.size(), saOurs) != 0 ||
            !(bEndsWith(saName, ".tmp") || bEndsWith(saName, ".bak"))) {
            continue;
        }
        const char* szPid = saName.c_str() + saOurs.size();
        char* szEnd = nullptr;
        errno = 0;
        const long iPid = std::strtol(szPid, &szEnd, 10);
        if (szEnd == szPid || *szEnd != '-' || errno != 0 || iPid <= 0 || iPid > INT_MAX ||
            iPid == iOwnPid) {
            continue;
        }
        if (kill(static_cast<pid_t>(iPid), 0) != 0 && errno == ESRCH) {
            unlinkat(PVT_Target.Dir.Get(), saName.c_str(), 0);
        }
    }
    closedir(pDir);
}
