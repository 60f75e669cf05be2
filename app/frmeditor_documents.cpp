// The document commands: New, Open, Open from same folder, Revert, Save, Save As, Document Info
// and opening the configuration file, with their save questions.
#include "app/dialog_hooks.h"
#include "app/file_filter.h"
#include "app/frmeditor.h"
#include "app/frmyesno.h"
#include "foundation/fileio.h"
#include "foundation/io_errors.h"
#include "foundation/strings.h"
#include "platform/vare_editor.h"
#include "settings/config_path.h"
#include "settings/editor_options.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

// Decodes the path bytes with Qt's local file name encoding; saPath below reverses it through
// encodeName.
QString qsPath(const std::string& P_SA) {
    return QFile::decodeName(QByteArray::fromStdString(P_SA));
}

std::string saPath(const QString& P_QS) {
    return QFile::encodeName(P_QS).toStdString();
}

// A path that exists but is a folder counts as no file.
bool bFileExists(const std::string& P_SA) {
    const QFileInfo fi(qsPath(P_SA));
    return fi.exists() && !fi.isDir();
}

// "/d/b.txt" gives "b.txt"; a path without "/" comes back whole.
std::string saBareFileName(const std::string& P_SA) {
    const size_t slash = P_SA.find_last_of('/');
    return slash == std::string::npos ? P_SA : P_SA.substr(slash + 1);
}

// The I/O result code of a missing file.
constexpr uint16_t gu2FileNotFound = 2;
// Loading takes long enough above this size to show the window first.
constexpr int64_t gi8ShowBeforeLoadBytes = 16 << 20;

} // namespace

// True means the caller may go on. An unchanged document passes without asking. Answer 1 saves,
// using Save As for an unnamed document, and goes on only if saving succeeded. Answer 0 goes on
// without saving, and any other answer stops.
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
    // The current language's DefaultFilter replaces the kept filter when the language is found;
    // otherwise the filter from the last call stays in PVT_saDialogFilter.
    if (EditorOptions && EditorOptions->LangXDL.FoundItem_saName(QazVare->saCurrentLang, false)) {
        PVT_saDialogFilter =
            TQXEditorOptions::LangOptionsOf(EditorOptions->LangXDL.lpItem)->DefaultFilter;
    }
    TFileDialogRequest req{P_BSAVE, P_SAPRESET, PVT_saDialogFilter, {}};
    // A dialog hook, when set, takes the place of the Qt dialog entirely: a false return or an
    // empty choice both count as cancel.
    if (DialogHooks().fileDialog) {
        if (!DialogHooks().fileDialog(req)) {
            return false;
        }
        P_SACHOSEN = req.saChosen;
        return !P_SACHOSEN.empty();
    }
    const QString filter = qsQtFileFilter(req.saFilter);
    // Our own question about overwriting follows; the dialog must not ask as well.
    const QString chosen =
        P_BSAVE ? QFileDialog::getSaveFileName(this, "Save As", qsPath(P_SAPRESET), filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite)
                : QFileDialog::getOpenFileName(this, "Open", qsPath(P_SAPRESET), filter);
    if (chosen.isEmpty()) {
        return false;
    }
    // The chosen name goes back to bytes through the local file name encoding.
    P_SACHOSEN = saPath(chosen);
    return true;
}

// On success only the editor's content changes here. On failure the errno becomes an I/O result
// code for reading.
bool TfrmEditor::PVT_bReadInto(const std::string& P_SAPATH, uint16_t& P_U2IORESULT) {
    int iErrno = 0;
    if (SE->LoadFile(P_SAPATH, &iErrno)) {
        return true;
    }
    P_U2IORESULT = u2IOResultFromErrno(iErrno, IODirection::Read);
    // Reading failed part-way and the document is gone: leave an unnamed empty document, so
    // that a save cannot write the remains over the file.
    QazVare->saFileName.clear();
    SE->ClearAll();
    QazVare->FileChanged(false);
    SetCaptions("No Name");
    ApplyOptions();
    return false;
}

bool TfrmEditor::PVT_bLoadFile(const std::string& P_SAPATH, const char* P_SADEBUG,
                               uint16_t& P_U2IORESULT) {
    // A file that cannot be opened leaves the current document as it is.
    if (!bCanReadFile(P_SAPATH, P_U2IORESULT)) {
        return false;
    }
    // The name is set and the editor switched before reading, because the reading goes into the
    // editor chosen for this path. A failed read clears the name again inside PVT_bReadInto.
    QazVare->saFileName = P_SAPATH;
    // Straight from the file into the editor its language will use: a large file is held once.
    PVT_SwitchEditorFor(P_SAPATH);
    if (!PVT_bReadInto(P_SAPATH, P_U2IORESULT)) {
        return false;
    }
    // A freshly loaded file counts as unmodified. ApplyOptions runs last, once name and caption
    // are in place.
    QazVare->FileChanged(false);
    SetCaptions(saBareFileName(P_SAPATH));
    Debug(P_SADEBUG);
    ApplyOptions();
    return true;
}

