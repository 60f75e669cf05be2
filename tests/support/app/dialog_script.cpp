#include "tests/support/app/dialog_script.h"

#include "app/dialogs/frmyesno.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A real file dialog takes the activation from the main window while it runs, and the window
// gets it back only after the command has gone on. When the main window is active, a modal
// window does the same here.
void HoldTheActivation() {
    QWidget* active = QApplication::activeWindow();
    if (!active) {
        return;
    }
    QDialog dlg(active);
    QTimer::singleShot(0, &dlg, [&dlg] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.accept();
    });
    dlg.exec();
}

} // namespace

DialogScript::DialogScript() {
    DialogHooks().yesNo = [this](TfrmYesNo& dlg) {
        Seen.push_back({saFromQs(dlg.windowTitle()), saFromQs(dlg.Label1->text()),
                        !dlg.bbtnYes->isHidden(), !dlg.bbtnNo->isHidden(),
                        saFromQs(dlg.bbtnYes->text()), saFromQs(dlg.bbtnNo->text())});
        if (YesNoAnswers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << Seen.back().saCaption << " / "
                          << Seen.back().saText;
            return -1;
        }
        const int32_t r = YesNoAnswers.front();
        YesNoAnswers.pop_front();
        return r;
    };
    DialogHooks().plainMessage = [this](const std::string& s) { PlainMessages.push_back(s); };
    DialogHooks().fileDialog = [this](TFileDialogRequest& req) {
        FileRequests.push_back(req);
        HoldTheActivation();
        if (FileAnswers.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return false;
        }
        const std::optional<std::string> a = FileAnswers.front();
        FileAnswers.pop_front();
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
    DialogHooks() = TDialogHooks{};
}
