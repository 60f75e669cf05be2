// The composition of the main window: menus, popup menu, toolbar, right-edge spin box, status
// labels and editors. Commands that later parts of the program fill in are connected to nothing.
#include "app/window/frmeditor.h"
#include "app/window/toolbar_icons.h"
#include "features/documents/language_choice.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/highlighters.h"

#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolBar>

namespace {

QAction* AddItem(QMenu* P_MENU, const char* P_SANAME, const char* P_SACAPTION,
                 const char* P_SAHINT = nullptr) {
    QAction* a = P_MENU->addAction(QString::fromLatin1(P_SACAPTION));
    a->setObjectName(QString::fromLatin1(P_SANAME));
    if (P_SAHINT) {
        a->setToolTip(QString::fromLatin1(P_SAHINT));
        a->setStatusTip(QString::fromLatin1(P_SAHINT));
    }
    return a;
}

QMenu* AddMenu(QMenuBar* P_BAR, const char* P_SANAME, const char* P_SACAPTION) {
    QMenu* m = P_BAR->addMenu(QString::fromLatin1(P_SACAPTION));
    m->setObjectName(QString::fromLatin1(P_SANAME));
    m->menuAction()->setObjectName(QString::fromLatin1(P_SANAME));
    return m;
}

} // namespace

