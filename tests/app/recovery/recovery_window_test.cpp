// The recovery journal through the real window: a child process is typed into and killed with
// SIGKILL; the window started again offers what was typed.
#include "app/dialogs/frmyesno.h"
#include "app/recovery/recovery.h"
#include "app/window/frmeditor.h"
#include "features/recovery/journal.h"
#include "platform/editor/journal_recorder.h"
#include "platform/editor/vare_editor.h"
#include "tests/app/recovery/child_process.h"
#include "tests/support/app/app_support.h"

#include <QPushButton>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

using namespace std::string_literals;

constexpr const char* gsaCaption = "Recover unsaved changes?";

// The bytes of the file the children open: NUL, invalid UTF-8 and every kind of line break.
const std::string gsaFileBytes = "int a;\0\xff\xfe\r\nline two\rthree\n"s;

class RecoveryWindow : public ::testing::Test {
protected:
    std::string Folder() const { return saJournalFolder(); }

    // Runs a child, waits for its report, waits the two seconds a journal may lag, kills it.
    // Returns the document the child's editor held.
    std::string TypedThenKilled(const std::vector<std::string>& P_ARGS) {
        TChild child(P_ARGS);
        const std::string line = child.Line();
        EXPECT_TRUE(line.starts_with("done ")) << line;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        child.i8Kill();
        EXPECT_TRUE(bJournalsReleased(Folder()));
        return line.starts_with("done ") ? saUnhex(line.substr(5)) : std::string();
    }

    Scratch scratch;
};

struct TKillCase {
    const char* saName;
    bool bNamed;
    std::vector<std::string> Args; // after the mode's file argument
    const char* saMode;
    std::string saExpected; // the document the child must have shown
};

class KilledAndRecovered : public RecoveryWindow,
                           public ::testing::WithParamInterface<TKillCase> {};

