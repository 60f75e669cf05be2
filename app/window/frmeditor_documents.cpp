// The document commands: New, Open, Open from same folder, Revert, Save, Save As, Document Info
// and opening the configuration file, with their save questions.
#include "app/dialogs/dialog_hooks.h"
#include "app/dialogs/file_filter.h"
#include "app/dialogs/frmyesno.h"
#include "app/recovery/recovery.h"
#include "app/tools/tools.h"
#include "app/window/frmeditor.h"
#include "foundation/fileio.h"
#include "foundation/io_errors.h"
#include "foundation/strings.h"
#include "platform/editor/journal_recorder.h"
#include "platform/editor/vare_editor.h"
#include "platform/editor/write_aside.h"
#include "platform/qt_bytes.h"
#include "settings/config_path.h"
#include "settings/editor_options.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <span>

namespace {

// Loading takes long enough above this size to show the window first.
constexpr int64_t gi8ShowBeforeLoadBytes = 16 << 20;

} // namespace

bool TfrmEditor::PVT_bSaveQuestion(const std::optional<std::string>& P_SATEXT) {
    if (!QazVare->FileChanged()) {
        return true;
    }
    const int32_t r = AskYesNo(this, std::nullopt, P_SATEXT);
    if (r == 1) {
        return QazVare->saFileName.empty() ? bEditor_FileSaveAs() : bEditor_FileSave();
    }
    return r == 0;
}

bool TfrmEditor::PVT_bFileDialog(bool P_BSAVE, const std::string& P_SAPRESET,
                                 std::string& P_SACHOSEN) {
    if (EditorOptions && EditorOptions->LangXDL.FoundItem_saName(QazVare->saCurrentLang, false)) {
        PVT_saDialogFilter =
            TQXEditorOptions::LangOptionsOf(EditorOptions->LangXDL.lpItem)->DefaultFilter;
    }
    TFileDialogRequest req{P_BSAVE, P_SAPRESET, PVT_saDialogFilter, {}};
    if (DialogHooks().fileDialog) {
        if (!DialogHooks().fileDialog(req)) {
            return false;
        }
        P_SACHOSEN = req.saChosen;
        return !P_SACHOSEN.empty();
    }
    QFileDialog dlg(this, P_BSAVE ? "Save As" : "Open", qsPath(P_SAPRESET),
                    qsQtFileFilter(req.saFilter));
    dlg.setAcceptMode(P_BSAVE ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The commands check the chosen name themselves. The dialog's own check of an existing
    // file would refuse every name that is not valid text, since Qt cannot look those up.
    dlg.setFileMode(QFileDialog::AnyFile);
    // Our own question about overwriting follows; the dialog must not ask as well.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
        return false;
    }
    QString qsChosen = dlg.selectedFiles().constFirst();
    // Qt reads a name holding double quotes as a list of quoted names and keeps a quoted part
    // ('q"x".txt' would save as "x"): such a name is taken as it stands in the name box.
    if (const auto* edit = dlg.findChild<QLineEdit*>("fileNameEdit");
        edit != nullptr && edit->text().contains('"')) {
        qsChosen = QDir::isAbsolutePath(edit->text())
                       ? edit->text()
                       : dlg.directory().absoluteFilePath(edit->text());
    }
    P_SACHOSEN = saPathFromQt(qsChosen);
    return true;
}

bool TfrmEditor::PVT_bReadInto(VareEditor* P_SE, const std::string& P_SAPATH,
                               uint16_t& P_U2IORESULT) {
    int iErrno = 0;
    bool bReplaced = false;
    if (EditorOptions) {
        P_SE->HighlightLimit(int64_t{std::max(EditorOptions->HighlightLimitMB, 0)} << 20);
    }
    // A large file's beginning appears while the rest is read, in the editor that keeps it.
    // (A smaller file is shown once read, so that a failure leaves the document as it was.)
    const QMetaObject::Connection shown = connect(P_SE, &VareEditor::LargeLoadBegins, this,
                                                  [this, P_SE]() { PVT_MakeCurrent(P_SE, false); });
    const bool bLoaded = P_SE->LoadFile(P_SAPATH, &iErrno, &bReplaced);
    disconnect(shown);
    if (bLoaded) {
        return true;
    }
    // Cancelled by the user: nothing to report.
    P_U2IORESULT =
        iErrno == ECANCELED ? gu2NoError : u2IOResultFromErrno(iErrno, IODirection::Read);
    // Reading failed part-way or was cancelled, and the document is gone: leave an unnamed
    // empty document, so that a save cannot write the remains over the file. A failure that
    // left the text alone, or that emptied an editor not in use, leaves the document as it was.
    if (bReplaced && P_SE == SE) {
        Recovery->Discard();
        QazVare->saFileName.clear();
        QazVare->FileChanged(false);
        // Until start-up is over the window keeps its design caption, as an empty document
        // at start-up does.
        if (PVT_bReady) {
            SetCaptions("No Name");
        }
        ApplyOptions();
    }
    return false;
}