void TfrmEditor::PVT_BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("mnuMain");

    mnuFile = AddMenu(bar, "mnuFile", "&File");
    mnuFile_New = AddItem(mnuFile, "mnuFile_New", "&New");
    mnuFile_Open = AddItem(mnuFile, "mnuFile_Open", "&Open");
    mnuFile_OpenSameDir = AddItem(mnuFile, "mnuFile_OpenSameDir", "Open from same &folder...");
    mnuFile->addSeparator();
    mnuFile_Revert = AddItem(mnuFile, "mnuFile_Revert", "&Revert");
    mnuFile->addSeparator();
    mnuFile_Save = AddItem(mnuFile, "mnuFile_Save", "&Save");
    mnuFile_SaveAs = AddItem(mnuFile, "mnuFile_SaveAs", "Save &As...");
    mnuFile->addSeparator();
    mnuFile_Print = AddItem(mnuFile, "mnuFile_Print", "&Print...");
    mnuFile->addSeparator();
    mnuFile_DocInfo = AddItem(mnuFile, "mnuFile_DocInfo", "&Document Info");
    mnuFile->addSeparator();
    mnuFile_Exit = AddItem(mnuFile, "mnuFile_Exit", "Exit");

    mnuVare = AddMenu(bar, "mnuVare", "&Vare");
    mnuVare_Undo = AddItem(mnuVare, "mnuVare_Undo", "Undo");
    mnuVare_Redo = AddItem(mnuVare, "mnuVare_Redo", "Redo");
    mnuVare_Cut = AddItem(mnuVare, "mnuVare_Cut", "&Cut", "CNTL + X");
    mnuVare_Copy = AddItem(mnuVare, "mnuVare_Copy", "&Copy", "CNTL + C");
    mnuVare_Paste = AddItem(mnuVare, "mnuVare_Paste", "&Paste", "CNTL + V");
    mnuVare_SelectAll = AddItem(mnuVare, "mnuVare_SelectAll", "Select &All");
    mnuVare_UpCase = AddItem(mnuVare, "mnuVare_UpCase", "Change to &Uppercase");
    mnuVare_LoCase = AddItem(mnuVare, "mnuVare_LoCase", "Change to &Lowercase");
    mnuVare_ProperCase = AddItem(mnuVare, "mnuVare_ProperCase", "&Proper Case");
    mnuVare_Find = AddItem(mnuVare, "mnuVare_Find", "&Find...");
    mnuVare_FindPrevious =
        AddItem(mnuVare, "mnuVare_FindPrevious", "Find &Previous...", "SHIFT + F3");
    mnuVare_FindNext = AddItem(mnuVare, "mnuVare_FindNext", "Find &Next...", "F3");
    mnuVare_Replace = AddItem(mnuVare, "mnuVare_Replace", "R&eplace", "CNTL + H");
    mnuVare_GotoLine = AddItem(mnuVare, "mnuVare_GotoLine", "&Go to line number...");
    mnuVare_InsertFile = AddItem(mnuVare, "mnuVare_InsertFile", "&Insert File");

    mnuTools = AddMenu(bar, "mnuTools", "&Tools");
    mnuTools_Macros = mnuTools->addMenu("&Macros");
    mnuTools_Macros->setObjectName("mnuTools_Macros");
    mnuTools_Macros->menuAction()->setObjectName("mnuTools_Macros");
    mnuTools_Macros->addAction("&Begin Recording...");
    for (int i = 1; i <= 10; ++i) {
        const QString n = QString::number(i);
        mnuTools_Macros->addAction("Macro " + n.left(n.size() - 1) + "&" + n.right(1));
    }
    mnuTools_Macros->menuAction()->setVisible(false);
    mnuTools_Beautify = mnuTools->addMenu("&Beautify...");
    mnuTools_Beautify->setObjectName("mnuTools_Beautify");
    mnuTools_Beautify->menuAction()->setObjectName("mnuTools_Beautify");
    for (const char* s : {"SQL", "XML/HTML", "C", "C++", "PHP"}) {
        mnuTools_Beautify->addAction(QString::fromLatin1(s));
    }
    mnuTools_Beautify->menuAction()->setVisible(false);
    mnuTools_Calculator = AddItem(mnuTools, "mnuTools_Calculator", "Calculator");
    mnuTool_OpenConfig = AddItem(mnuTools, "mnuTool_OpenConfig", "Open &Config File Directly");
    mnuTools_Options = AddItem(mnuTools, "mnuTools_Options", "&Options...");

    mnuRun = AddMenu(bar, "mnuRun", "&Run");
    mnuRun_Compile = AddItem(mnuRun, "mnuRun_Compile", "&Compile");
    mnuRun_Run = AddItem(mnuRun, "mnuRun_Run", "&Run");
    mnuRun_Browser = AddItem(mnuRun, "mnuRun_Browser", "Open In &Browser");
    mnuRun_User1 = AddItem(mnuRun, "mnuRun_User1", "User 1");
    mnuRun_User2 = AddItem(mnuRun, "mnuRun_User2", "User 2");
    mnuRun_User3 = AddItem(mnuRun, "mnuRun_User3", "User 3");
    mnuRun_User4 = AddItem(mnuRun, "mnuRun_User4", "User 4");
    mnuRun_User5 = AddItem(mnuRun, "mnuRun_User5", "User 5");

    mnuHelp = AddMenu(bar, "mnuHelp", "&Help");
    mnuHelp_About = AddItem(mnuHelp, "mnuHelp_About", "&About...");
    mnuHelp_Status = AddItem(mnuHelp, "mnuHelp_Status", "&Status");
    mnuHelp_Update = AddItem(mnuHelp, "mnuHelp_Update", "&Updates...");
    mnuHelp->addSeparator();
    mnuHelp_Feedback = AddItem(mnuHelp, "mnuHelp_Feedback", "Send us &feedback...");
    mnuHelp_BugReport = AddItem(mnuHelp, "mnuHelp_BugReport", "Submit a &Bug Report...");
    mnuHelp->addSeparator();
    mnuHelp_Help = AddItem(mnuHelp, "mnuHelp_Help", "Online &Help ...");

    connect(mnuFile_New, &QAction::triggered, this, [this] { bEditor_FileNew(); });
    connect(mnuFile_Open, &QAction::triggered, this, [this] { Editor_Open(); });
    connect(mnuFile_OpenSameDir, &QAction::triggered, this, [this] { bEditor_FileOpenSameDir(); });
    connect(mnuFile_Revert, &QAction::triggered, this, [this] { bEditor_FileRevert(); });
    connect(mnuFile_Save, &QAction::triggered, this, [this] { Editor_Save(); });
    connect(mnuFile_SaveAs, &QAction::triggered, this, [this] { bEditor_FileSaveAs(); });
    connect(mnuFile_Print, &QAction::triggered, this, [this] { bEditor_Print(); });
    connect(mnuFile_DocInfo, &QAction::triggered, this, [this] { Editor_DocInfo(); });
    connect(mnuFile_Exit, &QAction::triggered, this, [this] {
        if (bEditor_Shutdown()) {
            PVT_bClosingAccepted = true;
            close();
        }
    });
    connect(mnuVare_Undo, &QAction::triggered, this, [this] { bEditor_Undo(); });
    connect(mnuVare_Redo, &QAction::triggered, this, [this] { SE->redo(); });
    connect(mnuVare_Cut, &QAction::triggered, this, [this] { SE->cut(); });
    connect(mnuVare_Copy, &QAction::triggered, this, [this] { SE->copy(); });
    connect(mnuVare_Paste, &QAction::triggered, this, [this] { SE->paste(); });
    connect(mnuVare_SelectAll, &QAction::triggered, this, [this] { SE->selectAll(); });
    connect(mnuTool_OpenConfig, &QAction::triggered, this, [this] { mnuTool_OpenConfigClick(); });
    connect(mnuTools_Calculator, &QAction::triggered, this, [this] { mnuTools_CalculatorClick(); });
}

