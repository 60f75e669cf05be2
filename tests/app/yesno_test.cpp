/*
 * Tests the yes/no dialog and the helpers built on it: AskYesNo, ShowMessageDialog, ShowWaitNotice
 * and ShowMessage. Most tests set up a DialogScript, which hands out its YesNoAnswers in order and
 * records each dialog's caption, text and button state in Seen; ShowMessage's text goes to
 * PlainMessages instead. The modal test runs the real TfrmYesNo and ends its loop from a
 * zero-delay timer that clicks a button or closes the window.
 */
#include "app/dialogs/frmyesno.h"
#include "tests/support/app/app_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// With caption and text both omitted, each defaults to "Save Changes?", and both buttons show with
// their mnemonic captions.
TEST(FrmYesNo, AQuestionWithoutCaptionOrTextReadsSaveChanges) {
    DialogScript script;
    script.YesNoAnswers = {1};
    EXPECT_EQ(AskYesNo(nullptr), 1);
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Save Changes?");
    EXPECT_EQ(script.Seen[0].saText, "Save Changes?");
    EXPECT_TRUE(script.Seen[0].bYesVisible);
    EXPECT_TRUE(script.Seen[0].bNoVisible);
    EXPECT_EQ(script.Seen[0].saYesCaption, "&Yes");
    EXPECT_EQ(script.Seen[0].saNoCaption, "&No");
}

// Answers are used in call order, so the first call gets 0 and the second -1. A caption given
// without text still falls back to the default text.
TEST(FrmYesNo, AskYesNoPassesCaptionTextAndEachAnswer) {
    DialogScript script;
    script.YesNoAnswers = {0, -1};
    EXPECT_EQ(AskYesNo(nullptr, std::string("Revert?"), std::string("Sure?")), 0);
    EXPECT_EQ(AskYesNo(nullptr, std::string("Revert?")), -1);
    EXPECT_EQ(script.Seen[0].saCaption, "Revert?");
    EXPECT_EQ(script.Seen[0].saText, "Sure?");
    EXPECT_EQ(script.Seen[1].saText, "Save Changes?");
}

// The message dialog uses the Yes button as its single button: No is hidden, and Yes reads "Ok"
// unless a caption such as "&Ok" is passed.
TEST(FrmYesNo, MessageDialogHasOneButtonCaptionedOkUnlessGiven) {
    DialogScript script;
    script.YesNoAnswers = {-1, -1};
    ShowMessageDialog(nullptr, "Information", "Hello");
    ShowMessageDialog(nullptr, "Compile", "Done", "&Ok");
    ASSERT_EQ(script.Seen.size(), 2u);
    EXPECT_EQ(script.Seen[0].saCaption, "Information");
    EXPECT_EQ(script.Seen[0].saText, "Hello");
    EXPECT_TRUE(script.Seen[0].bYesVisible);
    EXPECT_FALSE(script.Seen[0].bNoVisible);
    EXPECT_EQ(script.Seen[0].saYesCaption, "Ok");
    EXPECT_EQ(script.Seen[1].saYesCaption, "&Ok");
}

// The real modal loop: the buttons and the close box end it with their answers.
struct ModalCase {
    const char* what;
    int32_t expected;
};

class FrmYesNoModal : public ::testing::TestWithParam<ModalCase> {};

// Each case maps the way the dialog ends to ShowModal's value: 1 for Yes, 0 for No and -1 for the
// close box.
TEST_P(FrmYesNoModal, ShowModalReturnsTheAnswerNotTheModalResult) {
    TfrmYesNo dlg(nullptr);
    const std::string what = GetParam().what;
    // A zero-delay timer fires only once an event loop runs, which here is the dialog's own modal
    // loop, so the click lands on the open dialog.
    QTimer::singleShot(0, &dlg, [&] {
        if (what == "yes") {
            dlg.bbtnYes->click();
        } else if (what == "no") {
            dlg.bbtnNo->click();
        } else {
            dlg.close();
        }
    });
    EXPECT_EQ(dlg.ShowModal(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, FrmYesNoModal,
                         ::testing::Values(ModalCase{"yes", 1}, ModalCase{"no", 0},
                                           ModalCase{"close", -1}));

TEST(FrmYesNo, TheDialogHasItsDesignGeometry) {
    TfrmYesNo dlg(nullptr);
    EXPECT_EQ(dlg.size(), QSize(728, 162));
    EXPECT_EQ(dlg.bbtnYes->geometry(), QRect(28, 104, 128, 50));
    EXPECT_EQ(dlg.bbtnNo->geometry(), QRect(176, 104, 128, 50));
    EXPECT_EQ(dlg.Label1->geometry(), QRect(25, 9, 691, 87));
    EXPECT_TRUE(dlg.Label1->wordWrap());
    // iResult starts at -1, the same value a close without any button returns.
    EXPECT_EQ(dlg.iResult, -1);
}

TEST(FrmYesNo, WaitNoticeShowsWithoutButtonsAndWithoutBlocking) {
    DialogScript script; // a modal dialog here would fail the test
    auto notice = ShowWaitNotice(nullptr, "Compiling...", "Please wait");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->isModal());
    EXPECT_TRUE(notice->bbtnYes->isHidden());
    EXPECT_TRUE(notice->bbtnNo->isHidden());
    EXPECT_EQ(notice->windowTitle(), "Compiling...");
    EXPECT_EQ(notice->Label1->text(), "Please wait");
    // Seen stays empty, so the notice never went through the scripted question path.
    EXPECT_TRUE(script.Seen.empty());
}

// ShowMessage is recorded only in PlainMessages, apart from the yes/no questions in Seen.
TEST(PlainMessage, GoesToTheHookWithItsText) {
    DialogScript script;
    ShowMessage(nullptr, "Configuration file doesn't exist.");
    ASSERT_EQ(script.PlainMessages.size(), 1u);
    EXPECT_EQ(script.PlainMessages[0], "Configuration file doesn't exist.");
}

} // namespace
