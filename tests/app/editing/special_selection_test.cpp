// Search-and-replace confined to a multi-line selection: in place, and in the output pane.
#include "settings/editor_options.h"
#include "tests/app/editing/search_fixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// One Replace All within a selection over lines: selStart and selEnd are 1-based, with selEnd just
// past the last selected byte.
struct RangeCase {
    const char* name;
    std::string text;
    int64_t selStart;
    int64_t selEnd;
    bool up;
    const char* find;
    const char* replace;
    std::string expected;
    const char* message;
};

class RangeVariant : public SearchWindow, public ::testing::WithParamInterface<RangeCase> {};

// A selection over lines turns the selection mode on with the SECO pane hidden; the changed flag
// is expected because each case replaces something.
TEST_P(RangeVariant, ReplaceAllStaysInsideTheSelectionAsItFollowsTheEdits) {
    const RangeCase& c = GetParam();
    Document(c.text, c.selStart, c.selEnd);
    OpenReplace();
    EXPECT_EQ(RD().windowTitle().toStdString(), "Search-N-Replace");
    EXPECT_TRUE(frm.SearchReplace->bSpecialSNRMode);
    EXPECT_FALSE(frm.SECO->isVisible());
    ReplaceAllTyped(c.find, c.replace, c.up);
    EXPECT_EQ(Text(), c.expected);
    EXPECT_EQ(script.PlainMessages, std::vector<std::string>{c.message});
    EXPECT_TRUE(frm.QazVare->FileChanged());
}

// In "cat\ncat\ncat" bytes 1 to 7 are selected and the third "cat" stays outside even when "tiger"
// grows the text; "up_inside_only" selects bytes 5 to 11, lines two and three;
// "part_outside_not_taken" selects "cat\nc" of "xcat\nca".
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeVariant,
    ::testing::Values(
        // The last occurrence ends exactly at the selection's last character.
        RangeCase{"longer_reaches_the_end", "cat\ncat\ncat", 1, 8, false, "cat", "tiger",
                  "tiger\ntiger\ncat", "Special Selection Replacements Made: 2"},
        RangeCase{"shorter_stops_at_the_end", "cat\ncat\ncat", 1, 8, false, "cat", "c", "c\nc\ncat",
                  "Special Selection Replacements Made: 2"},
        RangeCase{"up_inside_only", "cat\ncat\ncat\ncat", 5, 12, true, "cat", "dog",
                  "cat\ndog\ndog\ncat", "Special Selection Replacements Made: 2"},
        RangeCase{"part_outside_not_taken", "xcat\nca", 2, 7, false, "cat", "d", "xd\nca",
                  "Special Selection Replacements Made: 1"}),
    [](const auto& info) { return std::string(info.param.name); });

using SpecialSelection = SearchWindow;

// Worked numbers: the range end starts at 8 and each "tiger" for "cat" adds 2, so the second Find
// selects bytes 7 to 9 and the end reaches 12 after two replacements.
TEST_F(SpecialSelection, StepwiseReplaceMovesTheRangeEnd) {
    Document("cat\ncat\ncat", 1, 8);
    OpenReplace();
    TypeFields("cat", "tiger");
    Click(RD().btnFind);
    EXPECT_EQ(Sel(), std::make_pair(int64_t{1}, int64_t{4})) << "starts at the range's edge";
    Click(RD().btnReplace);
    Click(RD().btnFind);
    EXPECT_EQ(Sel(), std::make_pair(int64_t{7}, int64_t{10}));
    Click(RD().btnReplace);
    // Nothing is left inside the range, so Find leaves only a caret at its end, 12.
    Click(RD().btnFind); // the third line is outside the range
    EXPECT_EQ(Text(), "tiger\ntiger\ncat");
    EXPECT_EQ(Sel(), std::make_pair(int64_t{12}, int64_t{12}));
    EXPECT_EQ(frm.SearchReplace->iSpecSelEnd, 12);
}

