// The options dialog's frame: opening and closing the working copy, the page control, the
// language filter and the three buttons.
#include "app/options/frmoptions.h"

#include "app/dialogs/frmyesno.h"
#include "app/options/panels/option_panel.h"
#include "app/window/frmeditor.h"
#include "settings/config_path.h"
#include "settings/editor_options.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

// Points at the open dialog's PVT_TempOptions. The constructor clears it, bOptions_Init sets it
// and bOptions_Shutdown clears it again.
TQXEditorOptions* TempOptions = nullptr;

namespace {
// Makes a button with no parent; the layout it is added to later makes it a child of the dialog.
QPushButton* Button(const char* P_SANAME, const char* P_SATEXT, const char* P_SAHINT) {
    auto* b = new QPushButton(P_SATEXT);
    b->setObjectName(P_SANAME);
    b->setToolTip(P_SAHINT);
    return b;
}
} // namespace

TfrmOptions::TfrmOptions(QWidget* P_OWNER) : QDialog(P_OWNER) {
    setObjectName("frmOptions");
    setWindowTitle("Options");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Clearing the pointer makes the first bOptions_Init create this dialog's own working copy
    // instead of reusing another dialog's.
    TempOptions = nullptr;

    Notebook1 = new QTabWidget;
    Notebook1->setObjectName("Notebook1");
    pageFileExt = PVT_MakeFileExtPage();
    pageLanguage = PVT_MakeLanguagePage();
    pageEditor = PVT_MakeEditorPage();
    pageSyntax = PVT_MakeSyntaxPage();
    Notebook1->addTab(pageFileExt, "File Extentions");
    Notebook1->addTab(pageLanguage, "Languages");
    Notebook1->addTab(pageEditor, "Editor");
    Notebook1->addTab(pageSyntax, "Syntax");
    Panel = new TOptionPanel;
    Panel->setObjectName("Panel");
    Panel->setMinimumWidth(327);

    auto* top = new QHBoxLayout;
    top->addWidget(Notebook1, 1);
    top->addWidget(Panel, 1);

    lblLanguage = new QLabel("Language Filter for Settings");
    lblLanguage->setObjectName("lblLanguage");
    lblLanguage->setToolTip(
        "This selects WHICH Language you are viewing or editting settings for.");
    cboLanguage = new QComboBox;
    cboLanguage->setObjectName("cboLanguage");
    cboLanguage->setMinimumContentsLength(16);
    Options_btnSave = Button("Options_btnSave", "&Save", "Save Configuration to Disk");
    Options_btnApply = Button("Options_btnApply", "&Ok",
                              "Apply changes to Editor, but do NOT save settings to disk.");
    Options_btnCancel =
        Button("Options_btnCancel", "&Cancel", "close this window without changing anything.");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblLanguage);
    bottom->addWidget(cboLanguage);
    bottom->addStretch(1);
    bottom->addWidget(Options_btnSave);
    bottom->addWidget(Options_btnApply);
    bottom->addWidget(Options_btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    resize(720, 480);

    // Each slot is wrapped in a lambda that drops the signal's arguments, such as the new tab or
    // combo index.
    connect(Notebook1, &QTabWidget::currentChanged, this, [this] { Notebook1PageChanged(); });
    connect(cboLanguage, &QComboBox::currentIndexChanged, this, [this] { cboLanguageChange(); });
    connect(Options_btnSave, &QPushButton::clicked, this, [this] { Options_btnSaveClick(); });
    connect(Options_btnApply, &QPushButton::clicked, this, [this] { Options_btnApplyClick(); });
    connect(Options_btnCancel, &QPushButton::clicked, this, [this] { Options_btnCancelClick(); });
    // The language filter starts hidden; Notebook1PageChanged shows it only while the Syntax page
    // is current.
    lblLanguage->hide();
    cboLanguage->hide();
}

TfrmOptions::~TfrmOptions() {
    // Frees the working copy and clears the global pointer, so TempOptions does not point at freed
    // memory after this dialog.
    bOptions_Shutdown();
}

int32_t TfrmOptions::ShowModal() {
    exec();
    // iResult was reset to 0 by bOptions_Init on showing and becomes 1 only when Ok or a
    // successful Save copies settings into EditorOptions.
    return iResult;
}

void TfrmOptions::showEvent(QShowEvent* P_EVENT) {
    QDialog::showEvent(P_EVENT);
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Only a show made by the program, as exec makes, recopies the settings and refills the pages,
    // so edits survive a restore.
    if (!P_EVENT->spontaneous() && !bOptions_Init()) {
        PVT_Message("ERROR: 201008131415 - TfrmOptions.FormShow call to "
                    "TfrmOptions.bOptions_Init failed");
    }
}

