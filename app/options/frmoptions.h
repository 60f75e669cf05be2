// The options dialog: edits a working copy of the settings on four pages; "&Ok" copies it into
// the settings in use, "&Save" writes it to the configuration file and copies it, "&Cancel"
// drops it.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TOptionPanel;
class TQXEditorOptions;
class TQXLangOptions;

// The working copy while a dialog exists; null otherwise. The dialog owns it.
extern TQXEditorOptions* TempOptions;

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget* P_OWNER);
    ~TfrmOptions() override;

    // Shows the dialog modally; returns iResult.
    int32_t ShowModal();

    bool bOptions_Init();
    bool bOptions_Shutdown();
    void InitAllPages();
    void InitFileExtPage();
    void UpdateFileExtPage();
    void InitLanguagePage();
    void UpdateLanguagePage();
    void InitSyntaxPage();
    void HidePanels();
    void PanelPageEnter();
    void PanelPageLeave();
    void Notebook1PageChanged();
    void cboLanguageChange();
    void FileExt_cboLanguageSelect();
    void FileExt_btnAddClick();
    void FileExt_btnDeleteClick();
    void Language_cboDefaultHighlightChange();
    void Language_btnAddClick();
    void Language_btnDeleteClick();
    void Options_btnSaveClick();
    void Options_btnApplyClick();
    void Options_btnCancelClick();

    bool bDebug = false;
    // 1: settings were copied into EditorOptions.
    int32_t iResult = 0;
    std::string saPanelPage;
    std::string saPanelNode;
    int64_t i8PanelNodeSelIndex = -1;
    TQXLangOptions* TempSyntax = nullptr;
    bool bMakeNewSyntaxTree = true;

    QTabWidget* Notebook1;
    QWidget *pageFileExt, *pageLanguage, *pageEditor, *pageSyntax;
    QLabel* lblLanguage;
    QComboBox* cboLanguage;
    QPushButton *Options_btnSave, *Options_btnApply, *Options_btnCancel;
    QComboBox* FileExt_cboLanguage;
    QListWidget* FileExt_Listbox;
    QLineEdit* vareNewExt;
    QPushButton *FileExt_btnAdd, *FileExt_btnDelete;
    QComboBox* Language_cboDefaultHighlight;
    QListWidget* Language_List;
    QLineEdit *Language_vareNew, *Language_vareNewDesc;
    QPushButton *Language_btnAdd, *Language_btnDelete;
    QTreeWidget *Editor_Tree, *Syntax_Tree;
    QLabel* Syntax_lblHelp;
    TOptionPanel* Panel;

protected:
    void showEvent(QShowEvent* P_EVENT) override;

private:
    QWidget* PVT_MakeFileExtPage();
    QWidget* PVT_MakeLanguagePage();
    QWidget* PVT_MakeEditorPage();
    QWidget* PVT_MakeSyntaxPage();
    void PVT_ListExtensions();
    void PVT_BuildSyntaxTree(const std::string& P_SANAME);
    void PVT_Message(const std::string& P_SA);
    std::string PVT_saActivePage() const;

    std::unique_ptr<TQXEditorOptions> PVT_TempOptions;
};
