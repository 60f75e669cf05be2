/*
 * Asks for a line number in a small modal dialog and moves the current editor's caret to that
 * line. The dialog filters its own edit box, so Enter and Esc set iResult and close the dialog as
 * the box receives them. ShowModal resets iResult, then lets a registered gotoLine hook supply the
 * number or runs the dialog. Editor_GotoLine hands the number to GotoLine, which ignores 0 and
 * lines out of range.
 */
#include "app/editing/goto_line.h"

#include "app/dialogs/dialog_hooks.h"
#include "app/window/frmeditor.h"
#include "foundation/strings.h"
#include "platform/editor/vare_editor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

TfrmGotoLine::TfrmGotoLine(QWidget* P_OWNER) : QDialog(P_OWNER) {
    setObjectName("frmGotoLine");
    setWindowTitle("Goto Line...");
    // No system menu and no close box: Enter or Esc end the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(209, 72);
    Label1 = new QLabel("Enter line number and press enter.", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 8, 88, 33);
    Label1->setWordWrap(true);
    Vare1 = new QLineEdit(this);
    Vare1->setObjectName("Vare1");
    Vare1->setGeometry(104, 8, 91, Vare1->sizeHint().height());
    Label2 = new QLabel("ESC key cancels.", this);
    Label2->setObjectName("Label2");
    Label2->move(8, 48);
    Label2->adjustSize();
    Vare1->installEventFilter(this);
    Vare1->setFocus();
}

int32_t TfrmGotoLine::ShowModal() {
    FormShow();
    // When a hook is registered, it supplies the number and the dialog is never shown.
    if (DialogHooks().gotoLine) {
        iResult = DialogHooks().gotoLine(*this);
        return iResult;
    }
    exec();
    return iResult;
}

void TfrmGotoLine::FormShow() {
    iResult = 0;
}

void TfrmGotoLine::FormKeyPress(int P_IKEY) {
    if (P_IKEY == Qt::Key_Escape) {
        iResult = 0;
        close();
    } else if (P_IKEY == Qt::Key_Return || P_IKEY == Qt::Key_Enter) {
        iResult = i4Val(Vare1->text().toStdString());
        close();
    }
}

bool TfrmGotoLine::eventFilter(QObject* P_OBJ, QEvent* P_EV) {
    if (P_OBJ == Vare1 && P_EV->type() == QEvent::KeyPress) {
        FormKeyPress(static_cast<QKeyEvent*>(P_EV)->key());
    }
    return QDialog::eventFilter(P_OBJ, P_EV);
}

void Editor_GotoLine(TfrmEditor& P_FRM) {
    TfrmGotoLine dlg(&P_FRM);
    GotoLine(*P_FRM.SE, dlg.ShowModal(), 0);
}

void GotoLine(VareEditor& P_SE, int64_t P_I8LINE, int64_t P_I8COLUMN) {
    if (P_I8LINE <= 0 || P_I8LINE > P_SE.LineCount() || P_SE.GetTextLen() == 0) {
        return;
    }
    const int64_t i8Start =
        P_SE.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, uint64_t(P_I8LINE - 1));
    P_SE.SelStart(i8Start + 1 + P_I8COLUMN);
}