TEST_P(KilledAndRecovered, YesOpensTheDocumentAsItWas) {
    const TKillCase& c = GetParam();
    const std::string file = scratch.Write("doc.txt", gsaFileBytes);
    std::vector<std::string> args = {c.saMode, c.bNamed ? file : "-"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const std::string shown = TypedThenKilled(args);
    ASSERT_EQ(shown, c.saExpected);
    ASSERT_EQ(JournalFiles(Folder()).size(), 1u);

    DialogScript script;
    script.YesNoAnswers = {1};
    TfrmEditor frm;
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, gsaCaption);
    EXPECT_NE(script.Seen[0].saText.find(c.bNamed ? file : "No Name"), std::string::npos)
        << script.Seen[0].saText;
    EXPECT_NE(script.Seen[0].saText.find("Last change: "), std::string::npos);
    EXPECT_EQ(script.Seen[0].saText.find("changed on disk"), std::string::npos);
    EXPECT_EQ(frm.SE->Text(), shown);
    EXPECT_TRUE(frm.QazVare->FileChanged());
    EXPECT_TRUE(frm.SE->Modified());
    EXPECT_EQ(frm.QazVare->saFileName, c.bNamed ? file : "");
    EXPECT_EQ(frm.windowTitle().toStdString(), c.bNamed ? "doc.txt" : "No Name");
    // Nothing reaches the file until the user saves.
    EXPECT_EQ(saReadRaw(file), gsaFileBytes);

    // The recovered document goes on being journaled, and a save ends its journal.
    PressKey(frm, Qt::Key_End, Qt::ControlModifier);
    TypeText(frm, "Z");
    frm.Recovery->Recorder().Flush();
    ASSERT_EQ(JournalFiles(Folder()).size(), 1u);
    EXPECT_EQ(ReplayJournal(saReadRaw(JournalFiles(Folder())[0])).saText, frm.SE->Text());
    if (c.bNamed) {
        ASSERT_TRUE(frm.bEditor_FileSave());
        EXPECT_EQ(saReadRaw(file), shown + "Z");
        EXPECT_TRUE(JournalFiles(Folder()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, KilledAndRecovered,
    ::testing::Values(
        TKillCase{"NamedFile", true, {"typed\nmore"}, "type", gsaFileBytes + "typed\nmore"},
        TKillCase{"Unnamed", false, {"typed\nmore"}, "type", "typed\nmore"},
        TKillCase{"ReplaceAll",
                  true,
                  {"e", "EE"},
                  "replace",
                  "int a;\0\xff\xfe\r\nlinEE two\rthrEEEE\n"s},
        TKillCase{"UndoRedo", false, {}, "undo", "def\nghi!"}),
    [](const auto& P_INFO) { return std::string(P_INFO.param.saName); });

TEST_F(RecoveryWindow, NoKeepsTheJournalDeleteRemovesIt) {
    TypedThenKilled({"type", "-", "keep me"});
    {
        DialogScript script;
        script.YesNoAnswers = {0};
        TfrmEditor frm;
        ASSERT_EQ(script.Seen.size(), 1u);
        EXPECT_EQ(frm.SE->Text(), "");
        EXPECT_FALSE(frm.QazVare->FileChanged());
    }
    ASSERT_EQ(JournalFiles(Folder()).size(), 1u) << "No keeps it for a later start";
    {
        // The third button, clicked.
        DialogScript script;
        std::string saButton;
        DialogHooks().yesNo = [&saButton](TfrmYesNo& P_DLG) {
            auto* b = P_DLG.findChild<QPushButton*>("bbtnDelete");
            if (b == nullptr) {
                return -1;
            }
            saButton = b->text().toStdString();
            b->click();
            return P_DLG.iResult;
        };
        TfrmEditor frm;
        EXPECT_EQ(saButton, "&Delete");
        EXPECT_EQ(frm.SE->Text(), "");
    }
    EXPECT_TRUE(JournalFiles(Folder()).empty());
    DialogScript script;
    TfrmEditor frm;
    EXPECT_TRUE(script.Seen.empty());
}

TEST_F(RecoveryWindow, QuestionSaysWhenTheFileChangedOnDisk) {
    const std::string file = scratch.Write("doc.txt", "before");
    const std::string shown = TypedThenKilled({"type", file, " typed"});
    WriteRaw(file, "someone else's version");
    DialogScript script;
    script.YesNoAnswers = {1};
    TfrmEditor frm;
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_NE(script.Seen[0].saText.find("changed on disk"), std::string::npos);
    EXPECT_EQ(frm.SE->Text(), "before typed");
    EXPECT_EQ(saReadRaw(file), "someone else's version");
}

TEST_F(RecoveryWindow, RunningProgramsJournalIsNotOffered) {
    TChild child({"type", "-", "still running"});
    ASSERT_TRUE(child.Line().starts_with("done "));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(JournalFiles(Folder()).size(), 1u);
    {
        DialogScript script; // any question fails the test
        TfrmEditor frm;
        EXPECT_TRUE(script.Seen.empty());
    }
    child.i8Kill();
    ASSERT_TRUE(bJournalsReleased(Folder()));
    DialogScript script;
    script.YesNoAnswers = {1};
    TfrmEditor frm;
    EXPECT_EQ(frm.SE->Text(), "still running");
}

TEST_F(RecoveryWindow, CleanExitLeavesNoJournal) {
    TChild child({"exit", "-", "given up"});
    EXPECT_EQ(child.Line(), "done " + saHex("given up"));
    EXPECT_EQ(child.Line(), "journals 1");
    EXPECT_EQ(child.Line(), "after-exit 0");
    EXPECT_EQ(child.iWait(), 0);
    EXPECT_TRUE(JournalFiles(Folder()).empty());
}

// Kills at random moments during a stream of edits. Each child recovers the journal its
// predecessor left (answering "Yes") and edits on; what it recovered must be a state the killed
// child's document had within the two seconds before the kill. VESKO_TORTURE_KILLS sets the
// number of kills.
TEST_F(RecoveryWindow, RandomKillsRecoverARecentState) {
    const char* env = std::getenv("VESKO_TORTURE_KILLS");
    const int iKills = env != nullptr ? std::atoi(env) : 20;
    const std::string file = scratch.Write("torture.txt", gsaFileBytes);
    std::mt19937 rng(20261215);
    std::vector<TLoggedState> previous;
    int64_t i8PreviousKill = 0;
    int iCompared = 0;
    int iEdited = 0; // recoveries of a document that differs from the file
    for (int k = 0; k <= iKills; ++k) {
        const std::string log = scratch.File("states-" + std::to_string(k));
        TChild child({"torture", file, std::to_string(rng()), log});
        ASSERT_EQ(child.Line(), "started") << "child " << k;
        const std::vector<TLoggedState> start = ReadStateLog(log);
        ASSERT_FALSE(start.empty());
        if (k > 0) {
            // The states of the window up to the kill: those logged in the last two seconds,
            // and the one the document still had when they began.
            std::vector<std::string> recent;
            for (size_t i = 0; i < previous.size(); ++i) {
                const bool bLastBefore =
                    i + 1 == previous.size() || previous[i + 1].i8Ms >= i8PreviousKill - 2000;
                if (previous[i].i8Ms >= i8PreviousKill - 2000 || bLastBefore) {
                    recent.push_back(previous[i].saText);
                }
            }
            // For a failure: how long before the kill the recovered state was logged, if ever.
            std::string saAge = "never logged";
            for (const TLoggedState& s : previous) {
                if (s.saText == start.front().saText) {
                    saAge =
                        "logged " + std::to_string(i8PreviousKill - s.i8Ms) + " ms before the kill";
                }
            }
            EXPECT_NE(std::find(recent.begin(), recent.end(), start.front().saText), recent.end())
                << "kill " << k << ": recovered " << start.front().saText.size()
                << " bytes, not a state of the last two seconds (" << saAge << ")";
            ++iCompared;
            iEdited += start.front().saText != gsaFileBytes ? 1 : 0;
        }
        if (k == iKills) {
            break;
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 3000)(rng)));
        i8PreviousKill = child.i8Kill();
        ASSERT_TRUE(bJournalsReleased(Folder()));
        previous = ReadStateLog(log);
    }
    EXPECT_EQ(iCompared, iKills);
    // Most kills come after edits were written; a chain that always fell back to the file would
    // prove nothing.
    EXPECT_GT(iEdited, iKills / 2);
    EXPECT_EQ(saReadRaw(file), gsaFileBytes) << "recovery never writes the file";
}

} // namespace
