// The file I/O result codes (their texts: saIOResult) and the mapping of operating-system error
// numbers onto them.
#pragma once

#include <cerrno>
#include <cstdint>

constexpr uint16_t gu2NoError = 0;
constexpr uint16_t gu2FileNotFound = 2;
constexpr uint16_t gu2PathNotFound = 3;
constexpr uint16_t gu2TooManyOpenFiles = 4;
constexpr uint16_t gu2AccessDenied = 5;
constexpr uint16_t gu2InvalidFileHandle = 6;
constexpr uint16_t gu2InvalidFileAccess = 12;
constexpr uint16_t gu2InvalidDisk = 15;
constexpr uint16_t gu2CannotRemoveCurrentFolder = 16;
constexpr uint16_t gu2CannotRenameAcrossVolumes = 17;
constexpr uint16_t gu2ReadError = 100;
constexpr uint16_t gu2WriteError = 101;
constexpr uint16_t gu2FileNotAssigned = 102;
constexpr uint16_t gu2FileNotOpen = 103;
constexpr uint16_t gu2FileNotOpenForInput = 104;
constexpr uint16_t gu2FileNotOpenForOutput = 105;
constexpr uint16_t gu2InvalidFileNumber = 106;
constexpr uint16_t gu2WriteProtected = 150;
constexpr uint16_t gu2UnknownDevice = 151;
constexpr uint16_t gu2DriveNotReady = 152;
constexpr uint16_t gu2UnknownCommand = 153;
constexpr uint16_t gu2CrcCheckFailed = 154;
constexpr uint16_t gu2InvalidDrive = 155;
constexpr uint16_t gu2SeekError = 156;
constexpr uint16_t gu2InvalidMediaType = 157;
constexpr uint16_t gu2SectorNotFound = 158;
constexpr uint16_t gu2PrinterOutOfPaper = 159;
constexpr uint16_t gu2DeviceWriteError = 160;
constexpr uint16_t gu2DeviceReadError = 161;
constexpr uint16_t gu2HardwareFailure = 162;

enum class IODirection { Read, Write };

// Documents are regular files: a pipe, device or socket is refused with this error, which reads
// as "unknown device" (as opening a socket or a pipe without a reader does).
constexpr int kNotARegularFile = ENODEV;

// The nearest I/O result code for errno P_IERRNO (0 gives gu2NoError).
uint16_t u2IOResultFromErrno(int P_IERRNO, IODirection P_DIRECTION);
