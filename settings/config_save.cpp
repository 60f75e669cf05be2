#include "foundation/fileio.h"
#include "foundation/io_errors.h"
#include "foundation/strings.h"
#include "settings/config_file.h"
#include "settings/messages.h"

#include <string>

bool TQXEditorOptions::bSaveEditorOptionsToFile(void* P_OWNER,
                                                const std::string& P_SAFILENAME) const {
    // The file is replaced as a whole, so a failed save leaves the previous configuration.
    uint16_t u2Code = gu2NoError;
    std::string saKept;
    const bool bSaved =
        bSaveFile(P_SAFILENAME, saEditorOptionsText(*this), 0, 0, u2Code, false, &saKept) &&
        u2Code == gu2NoError;
    if (!bSaved) {
        // A failure always carries a code; a write error stands in should the save not name one.
        if (u2Code == gu2NoError) {
            u2Code = gu2WriteError;
        }
        ShowSettingsMessage(
            {P_OWNER, true, "",
             "Trouble saving configuration in laz_settings.bSaveConfigurationToFile - IOREsult:" +
                 std::to_string(u2Code) + " " + saIOResult(u2Code) +
                 // The old content survives only in the backup when putting it back failed.
                 (saKept.empty() ? "" : "\r\nPrevious content kept in: " + saKept)});
    }
    return bSaved;
}
