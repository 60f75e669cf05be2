// The find dialog and Find Next / Find Previous, through keys and clicks.
#include "tests/app/editing/search_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Find = SearchWindow;

// Document selects bytes 5 to 7, "bar", which the dialog takes as its text.
TEST_F(Find, DialogIsNonModalAndTakesAOneLineSelectionAsItsText) {
    Document("foo bar\nbaz", 5, 8);
    OpenFind();
    EXPECT_EQ(FD().windowTitle().toStdString(), "Find...");
    EXPECT_FALSE(FD().isModal());
    EXPECT_EQ(FD().edtFind->text().toStdString(), "bar");
    EXPECT_EQ(FD().FindText(), "bar");
    // A selection across lines leaves the previous text.
    FocusEditor();
    // Bytes 1 to 9 span the line break, so the find text stays "bar" from the first opening.
    frm.SE->SelStart(1);
    frm.SE->SelEnd(10);
    OpenFind();
    EXPECT_EQ(FD().FindText(), "bar");
}

TEST_F(Find, TypedTextIsFoundFromTheCaretAndTheEditorGetsTheFocus) {
    // With the caret at 1 and case not matched, "ALPHA" first finds the occurrence that starts at
    // the caret, bytes 1 to 5.
    Document("alpha beta alpha", 1);
    OpenFind();
    TypeFields("ALPHA");
    Key(Qt::Key_Return); // the find button is the default one
    EXPECT_EQ(Sel(), std::make_pair(int64_t{1}, int64_t{6})) << "the occurrence at the caret";
    WaitActive(frm);
    EXPECT_TRUE(EditorHasFocus());
    // F3 searches on from the end of the selection and reaches the second "alpha" at byte 12.
    FindNextKey();
    EXPECT_EQ(Sel(), std::make_pair(int64_t{12}, int64_t{17}));
    FindNextKey(); // none further: the selection stays
    EXPECT_EQ(Sel(), std::make_pair(int64_t{12}, int64_t{17}));
    FindPreviousKey();
    EXPECT_EQ(Sel(), std::make_pair(int64_t{1}, int64_t{6}));
    // Shift+F3 chose the direction for the dialog too.
    EXPECT_TRUE(FD().rbUp->isChecked());
}

TEST_F(Find, OneByteFindPreviousMovesOnEveryPress) {
    // Position 6 lies past the five bytes; each Shift+F3 moves back by one occurrence, to 5, 3,
    // then 1.
    Document("x.x.x", 6);
    OpenFind();
    TypeFields("x");
    FocusEditor();
    for (int64_t expected : {5, 3, 1}) {
        FindPreviousKey();
        EXPECT_EQ(Sel(), std::make_pair(expected, expected + 1));
    }
}

TEST_F(Find, OptionsClickedInTheDialogApply) {
    // Whole word skips "concat" and match case skips "Cat" and "CAT", which leaves "cat" at bytes
    // 12 to 14.
    Document("Cat concat cat, CAT", 1);
    OpenFind();
    TypeFields("cat");
    Click(FD().chkWholeWord);
    Click(FD().chkMatchCase);
    Click(FD().btnFind);
    EXPECT_EQ(Sel(), std::make_pair(int64_t{12}, int64_t{15}));
}

TEST_F(Find, EntireFileStartsAtTheTopOnceThenClearsItself) {
    // Entire scope starts at the top despite the caret at the end, finds bytes 1 to 3 and unchecks
    // itself, so the second Find goes on from the caret to bytes 9 to 11.
    Document("cat dog cat", 12); // caret at the end
    OpenFind();
    TypeFields("cat");
    Click(FD().chkEntireScope);
    Click(FD().btnFind);
    EXPECT_EQ(Sel(), std::make_pair(int64_t{1}, int64_t{4}));
    EXPECT_FALSE(FD().chkEntireScope->isChecked());
    Click(FD().btnFind);
    EXPECT_EQ(Sel(), std::make_pair(int64_t{9}, int64_t{12}));
    // Up from the end of the text with entire scope.
    Click(FD().rbUp);
    Click(FD().chkEntireScope);
    Click(FD().btnFind);
    EXPECT_EQ(Sel(), std::make_pair(int64_t{9}, int64_t{12}));
}

TEST_F(Find, BlankFindTextChangesNothing) {
    // A find text of two spaces counts as blank, so the selection of byte 2 is kept.
    Document("a   b", 2, 3);
    OpenFind();
    TypeFields("  ");
    Click(FD().btnFind);
    EXPECT_EQ(Sel(), std::make_pair(int64_t{2}, int64_t{3}));
}

TEST_F(Find, TextAndOptionsPersistWhenTheDialogIsClosedAndOpenedAgain) {
    Document("abc");
    OpenFind();
    TypeFields("\xC3\xA9t\xC3\xA9"); // "été", stored as the editor stores it: UTF-8
    Click(FD().chkMatchCase);
    Click(FD().rbUp);
    Click(FD().btnCancel);
    EXPECT_FALSE(FD().isVisible());
    FocusEditor();
    OpenFind();
    EXPECT_EQ(FD().FindText(), "\xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(FD().chkMatchCase->isChecked());
    EXPECT_TRUE(FD().rbUp->isChecked());
}

TEST_F(Find, SelectedBytesThatAreNotUtf8AreSearchedAsTheyAre) {
    // The selection covers bytes 2 and 3; the search starts after it and finds the same two bytes
    // at 6 and 7.
    Document("a\xE9z b\xE9z", 2, 4);
    OpenFind();
    EXPECT_EQ(FD().FindText(), "\xE9z");
    Click(FD().btnFind);
    EXPECT_EQ(Sel(), std::make_pair(int64_t{6}, int64_t{8}));
}

} // namespace
