// The main window's life: creation, Editor_Init, captions and the exit sequence.
#include "app/window/frmeditor.h"

#include "app/calc/frmcalc.h"
#include "app/dialogs/frmyesno.h"
#include "app/editing/macros.h"
#include "app/editing/search_replace.h"
#include "app/recovery/recovery.h"
#include "app/tools/tools.h"
#include "app/window/toolbar_icons.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"
#include "settings/messages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QThread>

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
    PVT_WireTools();
    Macros = std::make_unique<TMacros>(*this);
    Recovery = std::make_unique<TRecovery>(*this);
    Commands.Bind(*this);
    PVT_StartSelectionTracking();
    FormCreate(P_ARGS);
}

TfrmEditor::~TfrmEditor() {
    PVT_StopSelectionTracking();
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
    Recovery->OfferLeftJournals();
    SE->setFocus();
    PVT_bReady = true;
    // The next paint shows the finished document, whatever was painted while it loaded.
    SE->viewport()->update();
}

void TfrmEditor::Editor_Init() {
    QazVare = std::make_unique<TQazVare>();
    QazVare->OnFileChangedWritten = [this](bool b) { Commands.SetEnabled(TCommand::FileSave, b); };
    for (VareEditor* se : LanguageEditors) {
        se->hide();
        se->ClearAll();
    }
    lblKeyPressValue->clear();
    lblKeyValue->clear();
    ColumnModeOff();
    SE = SEANY;
    SECO->ClearAll();
    SearchReplace = new TSearchReplace(*this);
    // A find or replace moves the selection without a key or mouse event of the editor.
    SearchReplace->OnSelectionMoved = [this] { UpdateSelection(false); };

    delete EditorOptions;
    EditorOptions = new TQXEditorOptions();
    QazVare->saCurrentLang = EditorOptions->saDefaultLang;
    QazVare->FileChanged(false);
    SE->ClearAll();
    Commands.AppendSuffixes();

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

bool TfrmEditor::bEditor_Shutdown() {
    if (!QazVare || !bEditor_FileNew()) {
        return false;
    }
    delete EditorOptions;
    EditorOptions = nullptr;
    delete frmCalc;
    frmCalc = nullptr;
    QazVare.reset();
    return true;
}

void TfrmEditor::mnuTools_CalculatorClick() {
    // Created on first use and kept, so its position survives; every showing resets it.
    if (!frmCalc) {
        frmCalc = new TfrmCalc(this);
    }
    frmCalc->show();
    frmCalc->raise();
    frmCalc->activateWindow();
}

void TfrmEditor::mnuFile_ExitClick() {
    if (bEditor_Shutdown()) {
        PVT_bClosingAccepted = true;
        close();
    }
}

void TfrmEditor::closeEvent(QCloseEvent* e) {
    // FormCloseQuery: the close box and Alt+F4 run the exit sequence; a refusal keeps the window.
    if (PVT_bClosingAccepted || bEditor_Shutdown()) {
        PVT_bClosingAccepted = true;
        e->accept();
        // The program ends with the main window, whatever other windows are open. Without a
        // running event loop there is nothing to end, and exit() would make every later loop,
        // such as a modal dialog's, return at once.
        if (QThread::currentThread()->loopLevel() > 0) {
            QCoreApplication::exit(0);
        }
    } else {
        e->ignore();
    }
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
