#include "foundation/file_reader.h"
#include "foundation/io_errors.h"
#include "foundation/strings.h"
#include "settings/config_file.h"
#include "settings/messages.h"

#include <string>
#include <string_view>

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
    TFileReader file;
    const uint16_t u2Open = u2IOResultFromErrno(file.iOpen(P_SAFILENAME), IODirection::Read);
    if (u2Open == gu2FileNotFound || u2Open == gu2PathNotFound) {
        ShowLoadError(P_OWNER, "201008131401 - TQXEditorOptions.bLoadEditorOptionsFromFile failed");
        return false;
    }
    if (u2Open != gu2NoError) {
        ShowIOError(P_OWNER, u2Open);
        return false;
    }
    int iErr = 0;
    TQXConfigSkips skips;
    {
        TQXConfigReader reader(*this);
        static constexpr size_t kChunk = 64 * 1024;
        std::string_view chunk;
        while ((iErr = file.iNextChunk(kChunk, chunk)) == 0 && !chunk.empty()) {
            reader.Feed(chunk);
        }
        if (iErr == 0) {
            reader.Finish();
        }
        skips = reader.Skipped();
    }
    if (iErr != 0) {
        // A half-read tree is no configuration: leave it empty so that the caller can fall
        // back to the factory settings.
        EmptyThisClassOfData();
        ShowIOError(P_OWNER, u2IOResultFromErrno(iErr, IODirection::Read));
        return false;
    }
    if (skips.iLines > 0) {
        ShowSkipped(P_OWNER, skips);
    }
    return true;
}
