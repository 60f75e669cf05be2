// Mapping of operating-system error numbers onto the file I/O result codes.
#pragma once

#include <cerrno>
#include <cstdint>

enum class IODirection { Read, Write };

// Documents are regular files: a pipe, device or socket is refused with this error, which reads
// as "unknown device" (as opening a socket or a pipe without a reader does).
constexpr int kNotARegularFile = ENODEV;

// The nearest I/O result code for errno P_IERRNO (0 gives 0).
uint16_t u2IOResultFromErrno(int P_IERRNO, IODirection P_DIRECTION);
