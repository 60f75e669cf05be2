#include "app/editing/insert_file.h"

#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "foundation/fileio.h"
#include "foundation/strings.h"
#include "platform/editor/vare_editor.h"
#include "platform/qt_bytes.h"

#include <string>

void mnuVare_InsertFileClick(TfrmEditor& P_FRM) {
    std::string saFile;
    if (!P_FRM.PVT_bFileDialog(false, P_FRM.QazVare->saFileName, saFile)) {
        return;
    }
    if (!bFileExists(saFile)) {
        if (!saFile.empty()) {
            ShowMessage(&P_FRM, "File does not exist or denied via system permissions: " + saFile);
        }
        return;
    }
    std::string saData;
    uint16_t u2IOResult = 0;
    if (!bLoadTextFile(saFile, saData, u2IOResult)) {
        ShowMessage(&P_FRM, "IO Error encountered inserting file: " + saIOResult(u2IOResult));
        return;
    }
    // Without a selection the bytes go in at the caret.
    P_FRM.SE->SelText(saData);
}
