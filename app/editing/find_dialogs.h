#pragma once
// The find dialog ("Find...") and the replace dialog: non-modal windows that keep their texts
// and options for as long as the main window lives and call the window's handlers on each press.
#include <QDialog>
#include <string>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The options of a find or replace dialog as the handlers read and change them.
struct TFindOptions {
    bool bDown = true;
    bool bMatchCase = false;
    bool bWholeWord = false;
    bool bEntireScope = false; // "Search entire file": consumed by the next search
    bool bReplaceAll = false;  // the replace dialog's last press was "Replace all"
};

class TFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFindDialog(QWidget* P_OWNER);

    // The find text as the document's bytes. Text put in here comes back byte for byte as long
    // as the user does not edit it; what the user types is taken as UTF-8, as the editor does.
    std::string FindText() const { return PVT_saFind; }
    void FindText(const std::string& P_SA);

    TFindOptions Options() const;
    // Shows P_OPT in the dialog's controls.
    void Options(const TFindOptions& P_OPT);

    // Shows the dialog without waiting (Execute): it stays open until closed.
    void Execute();

    QLineEdit* edtFind = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QCheckBox* chkWholeWord = nullptr;
    QCheckBox* chkEntireScope = nullptr;
    QRadioButton* rbUp = nullptr;
    QRadioButton* rbDown = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnCancel = nullptr;

signals:
    // The find button ("Find more") was pressed.
    void Find();

protected:
    // The text fields and the box of buttons, for the replace dialog to add its own.
    QFormLayout* PVT_Fields = nullptr;
    QWidget* PVT_Buttons = nullptr;
    bool PVT_bReplaceAll = false;

private:
    std::string PVT_saFind;
};

class TReplaceDialog : public TFindDialog {
    Q_OBJECT
public:
    explicit TReplaceDialog(QWidget* P_OWNER);

    std::string ReplaceText() const { return PVT_saReplace; }
    void ReplaceText(const std::string& P_SA);

    QLineEdit* edtReplace = nullptr;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnReplaceAll = nullptr;

signals:
    // "Replace" or "Replace all" was pressed; the options' bReplaceAll tells which.
    void Replace();

private:
    std::string PVT_saReplace;
};