void TfrmEditor::PVT_BuildPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    mnuPop_Cut = AddItem(PopupMenu1, "mnuPop_Cut", "Cut");
    mnuPop_Copy = AddItem(PopupMenu1, "mnuPop_Copy", "Copy");
    mnuPop_Paste = AddItem(PopupMenu1, "mnuPop_Paste", "Paste");
    mnuPop_SelectAll = AddItem(PopupMenu1, "mnuPop_SelectAll", "Select All");
    mnuPop_Uppercase = AddItem(PopupMenu1, "mnuPop_Uppercase", "Change to Uppercase");
    mnuPop_Lowercase = AddItem(PopupMenu1, "mnuPop_Lowercase", "Change to Lowercase");
    mnuPop_ProperCase = AddItem(PopupMenu1, "mnuPop_ProperCase", "Proper Case");
    PopupMenu1->addSeparator();
    mnuPop_Convert = PopupMenu1->addMenu("Convert...");
    mnuPop_Convert->setObjectName("mnuPop_Convert");
    mnuPop_Convert->addAction("Hex to Integer");
    mnuPop_Convert->addAction("Integer to Hex");
    mnuPop_Convert->addAction("Integer to Binary")->setVisible(false);
    mnuPop_Convert->addAction("Binary to Integer")->setVisible(false);
    mnuPop_Convert->addAction("Color (Hex)");
    mnuPop_Convert->addAction("Color (RGB)");
    PopupMenu1->addSeparator();
    mnuPop_GotoLine = AddItem(PopupMenu1, "mnuPop_GotoLine", "Go to line number");

    connect(mnuPop_Cut, &QAction::triggered, this, [this] { SE->cut(); });
    connect(mnuPop_Copy, &QAction::triggered, this, [this] { SE->copy(); });
    connect(mnuPop_Paste, &QAction::triggered, this, [this] { SE->paste(); });
    connect(mnuPop_SelectAll, &QAction::triggered, this, [this] { SE->selectAll(); });
}

