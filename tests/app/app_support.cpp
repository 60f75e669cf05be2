/*
 * Replaces the application's modal dialogs with test doubles and supplies helpers for scratch
 * files, file reading and keyboard input to the main window. DialogScript's constructor swaps the
 * yes/no, plain-message and file-dialog hooks for lambdas. Each lambda records what its dialog
 * showed and pops the next queued answer. Its destructor checks that every queued answer was used,
 * then resets the hooks to a default TDialogHooks. Scratch points XDG_CONFIG_HOME into its
 * temporary folder while it lives and puts the old value back afterwards. TypeText and PressKey
 * call ShowActive first, so the keys reach the focus widget of an active window.
 */
#include "app_support.h"

#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A real file dialog takes the activation from the main window while it runs, and the window
// gets it back only after the command has gone on. When the main window is active, a modal
// window does the same here.
void HoldTheActivation() {
    // With no active window there is nothing to take the activation from, so the call returns at
    // once.
    QWidget* active = QApplication::activeWindow();
    if (!active) {
        return;
    }
    QDialog dlg(active);
    // The zero-delay timer runs inside exec()'s event loop and waits until the dialog is really
    // active before accepting it. The activation therefore moves away from the main window and
    // back, as it would with a real dialog.
    QTimer::singleShot(0, &dlg, [&dlg] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.accept();
    });
    dlg.exec();
}

} // namespace

DialogScript::DialogScript() {
    DialogHooks().yesNo = [this](TfrmYesNo& dlg) {
        // The record is made before any answer is chosen, so a test can check the caption, text
        // and buttons even of a dialog it did not expect.
        Seen.push_back({saFromQs(dlg.windowTitle()), saFromQs(dlg.Label1->text()),
                        !dlg.bbtnYes->isHidden(), !dlg.bbtnNo->isHidden(),
                        saFromQs(dlg.bbtnYes->text()), saFromQs(dlg.bbtnNo->text())});
        if (YesNoAnswers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << Seen.back().saCaption << " / "
                          << Seen.back().saText;
            // An unexpected dialog gets -1, the same value the tests queue for a question that was
            // closed.
            return -1;
        }
        const int32_t r = YesNoAnswers.front();
        YesNoAnswers.pop_front();
        return r;
    };
    DialogHooks().plainMessage = [this](const std::string& s) { PlainMessages.push_back(s); };
    DialogHooks().fileDialog = [this](TFileDialogRequest& req) {
        // The request is copied before it is answered, so tests can inspect its bSave, saFileName
        // and saFilter as the window filled them in.
        FileRequests.push_back(req);
        HoldTheActivation();
        if (FileAnswers.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return false;
        }
        const std::optional<std::string> a = FileAnswers.front();
        FileAnswers.pop_front();
        // A queued nullopt stands for a cancelled dialog: the hook returns false and saChosen is
        // left as it was.
        if (!a) {
            return false;
        }
        req.saChosen = *a;
        return true;
    };
}

DialogScript::~DialogScript() {
    EXPECT_TRUE(YesNoAnswers.empty()) << "a scripted answer was not asked for";
    EXPECT_TRUE(FileAnswers.empty()) << "a scripted file answer was not asked for";
    // Resetting to a default TDialogHooks drops the lambdas that capture this, which would
    // otherwise point at a destroyed object.
    DialogHooks() = TDialogHooks{};
}

Scratch::Scratch() : PVT_OldConfigHome(qgetenv("XDG_CONFIG_HOME")) {
    // The old value was read in the initialiser list before this line overwrites it. For a
    // temporary folder /tmp/x, the configuration home becomes /tmp/x/config.
    qputenv("XDG_CONFIG_HOME", PVT_Dir.path().toLocal8Bit() + "/config");
}

Scratch::~Scratch() {
    qputenv("XDG_CONFIG_HOME", PVT_OldConfigHome);
}

std::string Scratch::File(const std::string& P_SANAME) const {
    return PVT_Dir.path().toStdString() + "/" + P_SANAME;
}

std::string Scratch::Write(const std::string& P_SANAME, const std::string& P_SADATA) const {
    const std::string path = File(P_SANAME);
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when the path is returned. Binary mode writes line breaks exactly as given.
    std::ofstream(path, std::ios::binary) << P_SADATA;
    return path;
}

std::string saReadFile(const std::string& P_SAPATH) {
    std::ifstream in(P_SAPATH, std::ios::binary);
    std::ostringstream ss;
    // Streaming the whole buffer copies every byte, NULs included. A file that cannot be opened
    // yields an empty string.
    ss << in.rdbuf();
    return ss.str();
}

std::string saCurrentEditorName(const TfrmEditor& P_FRM) {
    return P_FRM.SE->objectName().toStdString();
}

void ShowActive(TfrmEditor& P_FRM) {
    if (!P_FRM.isVisible()) {
        P_FRM.show();
    }
    // Activation is requested only when it is missing. ASSERT_TRUE returns from this helper alone,
    // so the caller goes on after a timed-out wait, with the failure recorded.
    if (!P_FRM.isActiveWindow()) {
        P_FRM.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&P_FRM));
    }
}

void TypeText(TfrmEditor& P_FRM, const std::string& P_SA) {
    ShowActive(P_FRM);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    // fromLatin1 maps each byte to one character, so every byte of P_SA becomes exactly one key
    // click.
    QTest::keyClicks(focus, QString::fromLatin1(P_SA.data(), static_cast<qsizetype>(P_SA.size())));
}

void PressKey(TfrmEditor& P_FRM, int P_IKEY, Qt::KeyboardModifiers P_MODIFIERS) {
    ShowActive(P_FRM);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    QTest::keyClick(focus, static_cast<Qt::Key>(P_IKEY), P_MODIFIERS);
}