void TfrmOptions::PVT_Message(const std::string& P_SA) {
    ShowMessage(this, P_SA);
}

std::string TfrmOptions::PVT_saActivePage() const {
    return saFromQs(Notebook1->tabText(Notebook1->currentIndex()));
}

// Resets the panel state and makes the working copy when there is none. It then copies the
// settings in use into the copy and, only if that succeeds, fills every page. It returns false
// when EditorOptions is null or the copy fails, and the pages are then left unfilled.
bool TfrmOptions::bOptions_Init() {
    iResult = 0;
    HidePanels();
    saPanelPage.clear();
    saPanelNode.clear();
    i8PanelNodeSelIndex = -1;
    TempSyntax = nullptr;
    bMakeNewSyntaxTree = true;
    // The syntax tree stays disabled until the Editor or Syntax page is entered.
    Syntax_Tree->setEnabled(false);
    if (!TempOptions) {
        PVT_TempOptions = std::make_unique<TQXEditorOptions>();
        TempOptions = PVT_TempOptions.get();
    }
    // When EditorOptions is null, the copy is not attempted and ok is false.
    const bool ok = EditorOptions && TempOptions->bCopyEditorOptionsFrom(this, *EditorOptions);
    if (!ok) {
        PVT_Message("ERROR: 201008131417 - tfrmoptions.bOptions_Init failed");
    }
    if (bDebug) {
        PVT_Message(std::string("DEBUG: bOptions_Init\r\nbOk: ") + (ok ? "TRUE" : "FALSE") +
                    "\r\nEditorOptions.ExtXDL.ListCount: " +
                    std::to_string(EditorOptions ? EditorOptions->ExtXDL.iItems : 0) +
                    "\r\ntempOptions.ExtXDL.ListCount: " +
                    std::to_string(TempOptions->ExtXDL.iItems) + "\r\n");
    }
    if (ok) {
        InitAllPages();
    }
    return ok;
}

bool TfrmOptions::bOptions_Shutdown() {
    PVT_TempOptions.reset();
    TempOptions = nullptr;
    return true;
}

// Runs on every tab change, and Ok and Save call it first. That way PanelPageLeave runs for the
// open panel before the working copy is copied or written. A panel page is entered again only on
// the Editor or Syntax page.
void TfrmOptions::Notebook1PageChanged() {
    const std::string page = PVT_saActivePage();
    lblLanguage->setVisible(page == "Syntax");
    cboLanguage->setVisible(page == "Syntax");
    PanelPageLeave();
    if (page != "Editor" && page != "Syntax") {
        return;
    }
    Syntax_Tree->setEnabled(true);
    // On the Syntax page with no language chosen in the filter, no panel page is entered.
    if (page == "Syntax" && cboLanguage->currentIndex() < 0) {
        return;
    }
    PanelPageEnter();
}

void TfrmOptions::cboLanguageChange() {
    // A different language needs a new syntax tree. If the Syntax page is showing, its panel is
    // left and entered again for the new language.
    bMakeNewSyntaxTree = true;
    InitSyntaxPage();
    if (PVT_saActivePage() == "Syntax") {
        Notebook1PageChanged();
    }
}

void TfrmOptions::Options_btnApplyClick() {
    Notebook1PageChanged();
    // Applies the working copy to the settings in use without writing the file. close() then ends
    // exec, so ShowModal returns 1.
    EditorOptions->bCopyEditorOptionsFrom(this, *TempOptions);
    iResult = 1;
    close();
}

void TfrmOptions::Options_btnCancelClick() {
    iResult = 0;
    // Leaves EditorOptions untouched; the working copy lasts until the destructor's
    // bOptions_Shutdown.
    close();
}

// Writes the file first and copies into the settings in use only after the write succeeded, so a
// failed write changes nothing in memory. Unlike Ok, Save leaves the dialog open.
void TfrmOptions::Options_btnSaveClick() {
    const std::string path = saConfigFilePath();
    if (bDebug) {
        PVT_Message("Plan on saving configuration to:" + path);
    }
    Notebook1PageChanged();
    // A first save may find no configuration folder yet; a folder that cannot be made shows as
    // the writer's own failure.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    bool ok = TempOptions->bSaveEditorOptionsToFile(this, path);
    if (!ok) {
        PVT_Message("Unable to save configuration to: " + path);
        return;
    }
    ok = EditorOptions->bCopyEditorOptionsFrom(this, *TempOptions);
    if (!ok) {
        PVT_Message("Trouble copying temporary settings in memory to editor.");
        return;
    }
    // Reaching this point means both the write and the copy succeeded.
    iResult = 1;
    PVT_Message("Your settings saved successfully to: " + path);
}
