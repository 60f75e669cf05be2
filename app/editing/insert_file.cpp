#include "app/editing/insert_file.h"

#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "foundation/file_reader.h"
#include "foundation/io_errors.h"
#include "foundation/strings.h"
#include "platform/editor/vare_editor.h"
#include "platform/qt_bytes.h"

#include <string>

namespace {

// The read buffer: small enough to stay in the processor's cache while it is copied on.
constexpr size_t gu8PieceBytes = 1u << 20;

} // namespace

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
    TFileReader file;
    int iErr = file.iOpen(saFile);
    if (iErr == 0) {
        // Read piece by piece straight into the document. Without a selection the bytes go in
        // at the caret.
        iErr = P_FRM.SE->InsertPieces(
            [&](std::string_view& P_PIECE) { return file.iNextChunk(gu8PieceBytes, P_PIECE); },
            file.i8Size());
    }
    if (iErr != 0) {
        ShowMessage(&P_FRM, "IO Error encountered inserting file: " +
                                saIOResult(u2IOResultFromErrno(iErr, IODirection::Read)));
    }
}