void TfrmEditor::PVT_ReportReadError(uint16_t P_U2IORESULT) {
    if (P_U2IORESULT != gu2NoError) {
        ShowMessageDialog(this, "IO Error", saIOResult(P_U2IORESULT));
    }
}

bool TfrmEditor::PVT_bLoadFile(const std::string& P_SAPATH, const char* P_SADEBUG,
                               uint16_t& P_U2IORESULT) {
    // Straight from the file into the editor its language will use: a large file is held once.
    VareEditor* target = PVT_EditorFor(P_SAPATH);
    if (!PVT_bReadInto(target, P_SAPATH, P_U2IORESULT)) {
        return false;
    }
    Recovery->Discard();
    QazVare->saFileName = P_SAPATH;
    PVT_MakeCurrent(target, false);
    QazVare->FileChanged(false);
    SetCaptions(saBareFileName(P_SAPATH));
    Debug(P_SADEBUG);
    ApplyOptions();
    return true;
}

void TfrmEditor::PVT_OpenCommandLineFile(const std::string& P_SAPATH) {
    // Named in full, as a file dialog names it: the compile and run commands get this name, and
    // a bare "date" from "date.c" would start whatever program of that name the search path
    // finds first, and a name beginning with "-" would read as an option.
    const std::string saPath = saAbsolutePath(P_SAPATH);
    if (!bFileExists(saPath)) {
        return;
    }
    // A large document loads in front of the user, with its progress shown.
    if (i8FileSize(saPath) > gi8ShowBeforeLoadBytes && !isVisible()) {
        ShowMain();
    }
    uint16_t u2IOResult = 0;
    if (!PVT_bLoadFile(saPath, "In bEditor_FileLoad - going to applyoptions now.", u2IOResult) &&
        u2IOResult != gu2NoError) {
        ShowMessageDialog(this, "Unable to open file.",
                          "IOError: " + saIOResult(u2IOResult) + "\r\n" +
                              "Error loading: " + saPath);
    }
}

bool TfrmEditor::bEditor_FileNew() {
    if (!PVT_bSaveQuestion(std::string("Save changes?"))) {
        return false;
    }
    SetCaptions("No Name");
    SE->ClearAll();
    Recovery->Discard();
    QazVare->FileChanged(false);
    QazVare->saFileName.clear();
    Debug("In bEditor_bFileNew - going to applyoptions now.");
    ApplyOptions();
    return true;
}

void TfrmEditor::Editor_Open() {
    if (PVT_bSaveQuestion(std::nullopt)) {
        bEditor_FileLoad();
    }
    SE->setFocus();
}

bool TfrmEditor::bEditor_FileLoad() {
    std::string path;
    if (!PVT_bFileDialog(false, QazVare->saFileName, path)) {
        return false;
    }
    if (!bFileExists(path)) {
        ShowMessageDialog(this, "IO Error", saIOResult(gu2FileNotFound));
        return false;
    }
    uint16_t u2IOResult = 0;
    if (!PVT_bLoadFile(path, "In bEditor_FileLoad - going to applyoptions now.", u2IOResult)) {
        PVT_ReportReadError(u2IOResult);
        return false;
    }
    return true;
}

bool TfrmEditor::bEditor_FileOpenSameDir() {
    // A modified document is not replaced without the save question.
    if (!PVT_bSaveQuestion(std::nullopt)) {
        return false;
    }
    std::string path;
    if (!PVT_bFileDialog(false, saFolderOf(QazVare->saFileName), path) || !bFileExists(path)) {
        return false;
    }
    uint16_t u2IOResult = 0;
    if (!PVT_bLoadFile(path, "In bEditor_FileOpenSameDir - going to applyoptions now.",
                       u2IOResult)) {
        PVT_ReportReadError(u2IOResult);
        return false;
    }
    return true;
}

