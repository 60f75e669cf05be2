// The Run menu's commands: compile, run, browser preview, user commands, and the
// compiler-output pane.
#include "app/dialogs/frmyesno.h"
#include "app/editing/search_replace.h"
#include "app/tools/tools.h"
#include "app/window/frmeditor.h"
#include "features/commands/command_line.h"
#include "features/commands/output_location.h"
#include "features/commands/tool_files.h"
#include "foundation/fileio.h"
#include "foundation/strings.h"
#include "platform/editor/background_append.h"
#include "platform/editor/vare_editor.h"
#include "platform/qt_bytes.h"
#include "platform/services/programs.h"
#include "platform/services/web.h"
#include "settings/lang_options.h"

#include <filesystem>

namespace {

// The error_code form returns an empty path instead of throwing, so on failure callers get an
// empty string.
std::string saCurrentFolder() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

} // namespace

void TfrmEditor::PVT_WireTools() {
    Tools = std::make_unique<TTools>();
    // The pane's output can run to hundreds of megabytes: it is never highlighted, so it keeps
    // no styles, and an undo history of it would double it.
    SECO->UseUnstyledDocument();
    // A value of 0 stops undo collection for the pane.
    SECO->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    connect(SECO, &VareEditor::DblClick, this, [this] { SECODblClick(); });
}

// Puts the path the tool should use into P_SAFILE and returns false when saving fails or is
// refused.
bool TfrmEditor::PVT_bToolFile(std::string& P_SAFILE) {
    TQXLangOptions& lang = *QazVare->LangOptions;
    if (lang.SaveOnCompile) {
        // Saved first, so an unnamed document gets its name from Save As and that name is the
        // file the tool works on.
        if (!Editor_Save()) {
            return false;
        }
        P_SAFILE = QazVare->saFileName;
        return true;
    }
    // Without SaveOnCompile, the editor text goes to a temporary copy whose path comes from the
    // document name and the current folder; the document's own file stays untouched.
    P_SAFILE = saAbsolutePath(saTempCopyPath(QazVare->saFileName, saCurrentFolder()));
    uint16_t u2IOResult = 0;
    if (!bSaveFile(P_SAFILE, SE->TextView(), 10, 1, u2IOResult, false)) {
        ShowMessage(this, "Unable to save temporary file to compile: " + P_SAFILE +
                              " Error: " + saIOResult(u2IOResult));
        return false;
    }
    return true;
}

bool TfrmEditor::bEditor_Compile() {
    TQXLangOptions& lang = *QazVare->LangOptions;
    if (saTrim(lang.UserCompile).empty()) {
        ShowMessageDialog(this, "Compiler Not Specified",
                          "In order to compile, the compiler needs to be configured properly. "
                          "Check your configuration.",
                          "&Ok");
        return false;
    }
    std::string saFile;
    if (!PVT_bToolFile(saFile)) {
        return false;
    }
    // Stays -1 until a run ends, so a run that never starts leaves it nonzero and
    // bEditor_RunCompiled refuses to launch.
    QazVare->iCompileExitStatus = -1;
    SECO->ClearAll();
    TProgramRequest request;
    std::string saError;
    TProgramResult result;
    if (bCommandArguments(lang.UserCompile, saFile, request.Args, saError)) {
        request.saFolder = saFolderOf(saFile);
        // Kept so SECODblClick can resolve relative file names in the output against the folder
        // the compiler ran in.
        Tools->saWorkFolder = request.saFolder.empty() ? saCurrentFolder() : request.saFolder;
        // The pane is shown at once and fills as the output arrives.
        SECO->Append(saJoinCommandLine(request.Args) + "\n");
        SECO->show();
        FormResize();
        TBackgroundAppend output(*SECO);
        result =
            RunWithNotice(this, request, [&output](std::string_view P_SA) { output.Add(P_SA); });
        // Called after the run returns, before the exit status is read.
        output.Finish();
        saError = result.saError;
    }
    if (!result.bStarted) {
        SECO->ClearAll();
        ShowMessage(this, "Exception: " + saError);
    }
    QazVare->iCompileExitStatus = result.iExitStatus;
    SECO->show();
    FormResize();
    // Returns true even when the compiler failed; only iCompileExitStatus tells whether it
    // succeeded.
    return true;
}

bool TfrmEditor::bEditor_RunCompiled() {
    TQXLangOptions& lang = *QazVare->LangOptions;
    bool ok = bEditor_Compile();
    if (!ok) {
        ShowMessageDialog(this, "Unable to Execute.",
                          "Compiling failed - unable to launch application.", "&Ok");
    } else if (QazVare->iCompileExitStatus != 0) {
        ok = false;
        ShowMessageDialog(this, "Unable to Execute.",
                          "Compiling failed - invalid exitstatus code. Unable to launch "
                          "application.",
                          "&Ok");
    }
    if (!ok) {
        return false;
    }
    // With SaveOnCompile this is the document's own file, otherwise the temporary copy. The
    // extension is stripped below, so "a.pas" runs as "a".
    const std::string saProgram =
        lang.SaveOnCompile ? QazVare->saFileName
                           : saFileNameNoExt(saAbsolutePath(
                                 saTempCopyPath(QazVare->saFileName, saCurrentFolder())));
    TProgramRequest request;
    request.saFolder = saFolderOf(saProgram);
    std::string saError;
    if (!bCommandArguments(lang.UserRun, saFileNameNoExt(saProgram), request.Args, saError) ||
        !bStartProgram(request, saError)) {
        activateWindow();
        ShowMessage(this, "Exception: " + saError);
        return false;
    }
    return true;
}

bool TfrmEditor::bEditor_BrowserView() {
    std::string saFile;
    if (!PVT_bToolFile(saFile)) {
        return false;
    }
    std::string saError;
    if (!RunBrowser(saAbsolutePath(saFile), saError)) {
        ShowMessage(this, "Exception: " + saError);
    }
    return true;
}

void TfrmEditor::ExecuteProgram(const std::string& p_Cmd) {
    TProgramRequest request;
    std::string saError;
    bool bStarted = false;
    // A user command gets the document's file name; no temporary copy is made, so it sees the file
    // as last saved.
    if (bCommandArguments(p_Cmd, QazVare->saFileName, request.Args, saError)) {
        // A user command's output is not shown; it is read only so the command cannot block.
        const TProgramResult result = RunWithNotice(this, request, [](std::string_view) {});
        bStarted = result.bStarted;
        saError = result.saError;
    }
    if (!bStarted) {
        activateWindow();
        ShowMessage(this, "Exception: " + saError);
    }
}

void TfrmEditor::tbCompilerWindowToggleClick() {
    if (SearchReplace) {
        SearchReplace->LeavePaneVariant();
    }
    SECO->setVisible(!SECO->isVisible());
    // The pane is cleared whether it is being shown or hidden.
    SECO->ClearAll();
    FormResize();
}

void TfrmEditor::SECODblClick() {
    TOutputLocation loc;
    // The caret's y is one-based and Line takes a zero-based index.
    const std::string saLine = SECO->Line(SECO->CaretXY().y - 1);
    if (!bParseOutputLocation(saLine, loc) ||
        !bNamesDocument(loc.saFile, Tools->saWorkFolder, QazVare->saFileName, saCurrentFolder())) {
        return;
    }
    // The column is raised to at least 1, and the line is shown through ensureLineVisible, which
    // takes a zero-based index.
    SE->CaretXY(TVarePoint{std::max(loc.iColumn, 1), loc.iLine});
    SE->ensureLineVisible(loc.iLine - 1);
    SE->setFocus();
}
