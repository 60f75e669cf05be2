// The window's composition: menus, popup menu, toolbar, layout, and the exit sequence.
#include "app/window/form_layout.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"
#include "tests/support/app/text_fit.h"
#include "tests/support/app/window_fixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using Window = WindowTest;

// Pairs an action's object name with the exact caption it must show. The name is looked up through
// Item, so a misspelt name fails the null check.
struct CaptionCase {
    const char* name;
    const char* caption;
};

// Each row of the table below runs as its own test with a fresh fixture window.
class MenuCaption : public Window, public ::testing::WithParamInterface<CaptionCase> {};

// The caption carries the key hint as plain text, with "&" marking the mnemonic letter.
TEST_P(MenuCaption, ReadsExactlyAsDesignedWithItsSuffixOnce) {
    QAction* a = Item(GetParam().name);
    // Stops before dereferencing a missing action and streams the name so the failing row can be
    // found.
    ASSERT_NE(a, nullptr) << GetParam().name;
    EXPECT_EQ(a->text().toStdString(), GetParam().caption);
    // No shortcut of the item's own, which the menu would show a second time.
    EXPECT_TRUE(a->shortcut().isEmpty());
}

// The hint spelling differs between menus, for example "(Cntl+N)" under File and "(Cntl-Z)" under
// Vare, and each row pins its own spelling, including trailing dots and spaces.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuCaption,
    ::testing::Values(
        CaptionCase{"mnuFile", "&File"}, CaptionCase{"mnuFile_New", "&New (Cntl+N)"},
        CaptionCase{"mnuFile_Open", "&Open (Cntl+O)"},
        CaptionCase{"mnuFile_OpenSameDir", "Open from same &folder..."},
        CaptionCase{"mnuFile_Revert", "&Revert"}, CaptionCase{"mnuFile_Save", "&Save (Cntl+S)"},
        CaptionCase{"mnuFile_SaveAs", "Save &As..."},
        CaptionCase{"mnuFile_Print", "&Print... (Cntl+P)"},
        CaptionCase{"mnuFile_DocInfo", "&Document Info"},
        CaptionCase{"mnuFile_Exit", "Exit (Alt+F4)"}, CaptionCase{"mnuVare", "&Vare"},
        CaptionCase{"mnuVare_Undo", "Undo (Cntl-Z)"}, CaptionCase{"mnuVare_Redo", "Redo (Cntl-R)"},
        CaptionCase{"mnuVare_Cut", "&Cut (Cntl-X)"}, CaptionCase{"mnuVare_Copy", "&Copy (Cntl-C)"},
        CaptionCase{"mnuVare_Paste", "&Paste (Cntl-V)"},
        CaptionCase{"mnuVare_SelectAll", "Select &All"},
        CaptionCase{"mnuVare_UpCase", "Change to &Uppercase (Cntl-U)"},
        CaptionCase{"mnuVare_LoCase", "Change to &Lowercase (Cntl-L)"},
        CaptionCase{"mnuVare_ProperCase", "&Proper Case"},
        CaptionCase{"mnuVare_Find", "&Find... (Cntl-F)"},
        CaptionCase{"mnuVare_FindPrevious", "Find &Previous... (Shift+F3)"},
        CaptionCase{"mnuVare_FindNext", "Find &Next... (F3)"},
        CaptionCase{"mnuVare_Replace", "R&eplace (Cntl+H)"},
        CaptionCase{"mnuVare_GotoLine", "&Go to line number... (Cntl+G)"},
        CaptionCase{"mnuVare_InsertFile", "&Insert File (Cntl+I)"},
        CaptionCase{"mnuTools_Calculator", "Calculator"},
        CaptionCase{"mnuTool_OpenConfig", "Open &Config File Directly"},
        CaptionCase{"mnuTools_Options", "&Options..."},
        CaptionCase{"mnuRun_Compile", "&Compile (Shift+F9)"},
        CaptionCase{"mnuRun_Run", "&Run (F9)"},
        CaptionCase{"mnuRun_Browser", "Open In &Browser (Cntl+B)"},
        CaptionCase{"mnuHelp_About", "&About..."}, CaptionCase{"mnuHelp_Status", "&Status"},
        CaptionCase{"mnuHelp_Update", "&Updates..."},
        CaptionCase{"mnuHelp_Feedback", "Send us &feedback..."},
        CaptionCase{"mnuHelp_BugReport", "Submit a &Bug Report..."},
        CaptionCase{"mnuHelp_Help", "Online &Help ..."}, CaptionCase{"mnuPop_Cut", "Cut"},
        CaptionCase{"mnuPop_Uppercase", "Change to Uppercase"},
        CaptionCase{"mnuPop_GotoLine", "Go to line number"}));