bool TfrmEditor::bEditor_FileRevert() {
    if (!bFileExists(QazVare->saFileName)) {
        return false;
    }
    if (QazVare->FileChanged() &&
        AskYesNo(this, std::string("Revert?"),
                 std::string("You have changes pending. Are you sure you wish to reload the "
                             "current file from disk?")) != 1) {
        return false;
    }
    uint16_t u2IOResult = 0;
    if (!PVT_bReadInto(SE, QazVare->saFileName, u2IOResult)) {
        PVT_ReportReadError(u2IOResult);
        return false;
    }
    Recovery->Discard();
    QazVare->FileChanged(false);
    PVT_ShowHighlightNote();
    return true;
}

bool TfrmEditor::Editor_Save() {
    return QazVare->saFileName.empty() ? bEditor_FileSaveAs() : bEditor_FileSave();
}

bool TfrmEditor::bEditor_FileSave() {
    uint16_t u2IOResult = 0;
    std::string saKept;
    // The editor's text where it lies, on either side of its gap: an edit near the top must
    // not move the whole document first. It is written on a second thread while the window
    // paints on (nothing can change the text meanwhile: user input waits).
    Recovery->Recorder().HoldSnapshot(true);
    const bool bSaved = bWriteAside(*SE, [&](std::span<const std::string_view> P_RUNS) {
        return bSaveFile(QazVare->saFileName, TWriteData{P_RUNS, true}, 10, 1, u2IOResult, false,
                         &saKept);
    });
    Recovery->Recorder().HoldSnapshot(false);
    if (!bSaved) {
        // When putting the old content back failed too, the user must learn where it is.
        ShowMessageDialog(this, "Unable to save file.",
                          "IOError: " + saIOResult(u2IOResult) + "\r\n" +
                              "Error saving: " + QazVare->saFileName +
                              (saKept.empty() ? "" : "\r\nPrevious content kept in: " + saKept));
        return false;
    }
    SE->Modified(false);
    Recovery->Discard();
    QazVare->FileChanged(false);
    SetCaptions(saBareFileName(QazVare->saFileName));
    return true;
}

bool TfrmEditor::bEditor_FileSaveAs() {
    std::string path;
    if (!PVT_bFileDialog(true, QazVare->saFileName, path)) {
        return false;
    }
    const bool bAsked = bFileExists(path);
    if (bAsked &&
        AskYesNo(this, std::string("File exists. Overwrite?"), path + " exists. Overwrite?") != 1) {
        return false;
    }
    QazVare->saFileName = path;
    if (!bEditor_FileSave()) {
        return false;
    }
    QazVare->FileChanged(false);
    Debug(bAsked ? "In bEditor_FileSaveAs - (overwrote) going to applyoptions now."
                 : "In bEditor_FileSaveAs - (saved) going to applyoptions now.");
    ApplyOptions();
    return true;
}

void TfrmEditor::Editor_DocInfo() {
    TfrmYesNo dlg(this);
    dlg.setWindowTitle("Document Info: ");
    dlg.bbtnNo->hide();
    dlg.Label1->setText(qsFromBytes("Filename: " + QazVare->saFileName + "\n" +
                                    "Characters: " + saStr(SE->GetTextLen()) + "\n"));
    dlg.ShowModal();
}

void TfrmEditor::mnuTool_OpenConfigClick() {
    if (!PVT_bSaveQuestion(std::nullopt)) {
        return;
    }
    const std::string path = saConfigFilePath();
    if (!bFileExists(path)) {
        ShowMessage(this, "Configuration file doesn't exist. This isn't necessarily a problem. In "
                          "the Options dialog window, you can save your configuration at any "
                          "time by clicking SAVE versus just clicking APPLY. Here is the file "
                          "that will be used by ZarorEvad: " +
                              path);
        return;
    }
    uint16_t u2IOResult = 0;
    if (!PVT_bLoadFile(path, "In bEditor_FileLoad - going to applyoptions now.", u2IOResult)) {
        PVT_ReportReadError(u2IOResult);
    }
}
