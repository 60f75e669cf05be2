// The macro recorder's states, its notifications and its replay, typed into a real editor.
#include "platform/editor/macro_recorder.h"
#include "platform/editor/vare_editor.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using S = TMacroState;

// The recorder is bound to the fixture's own editor when it is built, and the counters record
// every StateChange signal and every Error message it emits.
class Recorder : public ::testing::Test {
protected:
    VareEditor se;
    TMacroRecorder r{&se};
    int iNotified = 0;
    std::vector<std::string> aErrors;

    void SetUp() override {
        QObject::connect(&r, &TMacroRecorder::StateChange, [this] { ++iNotified; });
        QObject::connect(&r, &TMacroRecorder::Error,
                         [this](const std::string& s) { aErrors.push_back(s); });
    }
    // Sends each Latin-1 character as a real key click, so the recorder sees the same key events
    // as typing.
    void Type(const char* P_SA) { QTest::keyClicks(&se, QString::fromLatin1(P_SA)); }
};

// Each step runs one action and then checks the resulting state and how many StateChange signals
// that action alone emitted, measured as the difference from the count before it.
TEST_F(Recorder, EveryStepChangesStateAndNotifiesOnceOrNotAtAll) {
    struct Step {
        const char* name;
        std::function<void(TMacroRecorder&, VareEditor&)> Do;
        S eAfter;
        int iNotifications;
    };
    // Playback emits two notifications yet ends stopped, and refused calls such as recording twice
    // or playing while paused leave the state unchanged without notifying.
    const std::vector<Step> steps = {
        {"stop when stopped", [](auto& r, auto&) { r.Stop(); }, S::msStopped, 0},
        {"pause when stopped", [](auto& r, auto&) { r.Pause(); }, S::msStopped, 0},
        {"record", [](auto& r, auto& e) { EXPECT_TRUE(r.RecordMacro(&e)); }, S::msRecording, 1},
        {"record again", [](auto& r, auto& e) { EXPECT_FALSE(r.RecordMacro(&e)); }, S::msRecording,
         0},
        {"pause", [](auto& r, auto&) { r.Pause(); }, S::msPaused, 1},
        {"record while paused", [](auto& r, auto& e) { EXPECT_FALSE(r.RecordMacro(&e)); },
         S::msPaused, 0},
        {"play while paused", [](auto& r, auto&) { r.PlaybackMacro(); }, S::msPaused, 0},
        {"resume", [](auto& r, auto&) { r.Resume(); }, S::msRecording, 1},
        {"stop", [](auto& r, auto&) { r.Stop(); }, S::msStopped, 1},
        {"play", [](auto& r, auto&) { r.PlaybackMacro(); }, S::msStopped, 2},
        {"record, pause, stop",
         [](auto& r, auto& e) {
             r.RecordMacro(&e);
             r.Pause();
             r.Stop();
         },
         S::msStopped, 3},
    };
    for (const Step& s : steps) {
        const int iBefore = iNotified;
        s.Do(r, se);
        EXPECT_EQ(r.State(), s.eAfter) << s.name;
        EXPECT_EQ(iNotified - iBefore, s.iNotifications) << s.name;
    }
    // The two refusals are "record again" and "record while paused"; the stop and pause calls that
    // do nothing report no error.
    EXPECT_EQ(aErrors.size(), 2u) << "each refused RecordMacro says why";
}

// The recorder was built for se, so a different editor is refused with one error and no state
// change.
TEST_F(Recorder, RefusesAnotherEditor) {
    VareEditor other;
    EXPECT_FALSE(r.RecordMacro(&other));
    EXPECT_EQ(r.State(), S::msStopped);
    EXPECT_EQ(iNotified, 0);
    EXPECT_EQ(aErrors.size(), 1u);
}

// Only keys typed while recording count: "ab", Return, Left and "c". "XY" typed during the pause
// and "-" typed after Stop are not recorded.
TEST_F(Recorder, ReplaysWhatWasTypedOutsidePausesAsOneUndoStep) {
    ASSERT_TRUE(r.RecordMacro(&se));
    Type("ab");
    QTest::keyClick(&se, Qt::Key_Return);
    r.Pause();
    Type("XY");
    r.Resume();
    QTest::keyClick(&se, Qt::Key_Left);
    Type("c");
    r.Stop();
    Type("-");
    ASSERT_EQ(se.Text(), "ab\nXc-Y");
    se.SetText("12");
    // SelStart(3) puts the caret after "12". Replay then types "ab" and Return, giving "12ab\n",
    // Left moves back before the break, and "c" gives "12abc\n".
    se.SelStart(3);
    r.PlaybackMacro();
    EXPECT_EQ(se.Text(), "12abc\n");
    se.undo();
    EXPECT_EQ(se.Text(), "12") << "the replay is one undo step";
}

// After a second recording only "n" is replayed, so "old" is discarded.
TEST_F(Recorder, ANewRecordingReplacesTheLast) {
    r.RecordMacro(&se);
    Type("old");
    r.Stop();
    r.RecordMacro(&se);
    Type("n");
    r.Stop();
    se.SetText("");
    r.PlaybackMacro();
    EXPECT_EQ(se.Text(), "n");
}

} // namespace