// Only the menu bar's top-level actions are read, so submenu items don't appear, and the
// comparison is ordered.
TEST_F(Window, MenuBarHasTheFiveMenusInOrder) {
    QStringList titles;
    for (QAction* a : frm.menuBar()->actions()) {
        titles << a->text();
    }
    EXPECT_EQ(titles, QStringList({"&File", "&Vare", "&Tools", "&Run", "&Help"}));
}

// The File menu's items and separators in order ("-" is a separator).
TEST_F(Window, FileAndHelpMenusHaveTheirSeparators) {
    // Maps separators to "-" and other actions to their object names, so a moved or missing
    // separator changes the list.
    auto layout = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions()) {
            out << (a->isSeparator() ? QString("-") : a->objectName());
        }
        return out;
    };
    EXPECT_EQ(layout(frm.mnuFile),
              QStringList({"mnuFile_New", "mnuFile_Open", "mnuFile_OpenSameDir", "-",
                           "mnuFile_Revert", "-", "mnuFile_Save", "mnuFile_SaveAs", "-",
                           "mnuFile_Print", "-", "mnuFile_DocInfo", "-", "mnuFile_Exit"}));
    // The Help menu falls into three groups: about, status and updates; feedback and bug report;
    // then online help.
    EXPECT_EQ(layout(frm.mnuHelp),
              QStringList({"mnuHelp_About", "mnuHelp_Status", "mnuHelp_Update", "-",
                           "mnuHelp_Feedback", "mnuHelp_BugReport", "-", "mnuHelp_Help"}));
}

// Visibility is checked on each submenu's menuAction, and the submenus still carry their items
// while hidden.
TEST_F(Window, MacrosAndBeautifyMenusAreHiddenWithTheirItems) {
    EXPECT_FALSE(frm.mnuTools_Macros->menuAction()->isVisible());
    EXPECT_FALSE(frm.mnuTools_Beautify->menuAction()->isVisible());
    // With this size, index 10 is the last entry and reads "Macro 1&0", with the mnemonic on the
    // 0.
    ASSERT_EQ(frm.mnuTools_Macros->actions().size(), 11);
    EXPECT_EQ(frm.mnuTools_Macros->actions()[0]->text(), "&Begin Recording...");
    EXPECT_EQ(frm.mnuTools_Macros->actions()[1]->text(), "Macro &1");
    EXPECT_EQ(frm.mnuTools_Macros->actions()[10]->text(), "Macro 1&0");
    QStringList beautify;
    for (QAction* a : frm.mnuTools_Beautify->actions()) {
        beautify << a->text();
    }
    EXPECT_EQ(beautify, QStringList({"SQL", "XML/HTML", "C", "C++", "PHP"}));
}

// Tooltips use the upper-case "CNTL + X" form, unlike the "(Cntl-X)" hint in the captions.
TEST_F(Window, HintsOfTheClipboardAndFindItems) {
    EXPECT_EQ(frm.mnuVare_Cut->toolTip(), "CNTL + X");
    EXPECT_EQ(frm.mnuVare_Copy->toolTip(), "CNTL + C");
    EXPECT_EQ(frm.mnuVare_Paste->toolTip(), "CNTL + V");
    EXPECT_EQ(frm.mnuVare_FindPrevious->toolTip(), "SHIFT + F3");
    EXPECT_EQ(frm.mnuVare_FindNext->toolTip(), "F3");
    EXPECT_EQ(frm.mnuVare_Replace->toolTip(), "CNTL + H");
}

// Items are compared by visible text rather than object name, with separators as "-".
TEST_F(Window, PopupMenuHasItsItemsAndConvertSubmenu) {
    QStringList items;
    for (QAction* a : frm.PopupMenu1->actions()) {
        items << (a->isSeparator() ? QString("-") : a->text());
    }
    EXPECT_EQ(items, QStringList({"Cut", "Copy", "Paste", "Select All", "Change to Uppercase",
                                  "Change to Lowercase", "Proper Case", "-", "Convert...", "-",
                                  "Go to line number"}));
    // Only visible Convert items are collected. The size check below shows the submenu holds six
    // actions, so two are hidden.
    QStringList visible;
    for (QAction* a : frm.mnuPop_Convert->actions()) {
        if (a->isVisible()) {
            visible << a->text();
        }
    }
    EXPECT_EQ(visible,
              QStringList({"Hex to Integer", "Integer to Hex", "Color (Hex)", "Color (RGB)"}));
    EXPECT_EQ(frm.mnuPop_Convert->actions().size(), 6);
}

