#include "foundation/io_errors.h"
#include "foundation/strings.h"
#include "settings/config_file.h"
#include "settings/messages.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {
void ShowLoadError(void* P_OWNER, const std::string& P_SATEXT) {
    ShowSettingsMessage({P_OWNER, false, "Error", P_SATEXT});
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
    }
    std::fclose(file);
    if (bReadFailed) {
        // A half-read tree is no configuration: leave it empty so that the caller can fall
        // back to the factory settings.
        EmptyThisClassOfData();
        ShowIOError(P_OWNER, u2IOResultFromErrno(iErrno != 0 ? iErrno : EIO, IODirection::Read));
        return false;
    }
    return true;
}
