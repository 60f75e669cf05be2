// The main window's life: creation, Editor_Init, layout, the right-edge spin box, the editor
// events it handles itself, and the exit sequence.
#include "app/window/frmeditor.h"

#include "app/dialogs/frmyesno.h"
#include "app/editing/search_replace.h"
#include "app/window/form_layout.h"
#include "app/window/toolbar_icons.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"
#include "settings/messages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

TQXEditorOptions* EditorOptions = nullptr;

TfrmEditor::TfrmEditor(const std::vector<std::string>& P_ARGS) {
    setObjectName("frmEditor");
    setWindowTitle("Vesko Text Editor");
    setWindowIcon(MainIcon());
    resize(631, 571);
    pnlClient = new QWidget(this);
    pnlClient->setObjectName("pnlClient");
    setCentralWidget(pnlClient);
    pnlClient->installEventFilter(this);
    PVT_BuildMenus();
    PVT_BuildPopupMenu();
    PVT_BuildToolBar();
    PVT_BuildStatusLabels();
    sedtRightEdge->raise();
    PVT_BuildEditors();
    PVT_BindShortcuts();
    FormCreate(P_ARGS);
}

TfrmEditor::~TfrmEditor() {
    SetSettingsMessageSink({});
    delete EditorOptions;
    EditorOptions = nullptr;
}

void TfrmEditor::FormCreate(const std::vector<std::string>& P_ARGS) {
    move(200, 200);
    Editor_Init();
    if (!P_ARGS.empty()) {
        PVT_OpenCommandLineFile(P_ARGS.front());
    }
    SE->setFocus();
    PVT_bReady = true;
    // The next paint shows the finished document, whatever was painted while it loaded.
    SE->viewport()->update();
}

void TfrmEditor::Editor_Init() {
    QazVare = std::make_unique<TQazVare>();
    QazVare->OnFileChangedWritten = [this](bool b) { PVT_SetFileChangedControls(b); };
    for (VareEditor* se : LanguageEditors) {
        se->hide();
        se->ClearAll();
    }
    lblKeyPressValue->clear();
    lblKeyValue->clear();
    SE = SEANY;
    SECO->ClearAll();
    SearchReplace = new TSearchReplace(*this);
    PVT_WireSearch();
    bInUpdateSelection = false;

    delete EditorOptions;
    EditorOptions = new TQXEditorOptions();
    QazVare->saCurrentLang = EditorOptions->saDefaultLang;
    QazVare->FileChanged(false);
    SE->ClearAll();
    bMacroRecording = false;
    frmCalc = nullptr;
    frmHelp = nullptr;
    frmAbout = nullptr;
    frmUpdates = nullptr;

    const std::pair<QAction*, const char*> suffixes[] = {
        {mnuFile_New, " (Cntl+N)"},      {mnuFile_Open, " (Cntl+O)"},
        {mnuFile_Save, " (Cntl+S)"},     {mnuFile_Print, " (Cntl+P)"},
        {mnuFile_Exit, " (Alt+F4)"},     {mnuVare_Undo, " (Cntl-Z)"},
        {mnuVare_Redo, " (Cntl-R)"},     {mnuVare_Cut, " (Cntl-X)"},
        {mnuVare_Copy, " (Cntl-C)"},     {mnuVare_Paste, " (Cntl-V)"},
        {mnuVare_UpCase, " (Cntl-U)"},   {mnuVare_LoCase, " (Cntl-L)"},
        {mnuVare_Find, " (Cntl-F)"},     {mnuVare_FindPrevious, " (Shift+F3)"},
        {mnuVare_FindNext, " (F3)"},     {mnuVare_Replace, " (Cntl+H)"},
        {mnuVare_GotoLine, " (Cntl+G)"}, {mnuVare_InsertFile, " (Cntl+I)"},
        {mnuRun_Compile, " (Shift+F9)"}, {mnuRun_Run, " (F9)"},
        {mnuRun_Browser, " (Cntl+B)"},
    };
    for (const auto& [action, suffix] : suffixes) {
        action->setText(action->text() + QString::fromLatin1(suffix));
    }

    // Messages of the settings loader become boxes owned by this window.
    SetSettingsMessageSink([](const TQXSettingsMessage& m) {
        auto* owner = static_cast<QWidget*>(m.lpOwner);
        if (m.bPlainBox) {
            ShowMessage(owner, m.saText);
        } else {
            ShowMessageDialog(owner, m.saCaption, m.saText);
        }
    });
    PVT_LoadSettings();
}