void TfrmEditor::PVT_BuildToolBar() {
    ToolBar1 = new QToolBar(pnlClient);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setGeometry(0, 0, 500, 24);
    ToolBar1->setStyleSheet("QToolBar { background: transparent; border: none; spacing: 0px; }"
                            "QToolButton { padding: 1px; }");
    struct TButton {
        QAction** lp;
        const char* name;
        const char* hint;
        const char* theme;
        const char* fallback;
    };
    const TButton buttons[] = {
        {&tbNew, "tbNew", "New", "document-new", "N"},
        {&tbOpen, "tbOpen", "Open", "document-open", "O"},
        {&tbSave, "tbSave", "Save", "document-save", "S"},
        {&tbSaveAs, "tbSaveAs", "Save As", "document-save-as", "A"},
        {&tbCut, "tbCut", "Cut", "edit-cut", "X"},
        {&tbCopy, "tbCopy", "Copy", "edit-copy", "C"},
        {&tbPaste, "tbPaste", "Paste", "edit-paste", "V"},
        {&tbFind, "tbFind", "Find", "edit-find", "F"},
        {&tbUndo, "tbUndo", "Undo", "edit-undo", "\u21b6"},
        {&tbRedo, "tbRedo", "Redo", "edit-redo", "\u21b7"},
        {&tbStopRecord, "tbStopRecord",
         "Click this button to start/stop macro recording. \r\nShift+Ctrl+R: Start Recording  "
         "\r\nShift+F5: Replay your recording.\r\nNote: Recording Column Editting is not "
         "supported at this time.",
         "media-record", "\u25cf"},
        {&tbCompile, "tbCompile", "Compile", "run-build", "\u2699"},
        {&tbRun, "tbRun", "Run", "media-playback-start", "\u25b6"},
        {&tbBrowser, "tbBrowser", "Browser", "internet-web-browser", "W"},
        {&tbUser1, "tbUser1", "User 1 Command", "", "1"},
        {&tbUser2, "tbUser2", "User 2 Command", "", "2"},
        {&tbUser3, "tbUser3", "User 3 Command", "", "3"},
        {&tbUser4, "tbUser4", "User 4 Command", "", "4"},
        {&tbUser5, "tbUser5", "User 5 Command", "", "5"},
        {&tbCompilerWindowToggle, "tbCompilerWindowToggle", "Toggle Compiler Output Pane",
         "utilities-terminal", "\u25a4"},
    };
    for (const TButton& b : buttons) {
        QAction* a = ToolBar1->addAction(ThemeIcon(b.theme, QString::fromUtf8(b.fallback)),
                                         QString::fromLatin1(b.hint));
        a->setObjectName(QString::fromLatin1(b.name));
        a->setToolTip(QString::fromLatin1(b.hint));
        *b.lp = a;
    }
    connect(tbNew, &QAction::triggered, this, [this] { bEditor_FileNew(); });
    connect(tbOpen, &QAction::triggered, this, [this] { Editor_Open(); });
    connect(tbSave, &QAction::triggered, this, [this] { Editor_Save(); });
    connect(tbSaveAs, &QAction::triggered, this, [this] { bEditor_FileSaveAs(); });
    connect(tbCut, &QAction::triggered, this, [this] { SE->cut(); });
    connect(tbCopy, &QAction::triggered, this, [this] { SE->copy(); });
    connect(tbPaste, &QAction::triggered, this, [this] { SE->paste(); });
    connect(tbUndo, &QAction::triggered, this, [this] { bEditor_Undo(); });
    connect(tbRedo, &QAction::triggered, this, [this] { SE->redo(); });

    sedtRightEdge = new QSpinBox(pnlClient);
    sedtRightEdge->setObjectName("sedtRightEdge");
    sedtRightEdge->setRange(0, 9999);
    sedtRightEdge->setGeometry(504, 0, 51, 24);
    sedtRightEdge->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    connect(sedtRightEdge, &QSpinBox::valueChanged, this, [this] { sedtRightEdgeChange(); });
}

void TfrmEditor::PVT_BuildStatusLabels() {
    struct TStatus {
        const char* caption;
        int captionLeft;
        QLabel** value;
        const char* valueName;
        int valueLeft;
        int top;
    };
    // Each caption is right-aligned against its value label.
    const TStatus items[] = {
        {"SelLen:", 544, &lblsellenvalue, "lblsellenvalue", 609, 0},
        {"Shift State:", 684, &lblShiftStateValue, "lblShiftStateValue", 752, 0},
        {"Selection Mode:", 865, &lblselectionmodevalue, "lblselectionmodevalue", 977, 0},
        {"ColStartXY:", 1058, &lblcolmodestartxyvalue, "lblcolmodestartxyvalue", 1153, 0},
        {"Mouse:", 1264, &lblMouseValue, "lblMouseValue", 1345, 0},
        {"Key:", 1425, &lblKeyValue, "lblKeyValue", 1481, 0},
        {"SelStart:", 544, &lblSelStartValue, "lblSelStartValue", 608, 16},
        {"SelEnd:", 684, &lblSelEndValue, "lblSelEndValue", 752, 16},
        {"Selection Available:", 825, &lblselavailvalue, "lblselavailvalue", 977, 16},
        {"Col Mode On:", 1052, &lblcolumnmodevalue, "lblcolumnmodevalue", 1153, 16},
        {"ColEndXY:", 1251, &lblcolmodeendxyvalue, "lblcolmodeendxyvalue", 1345, 16},
        {"KeyPress:", 1401, &lblKeyPressValue, "lblKeyPressValue", 1481, 16},
    };
    QFont small = font();
    small.setPixelSize(11);
    for (const TStatus& s : items) {
        auto* caption = new QLabel(QString::fromLatin1(s.caption), pnlClient);
        caption->setFont(small);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(s.captionLeft, s.top, s.valueLeft - s.captionLeft - 4, 16);
        auto* value = new QLabel(pnlClient);
        value->setObjectName(QString::fromLatin1(s.valueName));
        value->setFont(small);
        value->setGeometry(s.valueLeft, s.top, 72, 16);
        *s.value = value;
    }
}