void TfrmEditor::PVT_OpenCommandLineFile(const std::string& P_SAPATH) {
    // A missing file is skipped without any message. A failed load reports both the error and the
    // path in one dialog.
    if (!bFileExists(P_SAPATH)) {
        return;
    }
    // A large document loads in front of the user, with its progress shown.
    if (QFileInfo(qsPath(P_SAPATH)).size() > gi8ShowBeforeLoadBytes && !isVisible()) {
        ShowMain();
    }
    uint16_t u2IOResult = 0;
    if (!PVT_bLoadFile(P_SAPATH, "In bEditor_FileLoad - going to applyoptions now.", u2IOResult)) {
        ShowMessageDialog(this, "Unable to open file.",
                          "IOError: " + saIOResult(u2IOResult) + "\r\n" +
                              "Error loading: " + P_SAPATH);
    }
}

// Text, modified flag and name are cleared only after the save question passed; cancelling leaves
// the document as it was.
bool TfrmEditor::bEditor_FileNew() {
    if (!PVT_bSaveQuestion(std::string("Save changes?"))) {
        return false;
    }
    SetCaptions("No Name");
    SE->ClearAll();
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
    // Focus returns to the editor whether or not anything was opened.
    SE->setFocus();
}

bool TfrmEditor::bEditor_FileLoad() {
    std::string path;
    // The dialog starts from the current file name. A chosen path that does not exist reports the
    // not-found code and leaves the document untouched.
    if (!PVT_bFileDialog(false, QazVare->saFileName, path)) {
        return false;
    }
    if (!bFileExists(path)) {
        ShowMessageDialog(this, "IO Error", saIOResult(gu2FileNotFound));
        return false;
    }
    uint16_t u2IOResult = 0;
    if (!PVT_bLoadFile(path, "In bEditor_FileLoad - going to applyoptions now.", u2IOResult)) {
        ShowMessageDialog(this, "IO Error", saIOResult(u2IOResult));
        return false;
    }
    return true;
}

bool TfrmEditor::bEditor_FileOpenSameDir() {
    // A modified document is not replaced without the save question.
    if (!PVT_bSaveQuestion(std::nullopt)) {
        return false;
    }
    std::string folder = QazVare->saFileName;
    const size_t slash = folder.find_last_of('/');
    // "/d/a.txt" gives "/d/"; a bare name or an unnamed document gives an empty preset.
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    std::string path;
    // Cancel or a missing file returns false without a message.
    if (!PVT_bFileDialog(false, folder, path) || !bFileExists(path)) {
        return false;
    }
    uint16_t u2IOResult = 0;
    if (!PVT_bLoadFile(path, "In bEditor_FileOpenSameDir - going to applyoptions now.",
                       u2IOResult)) {
        ShowMessageDialog(this, "IO Error", saIOResult(u2IOResult));
        return false;
    }
    return true;
}

bool TfrmEditor::bEditor_FileRevert() {
    // An unnamed document or a missing file does nothing. Changes are discarded only on an
    // explicit yes (1).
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
    // The readability check comes first, so an unreadable file leaves the document as it is. Only
    // a failure inside PVT_bReadInto empties it.
    if (!bCanReadFile(QazVare->saFileName, u2IOResult) ||
        !PVT_bReadInto(QazVare->saFileName, u2IOResult)) {
        ShowMessageDialog(this, "IO Error", saIOResult(u2IOResult));
        return false;
    }
    QazVare->FileChanged(false);
    return true;
}

bool TfrmEditor::Editor_Save() {
    return QazVare->saFileName.empty() ? bEditor_FileSaveAs() : bEditor_FileSave();
}

bool TfrmEditor::bEditor_FileSave() {
    uint16_t u2IOResult = 0;
    if (!bSaveFile(QazVare->saFileName, SE->TextView(), 10, 1, u2IOResult, false)) {
        ShowMessageDialog(this, "Unable to save file.",
                          "IOError: " + saIOResult(u2IOResult) + "\r\n" +
                              "Error saving: " + QazVare->saFileName);
        return false;
    }
    // Both the editor's and the document's modified flags are cleared, and the caption follows the
    // saved name.
    SE->Modified(false);
    QazVare->FileChanged(false);
    SetCaptions(saBareFileName(QazVare->saFileName));
    return true;
}

bool TfrmEditor::bEditor_FileSaveAs() {
    std::string path;
    if (!PVT_bFileDialog(true, QazVare->saFileName, path)) {
        return false;
    }
    // An existing target needs an explicit yes. The name is taken over before saving, so it stays
    // even when the save then fails.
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
    // bAsked only picks the debug text for overwriting versus a new file.
    Debug(bAsked ? "In bEditor_FileSaveAs - (overwrote) going to applyoptions now."
                 : "In bEditor_FileSaveAs - (saved) going to applyoptions now.");
    ApplyOptions();
    return true;
}

void TfrmEditor::Editor_DocInfo() {
    // The yes/no dialog serves as a message box with No hidden. It shows the file name and the
    // editor's text length.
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
    // The configuration file opens as an ordinary document after the save question. When it is
    // missing, only the path that would be used is shown.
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
        ShowMessageDialog(this, "IO Error", saIOResult(u2IOResult));
    }
}