TEST_F(Window, ToolbarButtonsWithHintsAndIconsInOrder) {
    QStringList names, hints;
    for (QAction* a : frm.ToolBar1->actions()) {
        names << a->objectName();
        hints << a->toolTip();
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
    EXPECT_EQ(names,
              QStringList({"tbNew",   "tbOpen",    "tbSave",       "tbSaveAs",
                           "tbCut",   "tbCopy",    "tbPaste",      "tbFind",
                           "tbUndo",  "tbRedo",    "tbStopRecord", "tbCompile",
                           "tbRun",   "tbBrowser", "tbUser1",      "tbUser2",
                           "tbUser3", "tbUser4",   "tbUser5",      "tbCompilerWindowToggle"}));
    // Hints follow the order of names, so index 14 is tbUser1, 19 is tbCompilerWindowToggle and 10
    // is tbStopRecord.
    EXPECT_EQ(hints[14], "User 1 Command");
    EXPECT_EQ(hints[19], "Toggle Compiler Output Pane");
    // Only the first sentence and its CR-LF ending are pinned; the rest of the hint is free.
    EXPECT_TRUE(hints[10].startsWith("Click this button to start/stop macro recording. \r\n"));
    // A width of at most 500 keeps the toolbar clear of the spin box that starts at x 504.
    EXPECT_LE(frm.ToolBar1->width(), 500);
    EXPECT_EQ(frm.ToolBar1->height(), 24);
}

// Positions are relative to the parent strip. Both key labels start empty until a key event writes
// them.
TEST_F(Window, SpinBoxAndStatusLabelsSitInTheTopStrip) {
    EXPECT_EQ(frm.sedtRightEdge->geometry().topLeft(), QPoint(504, 0));
    EXPECT_EQ(frm.sedtRightEdge->width(), 51);
    EXPECT_EQ(frm.lblsellenvalue->geometry().topLeft(), QPoint(609, 0));
    EXPECT_EQ(frm.lblKeyPressValue->geometry().topLeft(), QPoint(1481, 16));
    EXPECT_EQ(frm.lblKeyValue->text(), "");
    EXPECT_EQ(frm.lblKeyPressValue->text(), "");
}

// The labels keep their design places and the longest texts the events write are shown whole.
TEST_F(Window, StatusLabelsShowTheLongestEventNamesWhole) {
    // The width of 1700 leaves room for labels placed as far right as x 1481.
    frm.resize(1700, 600);
    frm.show();
    // Until the button is released, which writes the shift state.
    QTest::mousePress(frm.SE->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
    ASSERT_EQ(frm.lblShiftStateValue->text(), "OnGutterClick Event");
    // "9999,99999" stands for the widest column-mode coordinates, so they are checked at full
    // length together with the shift-state text.
    frm.lblcolmodestartxyvalue->setText("9999,99999");
    frm.lblcolmodeendxyvalue->setText("9999,99999");
    ExpectTextsWhole(frm.pnlClient, {});
    // Releasing the button ends the gutter click so no pressed state is left behind.
    QTest::mouseRelease(frm.SE->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
}

// Setting the spin box writes both the shared option and the editor. ApplyOptions then reads back
// 97, so applying options keeps the user's value.
TEST_F(Window, RightEdgeSpinBoxSetsTheSettingAndTheEditor) {
    frm.sedtRightEdge->setValue(97);
    EXPECT_EQ(EditorOptions->RightEdge, 97);
    EXPECT_EQ(frm.SE->RightEdge(), 97);
    frm.ApplyOptions();
    EXPECT_EQ(frm.sedtRightEdge->value(), 97);
}

TEST_F(Window, FormResizeLaysOutTheEditorWithAndWithoutThePane) {
    frm.show();
    frm.resize(900, 700);
    frm.FormResize();
    const int w = frm.pnlClient->width();
    const int h = frm.pnlClient->height();
    // FormResize reserves the top 32 pixels of pnlClient for the strip and gives the editor the
    // rest.
    EXPECT_EQ(frm.SE->geometry(), QRect(0, 32, w, h - 32));
    EXPECT_TRUE(frm.SE->isVisible());

    frm.SECO->show();
    frm.FormResize();
    const int full = h - 32;
    // With the pane shown, the editor keeps full minus full / 3. For example, with full = 600 the
    // editor is 400 high at y 32, and the pane starts at y 433 after a one-pixel gap, taking the
    // remaining 199.
    EXPECT_EQ(frm.SE->geometry(), QRect(0, 32, w, full - full / 3));
    EXPECT_EQ(frm.SECO->geometry(),
              QRect(0, 32 + full - full / 3 + 1, w, h - (33 + full - full / 3)));

    // A resize of the window lays it out again by itself.
    frm.SECO->hide();
    // No explicit FormResize call here; the resize event alone must redo the layout.
    frm.resize(700, 500);
    EXPECT_EQ(frm.SE->geometry(),
              QRect(0, 32, frm.pnlClient->width(), frm.pnlClient->height() - 32));
    // Leaves the document unmodified, as the other tests do before they end.
    frm.QazVare->FileChanged(false);
}

// Save is enabled in both the menu and the toolbar whenever the modified flag is set, and disabled
// again when it is cleared.
TEST_F(Window, TypingMarksTheDocumentModifiedAndEnablesSave) {
    TypeText(frm, "abc");
    EXPECT_TRUE(frm.QazVare->FileChanged());
    EXPECT_TRUE(frm.mnuFile_Save->isEnabled());
    EXPECT_TRUE(frm.tbSave->isEnabled());
    frm.QazVare->FileChanged(false);
    EXPECT_FALSE(frm.mnuFile_Save->isEnabled());
    EXPECT_FALSE(frm.tbSave->isEnabled());
}

// With nothing to save, Exit asks no question, hides the window and sets both QazVare and the
// shared EditorOptions to null.
TEST_F(Window, ExitWithUnmodifiedDocumentTearsDown) {
    frm.show();
    frm.mnuFile_Exit->trigger();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.QazVare, nullptr);
    EXPECT_EQ(EditorOptions, nullptr);
}

TEST_F(Window, ExitEndsTheRunningEventLoop) {
    frm.show();
    // The queued trigger runs only after exec has started, so Exit must end that loop with exit
    // code 0.
    QTimer::singleShot(0, &frm, [&] { frm.mnuFile_Exit->trigger(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(frm.isVisible());
}

TEST_F(Window, ExitWithoutARunningEventLoopLeavesLaterLoopsWorking) {
    frm.show();
    frm.mnuFile_Exit->trigger();
    // A modal dialog after the exit, such as a message of the tear-down, still waits for its
    // answer.
    QEventLoop loop;
    // The value 7 can come only from this timer, so a loop that ends any other way fails the
    // check.
    QTimer::singleShot(0, &loop, [&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

TEST_F(Window, CloseBoxOnModifiedDocumentAnsweredYesThenCancelledKeepsEverything) {
    frm.show();
    TypeText(frm, "keep me");
    // Answers Yes to the save question, then cancels the file choice. The whole close is
    // abandoned, keeping both the text and the modified flag.
    script.YesNoAnswers = {1};
    script.FileAnswers = {std::nullopt};
    EXPECT_FALSE(frm.close());
    EXPECT_TRUE(frm.isVisible());
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saText, "Save changes?");
    EXPECT_EQ(script.Seen[0].saCaption, "Save Changes?");
    EXPECT_EQ(frm.SE->Text(), "keep me");
    EXPECT_TRUE(frm.QazVare->FileChanged());
    frm.QazVare->FileChanged(false);
}

TEST_F(Window, CloseBoxQuestionClosedWithoutAnswerKeepsTheWindow) {
    frm.show();
    TypeText(frm, "x");
    // An answer of -1 is a question closed without a button. EditorOptions staying set shows
    // tear-down never began.
    script.YesNoAnswers = {-1};
    EXPECT_FALSE(frm.close());
    EXPECT_TRUE(frm.isVisible());
    EXPECT_NE(EditorOptions, nullptr);
    frm.QazVare->FileChanged(false);
}

TEST_F(Window, CloseBoxAnsweredNoEnds) {
    frm.show();
    TypeText(frm, "x");
    // Answering No discards the edit and closes, and tear-down clears QazVare.
    script.YesNoAnswers = {0};
    EXPECT_TRUE(frm.close());
    EXPECT_EQ(frm.QazVare, nullptr);
}

} // namespace
