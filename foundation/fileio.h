// Whole-file loading and saving with 16-bit I/O result codes (texts: saIOResult).
//
// Documents are regular files. No operation here waits for a pipe or reads a device: a folder
// gives gu2AccessDenied; a pipe, device or socket gives gu2UnknownDevice at once.
#pragma once

#include "foundation/file_paths.h"

#include <cstdint>
#include <string>
#include <string_view>

// Reads the whole file, byte for byte. Returns true when it was read completely; otherwise
// P_U2IORESULT holds the code and P_SADATA the bytes read before the failure.
bool bLoadTextFile(const std::string& P_SA, std::string& P_SADATA, uint16_t& P_U2IORESULT);

// Opens the file for reading as bLoadTextFile does, without reading it, for callers that read it
// themselves: false with the code bLoadTextFile would give when the file cannot be opened.
bool bCanReadFile(const std::string& P_SA, uint16_t& P_U2IORESULT);

// Writes P_SAFILEDATA to the file, which must be a regular file or not exist (others:
// gu2UnknownDevice). A failed open is retried P_IRETRYLIMIT more times, each failed attempt
// followed by a pause of P_IRETRYDELAYINMSECS. With P_BAPPEND false the file is replaced so that a
// failure at any point leaves its previous content intact; with P_BAPPEND true the data is added to
// its end.
//
// In the rare failure that leaves the file damaged (a file rewritten in place whose old content
// could not be written back), that old content is kept in a backup file, and
// *P_LPSAKEPTBACKUP receives its path; otherwise it is left empty. A caller that reports the
// failure must name that path, or the user never learns where the old content is.
bool bSaveFile(const std::string& P_SAFILENAME, std::string_view P_SAFILEDATA,
               int32_t P_IRETRYLIMIT, int32_t P_IRETRYDELAYINMSECS, uint16_t& P_U2IORESULT,
               bool P_BAPPEND, std::string* P_LPSAKEPTBACKUP = nullptr);
// The same for data given as runs of bytes.
bool bSaveFile(const std::string& P_SAFILENAME, const TWriteData& P_DATA, int32_t P_IRETRYLIMIT,
               int32_t P_IRETRYDELAYINMSECS, uint16_t& P_U2IORESULT, bool P_BAPPEND,
               std::string* P_LPSAKEPTBACKUP = nullptr);

// Sleeps the calling thread.
void Yield(uint32_t P_U4MILLISECONDS);

// Records the module's limits; only the first call has an effect.
void InitTSFileIO(int32_t P_IMAXFILEHANDLES, int32_t P_IRETRYLIMIT, int32_t P_IRETRYDELAYINMSEC);

struct TSFILEIO_SETTINGS {
    bool bInitialised;
    int32_t iMaxFileHandles;
    int32_t iRetryLimit;
    int32_t iRetryDelayInMSecs;
};
TSFILEIO_SETTINGS rTSFileIOSettings();

// The pause taken after each failed open attempt of bSaveFile (Yield unless replaced, e.g. by
// a test that counts the attempts). Returns the previous function.
using TSFILEIO_PAUSE = void (*)(uint32_t);
TSFILEIO_PAUSE SetTSFileIOPause(TSFILEIO_PAUSE P_PFNPAUSE);