void TfrmEditor::PVT_OnLoadProgress(int64_t P_I8DONE, int64_t P_I8TOTAL) {
    if (!PVT_LoadBar) {
        // Over the status labels, which say nothing useful while a document loads.
        PVT_LoadBar = new QProgressBar(pnlClient);
        PVT_LoadBar->setRange(0, 1000);
        PVT_LoadBar->setGeometry(560, 4, 400, 22);
        PVT_LoadBar->setFormat("Loading %p%");
    }
    const bool bDone = P_I8DONE >= P_I8TOTAL || P_I8TOTAL <= 0;
    PVT_LoadBar->setValue(bDone ? 1000 : static_cast<int>(P_I8DONE * 1000 / P_I8TOTAL));
    PVT_LoadBar->setVisible(!bDone);
    PVT_LoadBar->raise();
}

void TfrmEditor::PVT_BuildEditors() {
    VareEditor** order[16] = {&SEPAS, &SEFPC, &SECPP, &SEJAVA, &SEPERL, &SEHTML, &SEXML, &SELFM,
                              &SESH,  &SECSS, &SEPHP, &SETEX,  &SESQL,  &SEPY,   &SEBAS, &SEANY};
    const char* names[16] = {"SEPAS", "SEFPC", "SECPP", "SEJAVA", "SEPERL", "SEHTML",
                             "SEXML", "SELFM", "SESH",  "SECSS",  "SEPHP",  "SETEX",
                             "SESQL", "SEPY",  "SEBAS", "SEANY"};
    for (int i = 0; i < 16; ++i) {
        auto* se = new VareEditor(pnlClient);
        se->setObjectName(QString::fromLatin1(names[i]));
        se->hide();
        *order[i] = se;
        LanguageEditors[static_cast<size_t>(i)] = se;
        if (i != giAnyEditor) {
            InstallHighlighter(*se, std::string(gsaDedicatedLanguages[static_cast<size_t>(i)]));
        }
        PVT_WireEditor(se);
    }
    SECO = new VareEditor(pnlClient);
    SECO->setObjectName("SECO");
    SECO->hide();
    SECO->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab order: the language editors in the design's order with SECO second.
    QWidget::setTabOrder(SEANY, SECO);
    QWidget* prev = SECO;
    for (VareEditor* se : LanguageEditors) {
        if (se != SEANY) {
            QWidget::setTabOrder(prev, se);
            prev = se;
        }
    }
}

void TfrmEditor::PVT_WireEditor(VareEditor* P_SE) {
    P_SE->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(P_SE, &QWidget::customContextMenuRequested, this,
            [this, P_SE](const QPoint& pt) { PopupMenu1->exec(P_SE->mapToGlobal(pt)); });
    connect(P_SE, &VareEditor::Change, this, &TfrmEditor::SEChange);
    connect(P_SE, &VareEditor::LoadProgress, this, &TfrmEditor::PVT_OnLoadProgress);
    connect(P_SE, &VareEditor::DropFiles, this,
            [this](int32_t x, int32_t y, const QStringList&) { SEDropFiles(x, y); });
    P_SE->viewport()->installEventFilter(this);
}

void TfrmEditor::PVT_BindShortcuts() {
    // The captions carry the shortcut texts themselves, so the keys are bound apart from the
    // menu items (an item's own shortcut would be shown a second time beside its caption).
    const std::pair<QKeySequence, QAction*> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), mnuFile_New},
        {QKeySequence(Qt::CTRL | Qt::Key_O), mnuFile_Open},
        {QKeySequence(Qt::CTRL | Qt::Key_S), mnuFile_Save},
        {QKeySequence(Qt::CTRL | Qt::Key_P), mnuFile_Print},
        {QKeySequence(Qt::CTRL | Qt::Key_R), mnuVare_Redo},
    };
    for (const auto& [seq, action] : keys) {
        auto* sc = new QShortcut(seq, this);
        QAction* a = action;
        connect(sc, &QShortcut::activated, a, [a] {
            if (a->isEnabled()) {
                a->trigger();
            }
        });
    }
}
