// Reading files: opening by any path, in chunks or whole.
#include "foundation/file_reader.h"

#include "foundation/huge_pages.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace {

// Texts from this size on are read into a buffer backed by huge pages.
constexpr off_t kHugeTextSize = off_t{32} << 20;

} // namespace

int TFileReader::iOpen(const std::string& P_SAPATH) {
    PVT_Fd = UniqueFd();
    PVT_St = {};
    DirEntryRef ref;
    int iErr = iOpenParent(P_SAPATH, ref);
    if (iErr == 0) {
        iErr = iOpenRegularFile(ref, O_RDONLY, PVT_Fd, PVT_St);
    }
    if (iErr == 0) {
        posix_fadvise(PVT_Fd.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    return iErr;
}

int TFileReader::PVT_iFill(size_t& P_ULEN, size_t P_UTO) {
    while (P_ULEN < P_UTO) {
        const ssize_t iRes = read(PVT_Fd.Get(), PVT_saChunk.data() + P_ULEN, P_UTO - P_ULEN);
        if (iRes < 0 && errno == EINTR) {
            continue;
        }
        if (iRes < 0) {
            return errno;
        }
        if (iRes == 0) {
            break;
        }
        P_ULEN += static_cast<size_t>(iRes);
    }
    return 0;
}

int TFileReader::iNextChunk(size_t P_UMAX, std::string_view& P_CHUNK) {
    P_CHUNK = {};
    if (PVT_saChunk.size() < P_UMAX + 1) {
        PVT_saChunk.resize(P_UMAX + 1);
    }
    size_t uLen = 0;
    int iErr = PVT_iFill(uLen, P_UMAX);
    // A full piece ending with a CR takes the bytes after it up to one that is no CR (or the
    // end of the file): a run of CRs before an LF is not split either.
    bool bMore = uLen == P_UMAX;
    while (iErr == 0 && bMore && uLen > 0 && PVT_saChunk[uLen - 1] == '\r') {
        if (PVT_saChunk.size() < uLen + 1) {
            PVT_saChunk.resize(2 * uLen);
        }
        const size_t uBefore = uLen;
        iErr = PVT_iFill(uLen, uLen + 1);
        bMore = uLen > uBefore;
    }
    if (iErr == 0) {
        P_CHUNK = std::string_view(PVT_saChunk.data(), uLen);
    }
    return iErr;
}

int TFileReader::iReadRest(std::string& P_SADATA) {
    try {
        return iReadAll(PVT_Fd.Get(), PVT_St.st_size, P_SADATA);
    } catch (const std::bad_alloc&) {
        P_SADATA.clear();
        return ENOMEM;
    }
}

int iReadAll(int P_IFD, off_t P_I8SIZEHINT, std::string& P_SADATA) {
    if (P_I8SIZEHINT >= kHugeTextSize) {
        P_SADATA.reserve(static_cast<size_t>(P_I8SIZEHINT));
        AdviseHugePages(P_SADATA.data(), P_SADATA.capacity());
    }
    P_SADATA.resize(P_I8SIZEHINT > 0 ? static_cast<size_t>(P_I8SIZEHINT) : 0);
    size_t uHave = 0;
    while (uHave < P_SADATA.size()) {
        const ssize_t iRes = read(P_IFD, P_SADATA.data() + uHave, P_SADATA.size() - uHave);
        if (iRes < 0 && errno == EINTR) {
            continue;
        }
        if (iRes <= 0) {
            const int iErr = iRes < 0 ? errno : 0;
            P_SADATA.resize(uHave);
            return iErr;
        }
        uHave += static_cast<size_t>(iRes);
    }
    // The file may be longer than its size said (it grew, or reports no size): read on in
    // blocks so the filled text is not reallocated for a read that finds nothing.
    char aBlock[65536];
    for (;;) {
        const ssize_t iRes = read(P_IFD, aBlock, sizeof aBlock);
        if (iRes < 0 && errno == EINTR) {
            continue;
        }
        if (iRes < 0) {
            return errno;
        }
        if (iRes == 0) {
            return 0;
        }
        P_SADATA.append(aBlock, static_cast<size_t>(iRes));
    }
}
