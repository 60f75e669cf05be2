#include "foundation/io_errors.h"
#include "foundation/strings.h"
#include "settings/config_file.h"
#include "settings/messages.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
void ShowLoadError(void* P_OWNER, const std::string& P_SATEXT) {
    ShowSettingsMessage({P_OWNER, false, "Error", P_SATEXT});
}

// Lines past the reader's limits are left out of the tree, and the user must know that the
// settings in use are not all those in the file.
void ShowSkipped(void* P_OWNER, const TQXConfigSkips& P_SKIPS) {
    ShowLoadError(P_OWNER, "201008131422 - TQXEditorOptions.bLoadEditorOptionsFromFile skipped " +
                               std::to_string(P_SKIPS.iLines) +
                               (P_SKIPS.iLines == 1 ? " line" : " lines") +
                               " beyond its limits, the first at line " +
                               std::to_string(P_SKIPS.iFirstLine) + ".");
}

void ShowIOError(void* P_OWNER, uint16_t P_U2CODE) {
    ShowLoadError(P_OWNER,
                  "201008131421 - TQXEditorOptions.bLoadEditorOptionsFromFile failed. IOREsult: " +
                      saIOResult(P_U2CODE));
}
} // namespace

bool TQXEditorOptions::bLoadEditorOptionsFromFile(void* P_OWNER, const std::string& P_SAFILENAME) {
    EmptyThisClassOfData();
    std::error_code ec;
    if (!std::filesystem::exists(P_SAFILENAME, ec)) {
        ShowLoadError(P_OWNER, "201008131401 - TQXEditorOptions.bLoadEditorOptionsFromFile failed");
        return false;
    }
    std::FILE* file = std::fopen(P_SAFILENAME.c_str(), "rb");
    if (file == nullptr) {
        ShowIOError(P_OWNER, u2IOResultFromErrno(errno, IODirection::Read));
        return false;
    }
    bool bReadFailed = false;
    int iErrno = 0;
    TQXConfigSkips skips;
    {
        TQXConfigReader reader(*this);
        static constexpr size_t kChunk = 64 * 1024;
        std::string saChunk(kChunk, '\0');
        for (;;) {
            const size_t iRead = std::fread(saChunk.data(), 1, kChunk, file);
            if (iRead < kChunk && std::ferror(file) != 0) {
                iErrno = errno;
                bReadFailed = true;
                break;
            }
            reader.Feed(std::string_view(saChunk.data(), iRead));
            if (iRead < kChunk) {
                reader.Finish();
                break;
            }
        }
        skips = reader.Skipped();
    }
    std::fclose(file);
    if (bReadFailed) {
        // A half-read tree is no configuration: leave it empty so that the caller can fall
        // back to the factory settings.
        EmptyThisClassOfData();
        ShowIOError(P_OWNER, u2IOResultFromErrno(iErrno != 0 ? iErrno : EIO, IODirection::Read));
        return false;
    }
    if (skips.iLines > 0) {
        ShowSkipped(P_OWNER, skips);
    }
    return true;
}
