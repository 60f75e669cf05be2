// Whole-file loading and saving.
#include "foundation/fileio.h"

#include "foundation/file_paths.h"
#include "foundation/file_reader.h"
#include "foundation/io_errors.h"
#include "foundation/safe_save.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// Guards grTSFileIO, so InitTSFileIO's check-and-set and rTSFileIOSettings' read never interleave.
std::mutex gInitMutex;
// Starts uninitialised; the first InitTSFileIO call replaces it, and later calls leave it alone.
TSFILEIO_SETTINGS grTSFileIO{false, 0, 0, 0};
// Atomic so SetTSFileIOPause may swap it while bSaveFile calls it; a null argument there restores
// Yield, so the stored pointer is never null.
std::atomic<TSFILEIO_PAUSE> gpfnPause{&Yield};

// Appends through the parent folder's descriptor and the final name, creating a missing file.
// P_BOPENED tells bSaveFile whether the open succeeded, which decides whether a failure is
// retried.
int iAppend(const std::string& P_SAFILENAME, const TWriteData& P_DATA, bool& P_BOPENED) {
    P_BOPENED = false;
    DirEntryRef ref;
    int iErr = iOpenParent(P_SAFILENAME, ref);
    UniqueFd fd;
    struct stat st {};
    if (iErr == 0) {
        iErr = iOpenRegularFile(ref, O_WRONLY | O_APPEND | O_CREAT, fd, st);
    }
    if (iErr != 0) {
        return iErr;
    }
    P_BOPENED = true;
    // Offset -1 selects write, and O_APPEND places each piece at the current end.
    iErr = iWriteAll(fd.Get(), P_DATA);
    const int iCloseErr = fd.iClose();
    // A write error takes precedence; a close error alone still fails the append.
    return iErr != 0 ? iErr : iCloseErr;
}

} // namespace

// Clearing first leaves P_SADATA empty after a failed open, while a failed read keeps the bytes
// read so far.
bool bLoadTextFile(const std::string& P_SA, std::string& P_SADATA, uint16_t& P_U2IORESULT) {
    P_SADATA.clear();
    TFileReader file;
    int iErr = file.iOpen(P_SA);
    if (iErr == 0) {
        iErr = file.iReadRest(P_SADATA);
    }
    P_U2IORESULT = u2IOResultFromErrno(iErr, IODirection::Read);
    return P_U2IORESULT == gu2NoError;
}

bool bCanReadFile(const std::string& P_SA, uint16_t& P_U2IORESULT) {
    TFileReader file;
    P_U2IORESULT = u2IOResultFromErrno(file.iOpen(P_SA), IODirection::Read);
    return P_U2IORESULT == gu2NoError;
}

bool bSaveFile(const std::string& P_SAFILENAME, std::string_view P_SAFILEDATA,
               int32_t P_IRETRYLIMIT, int32_t P_IRETRYDELAYINMSECS, uint16_t& P_U2IORESULT,
               bool P_BAPPEND, std::string* P_LPSAKEPTBACKUP) {
    // One run; the array outlives the call below, which only views it through TWriteData.
    const std::string_view runs[] = {P_SAFILEDATA};
    return bSaveFile(P_SAFILENAME, TWriteData{runs, false}, P_IRETRYLIMIT, P_IRETRYDELAYINMSECS,
                     P_U2IORESULT, P_BAPPEND, P_LPSAKEPTBACKUP);
}

bool bSaveFile(const std::string& P_SAFILENAME, const TWriteData& P_DATA, int32_t P_IRETRYLIMIT,
               int32_t P_IRETRYDELAYINMSECS, uint16_t& P_U2IORESULT, bool P_BAPPEND,
               std::string* P_LPSAKEPTBACKUP) {
    if (P_LPSAKEPTBACKUP != nullptr) {
        P_LPSAKEPTBACKUP->clear();
    }
    const uint32_t u4Delay =
        P_IRETRYDELAYINMSECS > 0 ? static_cast<uint32_t>(P_IRETRYDELAYINMSECS) : 0;
    // Example with P_IRETRYLIMIT 2 and every open failing: the counter reaches 1, 2 and 3, so
    // three attempts are made, each followed by a pause, and false comes after the third. A
    // negative limit allows one attempt.
    for (int64_t i8Retry = 0;;) {
        int iErr;
        bool bOpened;
        if (P_BAPPEND) {
            iErr = iAppend(P_SAFILENAME, P_DATA, bOpened);
        } else {
            SafeFileReplacer replacer;
            iErr = replacer.iOpen(P_SAFILENAME);
            bOpened = iErr == 0;
            if (bOpened) {
                iErr = replacer.iCommit(P_DATA);
                if (P_LPSAKEPTBACKUP != nullptr) {
                    *P_LPSAKEPTBACKUP = replacer.saKeptBackup();
                }
            }
        }
        P_U2IORESULT = u2IOResultFromErrno(iErr, IODirection::Write);
        if (bOpened) {
            return P_U2IORESULT == gu2NoError; // failures after the open are not retried
        }
        ++i8Retry;
        gpfnPause.load()(u4Delay);
        if (i8Retry > P_IRETRYLIMIT) {
            return false;
        }
    }
}

void Yield(uint32_t P_U4MILLISECONDS) {
    std::this_thread::sleep_for(std::chrono::milliseconds(P_U4MILLISECONDS));
}

void InitTSFileIO(int32_t P_IMAXFILEHANDLES, int32_t P_IRETRYLIMIT, int32_t P_IRETRYDELAYINMSEC) {
    const std::lock_guard<std::mutex> lock(gInitMutex);
    if (!grTSFileIO.bInitialised) {
        grTSFileIO = {true, P_IMAXFILEHANDLES, P_IRETRYLIMIT, P_IRETRYDELAYINMSEC};
    }
}

TSFILEIO_SETTINGS rTSFileIOSettings() {
    const std::lock_guard<std::mutex> lock(gInitMutex);
    return grTSFileIO;
}

TSFILEIO_PAUSE SetTSFileIOPause(TSFILEIO_PAUSE P_PFNPAUSE) {
    return gpfnPause.exchange(P_PFNPAUSE != nullptr ? P_PFNPAUSE : &Yield);
}
