// Mapping of operating-system error numbers onto the file I/O result codes.
#include "foundation/io_errors.h"

#include <cerrno>

uint16_t u2IOResultFromErrno(int P_IERRNO, IODirection P_DIRECTION) {
    const bool bWrite = P_DIRECTION == IODirection::Write;
    switch (P_IERRNO) {
    case 0:
        return 0;
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
    case EBUSY:
        return 5;
    case EBADF:
        return 6;
    case EINVAL:
        return 12;
    case EXDEV:
        return 17;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 101;
    case EROFS:
        return 150;
    case ENXIO:
    case ENODEV:
        return 151;
    case ESPIPE:
        return 156;
    case EMEDIUMTYPE:
        return 157;
    default:
        // EIO, ENOMEM and the rest: a plain read or write error.
        return bWrite ? 101 : 100;
    }
}