void TfrmEditor::PVT_WireSearch() {
    TSearchReplace* sr = SearchReplace;
    const auto bind = [this](QAction* a, QKeyCombination key, auto handler) {
        connect(a, &QAction::triggered, this, handler);
        if (key != QKeyCombination()) {
            connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, handler);
        }
    };
    bind(mnuVare_Find, Qt::CTRL | Qt::Key_F, [sr] { sr->Editor_Find(false); });
    bind(tbFind, {}, [sr] { sr->Editor_Find(false); });
    bind(mnuVare_FindNext, QKeyCombination(Qt::Key_F3), [sr] { sr->FindNext(); });
    bind(mnuVare_FindPrevious, Qt::SHIFT | Qt::Key_F3, [sr] { sr->FindPrevious(); });
    bind(mnuVare_Replace, Qt::CTRL | Qt::Key_H, [sr] { sr->Editor_Replace(); });
    bind(tbCompilerWindowToggle, {}, [sr] { sr->tbCompilerWindowToggleClick(); });
}

void TfrmEditor::ShowMain() {
    // Without a window manager a maximised window would keep its design size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    // Without a window manager nobody activates the window: keys typed would still reach the
    // editor, but no shortcut of the window would fire.
    activateWindow();
}

void TfrmEditor::FormResize() {
    const TFormLayout r = FormLayout(pnlClient->width(), pnlClient->height(), SECO->isVisible());
    SE->setGeometry(r.rSE);
    SE->show();
    SECO->setGeometry(r.rSECO);
}

bool TfrmEditor::bEditor_Shutdown() {
    if (!QazVare || !bEditor_FileNew()) {
        return false;
    }
    delete EditorOptions;
    EditorOptions = nullptr;
    for (QWidget** w : {&frmCalc, &frmHelp, &frmAbout, &frmUpdates}) {
        delete *w;
        *w = nullptr;
    }
    QazVare.reset();
    return true;
}

void TfrmEditor::closeEvent(QCloseEvent* e) {
    // FormCloseQuery: the close box and Alt+F4 run the exit sequence; a refusal keeps the window.
    if (PVT_bClosingAccepted || bEditor_Shutdown()) {
        PVT_bClosingAccepted = true;
        e->accept();
        // The program ends with the main window, whatever other windows are open.
        QCoreApplication::exit(0);
    } else {
        e->ignore();
    }
}

void TfrmEditor::sedtRightEdgeChange() {
    if (!EditorOptions) {
        return;
    }
    EditorOptions->RightEdge = sedtRightEdge->value();
    SE->RightEdge(EditorOptions->RightEdge);
}

void TfrmEditor::SEChange() {
    if (QazVare) {
        QazVare->FileChanged(true);
    }
}

void TfrmEditor::SEDropFiles(int32_t P_IX, int32_t P_IY) {
    lblMouseValue->setText(QString::number(P_IX) + "," + QString::number(P_IY));
}

bool TfrmEditor::bEditor_Undo() {
    SE->undo();
    return true;
}

void TfrmEditor::SetCaptions(const std::string& P_SA) {
    setWindowTitle(qsFromBytes(P_SA));
    SetApplicationTitle(P_SA);
}

void TfrmEditor::Debug(const std::string& P_SATEXT) {
    if (QazVare && QazVare->bDebug) {
        ShowMessageDialog(this, "Information", P_SATEXT);
    }
}

void TfrmEditor::PVT_SetFileChangedControls(bool P_B) {
    mnuFile_Save->setEnabled(P_B);
    tbSave->setEnabled(P_B);
}

bool TfrmEditor::eventFilter(QObject* P_OBJ, QEvent* P_EV) {
    if (P_OBJ == pnlClient && P_EV->type() == QEvent::Resize) {
        FormResize();
    } else if (P_EV->type() == QEvent::Paint && PVT_bReady && !PVT_bPaintedSignalled && SE &&
               P_OBJ == SE->viewport()) {
        // Once this paint is done and the event queue is empty, the document is on screen.
        PVT_bPaintedSignalled = true;
        QTimer::singleShot(0, this, [this] { emit DocumentPainted(); });
    }
    return QMainWindow::eventFilter(P_OBJ, P_EV);
}
