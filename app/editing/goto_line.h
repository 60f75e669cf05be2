// Go to line number: the dialog that asks for the number and the caret move.
#pragma once
#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class TfrmEditor;
class VareEditor;

class TfrmGotoLine : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGotoLine(QWidget* P_OWNER);

    QLabel* Label1;
    QLineEdit* Vare1;
    QLabel* Label2;
    int32_t iResult = 0; // the line number asked for, 0 for none

    // Shows the dialog modally and returns iResult.
    int32_t ShowModal();
    void FormShow();
    // Sees every key before the edit box: Enter takes the number, Esc cancels.
    void FormKeyPress(int P_IKEY);

protected:
    bool eventFilter(QObject* P_OBJ, QEvent* P_EV) override;
};

// Asks for a line number and goes there.
void Editor_GotoLine(TfrmEditor& P_FRM);
// Puts the caret P_I8COLUMN bytes after the start of line P_I8LINE (1-based), whatever line
// breaks the document has; a line that does not exist leaves the caret where it is.
void GotoLine(VareEditor& P_SE, int64_t P_I8LINE, int64_t P_I8COLUMN);
