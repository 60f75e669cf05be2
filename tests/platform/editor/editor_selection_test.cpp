// SelStart/SelEnd as 1-based byte positions, selection text, mode and corners.

#include "platform/editor/vare_editor.h"

#include <QFontDatabase>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Bytes: a(1) n-tilde(2,3) b(4) CR(5) LF(6) euro(7,8,9) c(10); length 10.
const std::string gText = "a\xC3\xB1"
                          "b\r\n\xE2\x82\xAC"
                          "c";

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        se = std::make_unique<VareEditor>();
        se->SetText(gText);
    }
    std::unique_ptr<VareEditor> se;
};

struct RangeCase {
    int64_t start, end;
    std::string saSelected;
};

class SelectionRangeTest : public SelectionTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SelectionRangeTest, SelectsTheBytesBetweenStartAndEnd) {
    const RangeCase& c = GetParam();
    se->SelStart(c.start);
    se->SelEnd(c.end);
    EXPECT_EQ(se->SelStart(), std::min(c.start, c.end));
    EXPECT_EQ(se->SelEnd(), std::max(c.start, c.end));
    EXPECT_EQ(se->SelAvail(), c.start != c.end);
    EXPECT_EQ(se->SelText(), c.saSelected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SelectionRangeTest,
    ::testing::Values(RangeCase{1, 1, ""}, RangeCase{1, 2, "a"},
                      RangeCase{2, 4, "\xC3\xB1"},            // one two-byte character
                      RangeCase{4, 7, "b\r\n"},               // CR LF counts two
                      RangeCase{7, 10, "\xE2\x82\xAC"},       // one three-byte character
                      RangeCase{1, 11, gText},                // all of it
                      RangeCase{10, 4, "b\r\n\xE2\x82\xAC"}), // end before start
    [](const ::testing::TestParamInfo<RangeCase>& info) {
        return "From" + std::to_string(info.param.start) + "To" + std::to_string(info.param.end);
    });

TEST_F(SelectionTest, PositionsAreClampedToTheDocument) {
    se->SelStart(0);
    EXPECT_EQ(se->SelStart(), 1);
    se->SelStart(1000);
    EXPECT_EQ(se->SelStart(), 11);
    EXPECT_EQ(se->SelEnd(), 11);
    se->SelStart(1);
    se->SelEnd(1000);
    EXPECT_EQ(se->SelEnd(), 11);
}

// Moving the caret with the arrow keys steps over whole characters and whole line breaks; the
// positions seen are byte positions.
TEST_F(SelectionTest, CaretMovesReportBytePositions) {
    se->SelStart(1);
    const int64_t expected[] = {2, 4, 5, 7, 10, 11};
    for (int64_t i8Pos : expected) {
        QTest::keyClick(se.get(), Qt::Key_Right);
        EXPECT_EQ(se->SelStart(), i8Pos);
        EXPECT_EQ(se->SelEnd(), i8Pos);
        EXPECT_FALSE(se->SelAvail());
    }
}

TEST_F(SelectionTest, ShiftArrowSelectionMatchesSelStartAndSelEnd) {
    se->SelStart(4);
    QTest::keyClick(se.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(se.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(se->SelStart(), 4);
    EXPECT_EQ(se->SelEnd(), 7);
    EXPECT_EQ(se->SelText(), "b\r\n");
}

TEST_F(SelectionTest, SelTextReplacesSelectionAndPutsCaretAfterIt) {
    se->SelStart(4);
    se->SelEnd(7);
    se->SelText(std::string("X\0Y", 3));
    EXPECT_EQ(se->Text(), std::string("a\xC3\xB1X\0Y\xE2\x82\xAC"
                                      "c",
                                      10));
    EXPECT_EQ(se->SelStart(), 7);
    EXPECT_FALSE(se->SelAvail());
    se->undo();
    EXPECT_EQ(se->Text(), gText);
}

TEST_F(SelectionTest, SelectionModesRoundTrip) {
    EXPECT_EQ(se->SelectionMode(), TSelectionMode::smNormal);
    for (TSelectionMode m :
         {TSelectionMode::smLine, TSelectionMode::smColumn, TSelectionMode::smNormal}) {
        se->SelectionMode(m);
        EXPECT_EQ(se->SelectionMode(), m);
    }
    se->SelectionMode(TSelectionMode::smColumn);
    se->SelectionMode(TSelectionMode::smCurrent); // keeps what there is
    EXPECT_EQ(se->SelectionMode(), TSelectionMode::smColumn);
}

TEST_F(SelectionTest, ColumnSelectionCornersAndText) {
    se->resize(300, 200);
    se->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    se->show(); // a column is measured on screen, in a fixed-pitch font
    se->SetText("abcd\r\nefgh\r\nij\r\nklmn");
    // A block from line 1 column 2 to line 4 column 4 (caret above-left of the anchor too).
    se->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR, 19L);
    se->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET, 1L);
    EXPECT_EQ(se->SelectionMode(), TSelectionMode::smColumn);
    EXPECT_TRUE(se->SelAvail());
    const TVarePoint b = se->BlockBegin();
    const TVarePoint e = se->BlockEnd();
    EXPECT_EQ(b.x, 2);
    EXPECT_EQ(b.y, 1);
    EXPECT_EQ(e.x, 4);
    EXPECT_EQ(e.y, 4);
    EXPECT_EQ(se->SelText(), "bc\r\nfg\r\nj\r\nlm\r\n");
}

TEST_F(SelectionTest, StreamSelectionCornersAndCaret) {
    se->SetText("abcd\nefgh\nij");
    se->SelStart(3);
    se->SelEnd(9);
    EXPECT_EQ(se->BlockBegin().x, 3);
    EXPECT_EQ(se->BlockBegin().y, 1);
    EXPECT_EQ(se->BlockEnd().x, 4);
    EXPECT_EQ(se->BlockEnd().y, 2);
    se->CaretXY({2, 3});
    EXPECT_EQ(se->SelStart(), 12);
    EXPECT_EQ(se->CaretXY().x, 2);
    EXPECT_EQ(se->CaretXY().y, 3);
    se->CaretXY({99, 1}); // past the line's end: the end of that line
    EXPECT_EQ(se->SelStart(), 5);
}

} // namespace
