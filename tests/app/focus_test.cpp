// The keyboard focus follows the current editor: whatever command changes the editor that
// shows the document, the user's next keystrokes land in that editor, and in no hidden one.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each case names a sequence of user commands and the editor that must show the document after it;
// the test body then checks focus, typing and saving the same way for every case.
struct FocusCase {
    // This name also names the instantiated test through the lambda at the end of the suite, so it
    // must be unique and use only letters, digits and underscores.
    const char* name;
    // Brings the shown, active window to the state under test through the user's commands.
    std::function<void(TfrmEditor&, DialogScript&, const Scratch&)> steps;
    const char* editor; // the editor that must show the document afterwards
};

// WindowTest supplies the frm, script and scratch that the test body passes to each case's steps.
class FocusFollowsTheEditor : public WindowTest, public ::testing::WithParamInterface<FocusCase> {};

// The path is appended to the script's file answers, not assigned, so any answer queued earlier is
// used first; Ctrl+O then opens the Open dialog that receives it.
void OpenByKeyboard(TfrmEditor& P_FRM, DialogScript& P_SCRIPT, const std::string& P_SAPATH) {
    P_SCRIPT.FileAnswers.push_back(P_SAPATH);
    PressKey(P_FRM, Qt::Key_O, Qt::ControlModifier);
}

TEST_P(FocusFollowsTheEditor, TypingLandsInTheEditorThatShowsTheDocument) {
    // The window must be shown and active before the steps run, so that their key presses and
    // typing reach it.
    ShowActive(frm);
    GetParam().steps(frm, script, scratch);
    // Whatever dialogs ran, the window is the user's again.
    ShowActive(frm);
    // A fatal check here stops the test before typing, since typing into the wrong editor would
    // make the checks that follow meaningless.
    ASSERT_EQ(frm.SE->objectName().toStdString(), GetParam().editor);
    EXPECT_TRUE(EditorHasFocus());

    const std::string before = frm.SE->Text();
    TypeText(frm, "typed");
    EXPECT_NE(frm.SE->Text().find("typed"), std::string::npos) << frm.SE->Text();
    // The text must grow by exactly the five characters of "typed", so a lost or doubled keystroke
    // fails; after TypingThenSaveAsPython, for example, 6 bytes become 11.
    EXPECT_EQ(frm.SE->Text().size(), before.size() + 5);
    // Hidden editors must stay hidden and empty, so a keystroke that reached a hidden one shows up
    // as text.
    for (VareEditor* se : frm.LanguageEditors) {
        if (se != frm.SE) {
            EXPECT_TRUE(se->isHidden()) << se->objectName().toStdString();
            EXPECT_EQ(se->Text(), "") << se->objectName().toStdString();
        }
    }
    EXPECT_TRUE(frm.QazVare->FileChanged());
    // And Save writes what the user sees.
    if (!frm.QazVare->saFileName.empty()) {
        PressKey(frm, Qt::Key_S, Qt::ControlModifier);
        // The file must hold exactly the editor's text, and the saved document no longer counts as
        // changed.
        EXPECT_EQ(saReadRaw(frm.QazVare->saFileName), frm.SE->Text());
        EXPECT_FALSE(frm.QazVare->FileChanged());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FocusFollowsTheEditor,
    ::testing::Values(FocusCase{"TypingThenSaveAsPython",
                                [](TfrmEditor& frm, DialogScript& script, const Scratch& scratch) {
                                    TypeText(frm, "first ");
                                    script.FileAnswers = {scratch.File("a.py")};
                                    PressKey(frm, Qt::Key_S, Qt::ControlModifier);
                                    // An ASSERT inside the lambda returns only from the lambda,
                                    // and the test body still runs after it.
                                    ASSERT_EQ(saReadRaw(scratch.File("a.py")), "first ");
                                },
                                "SEPY"},
                      FocusCase{"OpenCppThenNew",
                                [](TfrmEditor& frm, DialogScript& script, const Scratch& scratch) {
                                    OpenByKeyboard(frm, script, scratch.Write("b.cpp", "int b;\n"));
                                    // The C++ file moves the document into SECPP, so the New that
                                    // follows must move it back to SEANY.
                                    ASSERT_EQ(frm.SE, frm.SECPP);
                                    PressKey(frm, Qt::Key_N, Qt::ControlModifier);
                                },
                                "SEANY"},
                      FocusCase{"OpenCpp",
                                [](TfrmEditor& frm, DialogScript& script, const Scratch& scratch) {
                                    OpenByKeyboard(frm, script, scratch.Write("b.cpp", "int b;\n"));
                                },
                                "SECPP"},
                      FocusCase{"OpenFromSameFolder",
                                [](TfrmEditor& frm, DialogScript& script, const Scratch& scratch) {
                                    OpenByKeyboard(frm, script, scratch.Write("b.cpp", "int b;\n"));
                                    // Assignment replaces any answers still queued, so this dialog
                                    // gets c.py.
                                    script.FileAnswers = {scratch.Write("c.py", "c = 1\n")};
                                    frm.mnuFile_OpenSameDir->trigger();
                                },
                                "SEPY"},
                      FocusCase{"FailedLoadReset",
                                [](TfrmEditor& frm, DialogScript& script, const Scratch& scratch) {
                                    OpenByKeyboard(frm, script, scratch.Write("b.cpp", "int b;\n"));
                                    // Opens as a C++ file, but reading fails after the text was
                                    // replaced.
                                    const std::string broken = scratch.File("broken.cpp");
                                    // The link keeps a .cpp name, which picks the C++ editor,
                                    // while its target, the process's own memory file, cannot be
                                    // read from its start.
                                    ASSERT_TRUE(QFile::link("/proc/self/mem",
                                                            QString::fromStdString(broken)));
                                    script.YesNoAnswers = {-1};
                                    OpenByKeyboard(frm, script, broken);
                                    // The failed load leaves the document without a name, and the
                                    // case expects it back in the plain editor.
                                    ASSERT_EQ(frm.QazVare->saFileName, "");
                                },
                                "SEANY"},
                      FocusCase{"OpenConfigFile",
                                [](TfrmEditor& frm, DialogScript& script, const Scratch& scratch) {
                                    OpenByKeyboard(frm, script, scratch.Write("b.cpp", "int b;\n"));
                                    QDir().mkpath(QString::fromStdString(scratch.File("config")));
                                    scratch.Write("config/dideduravir.cfg",
                                                  "global.TabWidth=4\r\n");
                                    // The configuration file written just above opens through the
                                    // Tools menu and is expected in the plain editor SEANY.
                                    frm.mnuTool_OpenConfig->trigger();
                                },
                                "SEANY"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
