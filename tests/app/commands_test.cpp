// The command table: each command's widgets run its handler, one call sets the state of all of
// them, and a command's keys follow its enabled state.
#include "app/window/commands.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QAction>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

TEST(CommandTable, RowsStandInTheOrderOfTheirCommands) {
    // The table must have one row per command, and row i must belong to command i, so a command's
    // value locates its row.
    ASSERT_EQ(CommandTable().size(), giCommandCount);
    for (size_t i = 0; i < giCommandCount; ++i) {
        EXPECT_EQ(static_cast<size_t>(CommandTable()[i].eCommand), i) << "row " << i;
    }
}

TEST(CommandTable, NoKeyServesTwoCommands) {
    std::set<int> seen;
    for (const TCommandRow& row : CommandTable()) {
        for (const QKeyCombination key : row.aKeys) {
            // insert's second member is false for a key already seen. toCombined folds the key and
            // its modifiers into one int, so Ctrl+N and N count as different keys.
            EXPECT_TRUE(seen.insert(key.toCombined()).second)
                << QKeySequence(key).toString().toStdString() << " twice";
        }
    }
}

using CommandBinding = WindowTest;

// Commands with the object names of all their widgets.
const std::vector<std::pair<TCommand, std::vector<std::string>>> gWidgets = {
    {TCommand::FileSave, {"mnuFile_Save", "tbSave"}},
    {TCommand::Cut, {"mnuVare_Cut", "mnuPop_Cut", "tbCut"}},
    {TCommand::GotoLine, {"mnuVare_GotoLine", "mnuPop_GotoLine"}},
    {TCommand::HexToInt, {"mnuPop_HexToInt"}},
    {TCommand::BeautifyXML, {"mnuBea_XML"}},
    {TCommand::User3, {"mnuRun_User3", "tbUser3"}},
};

TEST_F(CommandBinding, OneCallSetsEnabledAndVisibleOnEveryWidgetOfTheCommand) {
    for (const auto& [command, names] : gWidgets) {
        // The state is set false first and then true, so each state is really set rather than left
        // over, and the widgets end enabled and visible.
        for (const bool b : {false, true}) {
            frm.Commands.SetEnabled(command, b);
            frm.Commands.SetVisible(command, b);
            for (const std::string& name : names) {
                QAction* a = Item(name);
                ASSERT_NE(a, nullptr) << name;
                EXPECT_EQ(a->isEnabled(), b) << name;
                EXPECT_EQ(a->isVisible(), b) << name;
            }
        }
    }
}

TEST_F(CommandBinding, AStateForSomePartsLeavesTheOthers) {
    // cpMenu limits the change to the menu item, so the toolbar button keeps its state. cpPopup
    // likewise touches only the context-menu item.
    frm.Commands.SetVisible(TCommand::User2, false, cpMenu);
    EXPECT_FALSE(Item("mnuRun_User2")->isVisible());
    EXPECT_TRUE(Item("tbUser2")->isVisible());
    frm.Commands.SetEnabled(TCommand::Cut, false, cpPopup);
    EXPECT_FALSE(Item("mnuPop_Cut")->isEnabled());
    EXPECT_TRUE(Item("mnuVare_Cut")->isEnabled());
    EXPECT_TRUE(Item("tbCut")->isEnabled());
}

struct WidgetCase {
    const char* widget;
    // arrange prepares the editor and script before the widget is triggered, and check inspects
    // them afterwards.
    void (*arrange)(TfrmEditor&, DialogScript&);
    void (*check)(TfrmEditor&, DialogScript&);
};

class CommandWidget : public CommandBinding, public ::testing::WithParamInterface<WidgetCase> {};

TEST_P(CommandWidget, RunsTheCommandOnTheCurrentEditor) {
    QAction* a = Item(GetParam().widget);
    ASSERT_NE(a, nullptr);
    GetParam().arrange(frm, script);
    a->trigger();
    GetParam().check(frm, script);
    // Each case changes the text, so the modified flag is reset to leave no unsaved document
    // behind.
    frm.QazVare->FileChanged(false);
}

void TextSelected(TfrmEditor& P_FRM, DialogScript&) {
    P_FRM.SE->SetText("abc");
    P_FRM.SE->selectAll();
}
void TextOnly(TfrmEditor& P_FRM, DialogScript&) {
    P_FRM.SE->SetText("abc");
}
void Modified(TfrmEditor& P_FRM, DialogScript& P_SCRIPT) {
    TypeText(P_FRM, "abc");
    // 0 answers No to the save question, so New discards the typed text without a file dialog.
    P_SCRIPT.YesNoAnswers = {0};
}
void IsEmpty(TfrmEditor& P_FRM, DialogScript&) {
    EXPECT_EQ(P_FRM.SE->Text(), "");
}
void AllSelected(TfrmEditor& P_FRM, DialogScript&) {
    EXPECT_EQ(P_FRM.SE->selectedText(), "abc");
}
void AskedAndEmptied(TfrmEditor& P_FRM, DialogScript& P_SCRIPT) {
    ASSERT_EQ(P_SCRIPT.Seen.size(), 1u);
    EXPECT_EQ(P_SCRIPT.Seen[0].saText, "Save changes?");
    EXPECT_EQ(P_FRM.SE->Text(), "");
}

// The name lambda names each case after its widget's object name.
INSTANTIATE_TEST_SUITE_P(Widgets, CommandWidget,
                         ::testing::Values(WidgetCase{"mnuVare_Cut", TextSelected, IsEmpty},
                                           WidgetCase{"mnuPop_Cut", TextSelected, IsEmpty},
                                           WidgetCase{"tbCut", TextSelected, IsEmpty},
                                           WidgetCase{"mnuVare_SelectAll", TextOnly, AllSelected},
                                           WidgetCase{"mnuPop_SelectAll", TextOnly, AllSelected},
                                           WidgetCase{"mnuFile_New", Modified, AskedAndEmptied},
                                           WidgetCase{"tbNew", Modified, AskedAndEmptied}),
                         [](const auto& P_INFO) { return std::string(P_INFO.param.widget); });

TEST_F(CommandBinding, AKeyActsOnlyWhileItsCommandIsEnabled) {
    TypeText(frm, "abc");
    frm.Commands.SetEnabled(TCommand::FileNew, false);
    // A question here would fail the script: the disabled command must not run.
    PressKey(frm, Qt::Key_N, Qt::ControlModifier);
    // The typed text is still there, so Ctrl+N ran nothing while the command was disabled.
    EXPECT_EQ(frm.SE->Text(), "abc");
    EXPECT_FALSE(frm.Commands.bEnabled(TCommand::FileNew));

    frm.Commands.SetEnabled(TCommand::FileNew, true);
    // Once re-enabled, the same key asks the save question, and the 0 discards the text and
    // empties the document.
    script.YesNoAnswers = {0};
    PressKey(frm, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saText, "Save changes?");
    EXPECT_EQ(frm.SE->Text(), "");
}

} // namespace