// Alt+Shift with the arrows builds a column selection over the three lines, and with it Replace
// opens in plain mode.
TEST_F(SpecialSelection, ColumnSelectionOpensPlainReplace) {
    Document("ab\ncd\nef");
    // The editor's own keys for a column selection.
    for (int k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
        Key(k, Qt::AltModifier | Qt::ShiftModifier);
    }
    ASSERT_EQ(frm.SE->SelectionMode(), TSelectionMode::smColumn);
    ASSERT_TRUE(frm.SE->SelAvail());
    OpenReplace();
    EXPECT_FALSE(frm.SearchReplace->bSpecialSNRMode);
}

// With bSpecialSNR set, bytes 1 to 11 are copied into the editable SECO pane and Replace All works
// there; the document changes only when TogglePane writes the pane text over the selection.
TEST_F(SpecialSelection, PaneVariantWorksInThePaneAndWritesBackExactlyItsText) {
    EditorOptions->bSpecialSNR = true;
    Document("one\ntwo two\nthree", 1, 12);
    OpenReplace();
    EXPECT_EQ(RD().windowTitle().toStdString(), "Special Selection Search-N-Replace");
    ASSERT_EQ(script.PlainMessages, std::vector<std::string>{gsaSpecialSNRExplanation});
    EXPECT_TRUE(EditorOptions->bSpecialSNRMsgRead);
    EXPECT_TRUE(frm.SECO->isVisible());
    EXPECT_FALSE(frm.SECO->ReadOnly());
    EXPECT_EQ(frm.SECO->Text(), "one\ntwo two");
    TypeFields("two", "2");
    Click(RD().btnReplaceAll);
    EXPECT_EQ(frm.SECO->Text(), "one\n2 2");
    EXPECT_EQ(Text(), "one\ntwo two\nthree") << "the document waits for the pane";
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_EQ(script.PlainMessages.back(), "Special Selection Replacements Made: 2");

    // Writing back empties the pane, makes it read-only, hides it and ends the mode.
    TogglePane(); // the selection that started the mode is still selected
    EXPECT_EQ(Text(), "one\n2 2\nthree");
    EXPECT_TRUE(frm.QazVare->FileChanged());
    EXPECT_FALSE(frm.SECO->isVisible());
    EXPECT_TRUE(frm.SECO->ReadOnly());
    EXPECT_EQ(frm.SECO->Text(), "");
    EXPECT_FALSE(frm.SearchReplace->bSpecialSNRMode);

    // The explanation is shown once.
    FocusEditor();
    frm.SE->SelStart(1);
    frm.SE->SelEnd(8);
    OpenReplace();
    // The two messages are the explanation and the replacement count; bSpecialSNRMsgRead keeps the
    // explanation from being shown again.
    EXPECT_EQ(script.PlainMessages.size(), 2u);
    EXPECT_TRUE(frm.SearchReplace->bSpecialSNRMode);
}

// With the explanation marked read no message appears; the click leaves only a caret, so the
// toggle drops the pane text and leaves the document and its flag unchanged.
TEST_F(SpecialSelection, PaneIsDiscardedWhenNothingIsSelected) {
    EditorOptions->bSpecialSNR = true;
    EditorOptions->bSpecialSNRMsgRead = true;
    Document("one\ntwo\n", 1, 8);
    OpenReplace();
    EXPECT_TRUE(script.PlainMessages.empty());
    TypeFields("o", "0");
    Click(RD().btnReplaceAll);
    EXPECT_EQ(frm.SECO->Text(), "0ne\ntw0");
    // A click in the document leaves nothing selected.
    QTest::mouseClick(frm.SE->viewport(), Qt::LeftButton, {}, QPoint(200, 5));
    ASSERT_FALSE(frm.SE->SelAvail());
    TogglePane();
    EXPECT_EQ(Text(), "one\ntwo\n");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_FALSE(frm.SearchReplace->bSpecialSNRMode);
}

// Opening Replace again with only a caret at 5 turns the selection mode off.
TEST_F(SpecialSelection, OpeningReplaceAgainEndsTheMode) {
    Document("a\nb\nc", 1, 4);
    OpenReplace();
    EXPECT_TRUE(frm.SearchReplace->bSpecialSNRMode);
    FocusEditor();
    frm.SE->SelStart(5);
    OpenReplace();
    EXPECT_FALSE(frm.SearchReplace->bSpecialSNRMode);
}

} // namespace
