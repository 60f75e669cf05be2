// Mapping of operating-system error numbers onto the file I/O result codes.
#pragma once

#include <cstdint>

enum class IODirection { Read, Write };

// The nearest I/O result code for errno P_IERRNO (0 gives 0).
uint16_t u2IOResultFromErrno(int P_IERRNO, IODirection P_DIRECTION);
