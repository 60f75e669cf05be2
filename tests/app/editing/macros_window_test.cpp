// Keystroke macros through the window: the record button, Ctrl+Shift+R and Shift+F5 on the
// focused editor; the button's picture and the document read back.
#include "app/editing/macros.h"
#include "app/window/frmeditor.h"
#include "platform/editor/macro_recorder.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>
#include <string>

namespace {

// Picture reads the toolbar button's "ImageIndex" property, which the tests compare with the macro
// picture values.
class Macros : public WindowTest {
protected:
    int Picture() const { return frm.tbStopRecord->property("ImageIndex").toInt(); }
};

TEST_F(Macros, ButtonRecordsAndStopsThenShiftF5ReplaysAsOneUndoStep) {
    ShowActive(frm);
    EXPECT_EQ(Picture(), giMacroStoppedPicture);
    frm.tbStopRecord->trigger();
    EXPECT_EQ(Picture(), giMacroRecordingPicture);
    EXPECT_TRUE(frm.Macros->bMacroRecording);
    TypeText(frm, "ab");
    frm.tbStopRecord->trigger();
    EXPECT_EQ(Picture(), giMacroStoppedPicture);
    // Shift+F5 while stopped replays the recorded "ab" at the caret, giving "abab"; the single
    // undo below removes the whole replay.
    PressKey(frm, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(frm.SE->Text(), "abab");
    EXPECT_EQ(Picture(), giMacroStoppedPicture);
    EXPECT_FALSE(frm.Macros->bMacroRecording);
    frm.SE->undo();
    EXPECT_EQ(frm.SE->Text(), "ab");
}

// Each step presses its key, checks the picture and the recorder state, then types its text; "X"
// is typed while paused, so the macro holds only "a" and "b".
TEST_F(Macros, KeysRecordPauseResumeAndStop) {
    struct Step {
        int key;
        Qt::KeyboardModifiers mods;
        const char* typed;
        int picture;
        TMacroState state;
    };
    const Step steps[] = {
        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, "a", 10, TMacroState::msRecording},
        {Qt::Key_F5, Qt::ShiftModifier, "X", 20, TMacroState::msPaused},
        {Qt::Key_F5, Qt::ShiftModifier, "b", 10, TMacroState::msRecording},
        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, "", 20, TMacroState::msStopped},
    };
    ShowActive(frm);
    for (const Step& s : steps) {
        PressKey(frm, s.key, s.mods);
        EXPECT_EQ(Picture(), s.picture) << s.typed;
        EXPECT_EQ(frm.Macros->RecorderOf(frm.SE).State(), s.state) << s.typed;
        TypeText(frm, s.typed);
    }
    // The document is cleared so the replay has to produce "ab" on its own.
    frm.SE->SetText("");
    PressKey(frm, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(frm.SE->Text(), "ab");
}

// ApplyOptions with a new file name puts a different editor in frm.SE while the first one is still
// recording.
TEST_F(Macros, TheButtonStopsARecordingLeftInAnotherEditor) {
    ShowActive(frm);
    VareEditor* first = frm.SE;
    frm.tbStopRecord->trigger();
    frm.QazVare->saFileName = scratch.File("later.cpp");
    frm.ApplyOptions();
    ASSERT_NE(frm.SE, first);
    // With the recording in the first editor, this press stops that recording instead of starting
    // one; the next press starts recording in the current editor.
    frm.tbStopRecord->trigger();
    EXPECT_EQ(frm.Macros->RecorderOf(first).State(), TMacroState::msStopped);
    EXPECT_EQ(Picture(), giMacroStoppedPicture);
    frm.tbStopRecord->trigger();
    EXPECT_EQ(frm.Macros->RecorderOf(frm.SE).State(), TMacroState::msRecording);
    EXPECT_EQ(Picture(), giMacroRecordingPicture);
}

// Shift+F5 during a recording pauses it; the button press then gives one message and changes
// neither the state, the picture nor bMacroRecording.
TEST_F(Macros, RecordingRefusedWhilePausedLeavesFlagAndPicture) {
    ShowActive(frm);
    frm.tbStopRecord->trigger();
    PressKey(frm, Qt::Key_F5, Qt::ShiftModifier);
    ASSERT_EQ(frm.Macros->RecorderOf(frm.SE).State(), TMacroState::msPaused);
    frm.tbStopRecord->trigger();
    EXPECT_EQ(script.PlainMessages.size(), 1u);
    EXPECT_EQ(frm.Macros->RecorderOf(frm.SE).State(), TMacroState::msPaused);
    EXPECT_EQ(Picture(), giMacroStoppedPicture);
    EXPECT_FALSE(frm.Macros->bMacroRecording);
}

} // namespace
