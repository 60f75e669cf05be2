/*
 * Gives WindowTest its commands: opening a file through the scripted file dialog, finding and
 * running window actions by object name, and reporting where the keyboard focus is.
 */
#include "tests/support/app/window_fixture.h"

#include "platform/editor/vare_editor.h"

#include <QAction>
#include <QApplication>

void WindowTest::Open(const std::string& P_SAPATH) {
    // The answer is queued before the command runs, because the file dialog hook takes it from the
    // front of the queue.
    script.FileAnswers.push_back(P_SAPATH);
    frm.Editor_Open();
}

QAction* WindowTest::Item(const std::string& P_SANAME) const {
    return frm.findChild<QAction*>(QString::fromStdString(P_SANAME));
}

void WindowTest::Trigger(const std::string& P_SANAME) {
    QAction* a = Item(P_SANAME);
    ASSERT_NE(a, nullptr) << P_SANAME;
    a->trigger();
}

::testing::AssertionResult WindowTest::EditorHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == frm.SE) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the focus is on "
           << (focus ? focus->metaObject()->className() + std::string(" ") +
                           focus->objectName().toStdString()
                     : std::string("no widget"))
           << ", not on the current editor " << frm.SE->objectName().toStdString();
}
