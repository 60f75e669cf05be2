/*
 * Drives the main window and its find and replace dialogs as a user does: keys go to whatever
 * widget holds the focus and buttons are clicked with the mouse. Document sets up text and
 * selection and hands the focus back to the editor, and OpenFind and OpenReplace press the
 * shortcut and wait until the dialog is active. TypeFields needs a line edit to be focused, so it
 * must follow one of these. The dialogs are reached through FD and RD, which read them from the
 * window's search and replace object.
 */
#include "tests/app/editing/search_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

void SearchWindow::SetUp() {
    ShowActive(frm);
}

void SearchWindow::Document(const std::string& P_SA, int64_t P_I8START, int64_t P_I8END) {
    frm.SE->SetText(P_SA);
    frm.SE->SelStart(P_I8START);
    // An end of 0 sets the end to the start, which leaves only a caret.
    frm.SE->SelEnd(P_I8END ? P_I8END : P_I8START);
    FocusEditor();
}

void SearchWindow::WaitActive(QWidget& P_W) {
    // A dialog shares the activation of its owner, so Qt's own wait would not wait for it.
    ASSERT_TRUE(QTest::qWaitFor([&P_W] { return QApplication::activeWindow() == &P_W; }))
        << "active: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                         : "none");
}

void SearchWindow::FocusEditor() {
    // The window is activated and awaited first; the assertion then stops the test if the editor
    // did not get the focus.
    frm.activateWindow();
    WaitActive(frm);
    frm.SE->setFocus();
    ASSERT_TRUE(EditorHasFocus());
}

void SearchWindow::OpenFind() {
    Key(Qt::Key_F, Qt::ControlModifier);
    WaitActive(FD());
}

void SearchWindow::OpenReplace() {
    Key(Qt::Key_H, Qt::ControlModifier);
    WaitActive(RD());
}

void SearchWindow::FindNextKey() {
    Key(Qt::Key_F3);
}

void SearchWindow::FindPreviousKey() {
    Key(Qt::Key_F3, Qt::ShiftModifier);
}

void SearchWindow::TogglePane() {
    frm.tbCompilerWindowToggle->trigger();
}

void SearchWindow::Type(const std::string& P_SA) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The text is decoded from UTF-8 and sent one UTF-16 unit at a time; ASCII units go as
    // ordinary key clicks with their Latin-1 character.
    for (const QChar c : QString::fromUtf8(P_SA.data(), static_cast<qsizetype>(P_SA.size()))) {
        if (c.unicode() < 128) {
            QTest::keyClick(focus, c.toLatin1());
        } else {
            // A key of another layout: the event carries the character it types.
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), {});
        }
    }
}

void SearchWindow::Key(int P_IKEY, Qt::KeyboardModifiers P_MODS) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(P_IKEY), P_MODS);
}

void SearchWindow::TypeFields(const std::string& P_SAFIND, const char* P_SAREPLACE) {
    // Precondition: a line edit, such as a dialog's find field, holds the focus.
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    // Ctrl+A selects any text kept from an earlier opening, so the typed text replaces it.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(P_SAFIND);
    if (P_SAREPLACE) {
        // Tab must move from the find field to the replace field; the assertion stops typing into
        // the wrong field.
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), RD().edtReplace);
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(P_SAREPLACE);
    }
}

void SearchWindow::Click(QAbstractButton* P_BUTTON) {
    // A hidden button cannot be clicked by a user, so the test fails instead of clicking it.
    ASSERT_TRUE(P_BUTTON->isVisible());
    QTest::mouseClick(P_BUTTON, Qt::LeftButton);
}

void SearchWindow::ReplaceAllTyped(const std::string& P_SAFIND, const char* P_SAREPLACE,
                                   bool P_BUP) {
    TypeFields(P_SAFIND, P_SAREPLACE);
    if (P_BUP) {
        Click(RD().rbUp);
    }
    Click(RD().btnReplaceAll);
}
