// A scratch folder under /tmp for file tests.
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so the template must be a writable array rather
    // than a literal.
    char aTemplate[] = "/tmp/vesko_fileio_XXXXXX";
    if (mkdtemp(aTemplate) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    PVT_saPath = aTemplate;
}

TempDir::~TempDir() {
    // With AT_FDCWD and an absolute path, removal starts from the folder itself.
    RemoveTree(AT_FDCWD, PVT_saPath);
}

std::vector<std::string> TempDir::Scratch() const {
    return ScratchIn(PVT_saPath);
}

std::vector<std::string> ScratchIn(const std::string& P_SAFOLDER) {
    std::vector<std::string> aNames;
    DIR* pDir = opendir(P_SAFOLDER.c_str());
    if (pDir == nullptr) {
        return aNames;
    }
    while (const dirent* pEnt = readdir(pDir)) {
        const std::string sa = pEnt->d_name;
        // rfind from position 0 is a prefix test, so only names starting with ".~" count; a folder
        // that cannot be opened gives an empty list.
        if (sa.rfind(".~", 0) == 0) {
            aNames.push_back(sa);
        }
    }
    closedir(pDir);
    return aNames;
}

bool bSetImmutable(const std::string& P_SAPATH, bool P_BON) {
    const int iFd = open(P_SAPATH.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iFd < 0) {
        return false;
    }
    int iFlags = 0;
    // The current flags are read first, so that setting or clearing changes only the immutable
    // bit. Any failed step gives false.
    bool bOk = ioctl(iFd, FS_IOC_GETFLAGS, &iFlags) == 0;
    if (bOk) {
        iFlags = P_BON ? (iFlags | FS_IMMUTABLE_FL) : (iFlags & ~FS_IMMUTABLE_FL);
        bOk = ioctl(iFd, FS_IOC_SETFLAGS, &iFlags) == 0;
    }
    close(iFd);
    return bOk;
}

void RemoveTree(int P_IDIRFD, const std::string& P_SANAME) {
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes a symbolic link count as a file, so the link is unlinked and its
    // target left alone. A name that cannot be examined is skipped.
    if (fstatat(P_IDIRFD, P_SANAME.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        const int iFd = openat(P_IDIRFD, P_SANAME.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (iFd >= 0) {
            DIR* pDir = fdopendir(iFd);
            // Names are gathered before any removal, so the folder does not change while readdir
            // walks it. The children are then removed relative to dirfd(pDir).
            std::vector<std::string> aNames;
            while (const dirent* pEnt = readdir(pDir)) {
                const std::string sa = pEnt->d_name;
                if (sa != "." && sa != "..") {
                    aNames.push_back(sa);
                }
            }
            for (const std::string& sa : aNames) {
                RemoveTree(dirfd(pDir), sa);
            }
            closedir(pDir);
        }
        unlinkat(P_IDIRFD, P_SANAME.c_str(), AT_REMOVEDIR);
    } else if (unlinkat(P_IDIRFD, P_SANAME.c_str(), 0) != 0 && P_IDIRFD != AT_FDCWD) {
        // A test that failed early may have left the file immutable.
        bSetImmutable("/proc/self/fd/" + std::to_string(P_IDIRFD) + "/" + P_SANAME, false);
        // The unlink is retried once after the flag is cleared through the /proc path of the
        // parent descriptor, a path that only a real descriptor gives.
        unlinkat(P_IDIRFD, P_SANAME.c_str(), 0);
    }
}
