// Mapping of operating-system error numbers onto the file I/O result codes.
#include "foundation/io_errors.h"

#include <cerrno>

// Several errno values share one code. iOpenParent reports a missing folder as ENOTDIR, so it
// becomes gu2PathNotFound, while ENOENT means the final file is missing.
uint16_t u2IOResultFromErrno(int P_IERRNO, IODirection P_DIRECTION) {
    const bool bWrite = P_DIRECTION == IODirection::Write;
    switch (P_IERRNO) {
    case 0:
        return gu2NoError;
    case ENOENT:
        return gu2FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return gu2PathNotFound;
    case EMFILE:
    case ENFILE:
        return gu2TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
    case EBUSY:
        return gu2AccessDenied;
    case EBADF:
        return gu2InvalidFileHandle;
    case EINVAL:
        return gu2InvalidFileAccess;
    case EXDEV:
        return gu2CannotRenameAcrossVolumes;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return gu2WriteError;
    case EROFS:
        return gu2WriteProtected;
    // kNotARegularFile is ENODEV, so a refused pipe, device or socket becomes gu2UnknownDevice.
    case ENXIO:
    case ENODEV:
        return gu2UnknownDevice;
    case ESPIPE:
        return gu2SeekError;
    case EMEDIUMTYPE:
        return gu2InvalidMediaType;
    // The direction matters only in this case.
    default:
        // EIO, ENOMEM and the rest: a plain read or write error.
        return bWrite ? gu2WriteError : gu2ReadError;
    }
}
