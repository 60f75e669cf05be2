// Column data entry on plain lines: the shift-state texts, insertion on short and long lines,
// Backspace, and leaving column mode.
#include "features/column/column_mode.h"
#include "features/column/shift_state.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// The names come out in a fixed order whatever order the flags are combined in, so ssAltGr | ssAlt
// gives "ALT ALTgr ". ssRight alone names nothing, and ssLeft is named.
TEST(ShiftState, NamesEachFlagInOrderWithATrailingBlank) {
    const std::vector<std::pair<TShiftState, std::string>> cases = {
        {0, ""},
        {ssShift | ssCtrl, "SHIFT CTRL "},
        {ssRight, ""},
        {ssRight | ssLeft, "LEFT "},
        {ssAltGr | ssAlt, "ALT ALTgr "},
        {ssExtra2 | ssQuad | ssTriple | ssScroll | ssNum | ssCaps,
         "CAPS NUM SCROLL TRIPLE QUAD EXTRA2 "},
        {ssMiddle | ssDouble | ssMeta | ssSuper | ssHyper | ssExtra1,
         "MIDDLE DOUBLE META SUPER HYPER EXTRA1 "},
    };
    for (const auto& [shift, text] : cases) {
        EXPECT_EQ(saShiftState(shift), text) << shift;
    }
}

// Lines in memory, with a rectangular selection from (x1, y1) to (x2, y2).
class LinesEditor : public TColumnEditor {
public:
    // Line numbers y are one-based (line y is lines[y - 1]). Offsets passed to Insert are
    // zero-based character positions within that line.
    std::vector<std::string> lines;
    bool bColumn = true;
    bool bAvail = true;
    TColumnPoint begin, end, caret;
    int iUndoSteps = 0;
    int iDepth = 0;

    bool bSelAvail() const override { return bAvail; }
    bool bColumnSelection() const override { return bColumn; }
    TColumnPoint BlockBegin() const override { return begin; }
    TColumnPoint BlockEnd() const override { return end; }
    // A document of one empty line counts as empty text.
    bool bTextEmpty() const override { return lines.size() == 1 && lines[0].empty(); }
    int32_t iLineCount() const override { return static_cast<int32_t>(lines.size()); }
    int32_t iLineLength(int32_t y) const override {
        return static_cast<int32_t>(lines.at(size_t(y - 1)).size());
    }
    void Insert(int32_t y, int32_t offset, const std::string& sa) override {
        EXPECT_GT(iDepth, 0) << "edit outside an undo step";
        std::string& line = lines.at(size_t(y - 1));
        // A failed ASSERT returns from this method, so an insert past the line's end leaves the
        // line untouched and fails the test.
        ASSERT_LE(size_t(offset), line.size());
        line.insert(size_t(offset), sa);
    }
    // Removes the character just before the offset, so the offset must be at least 1; it always
    // reports one character removed.
    int32_t iRemoveBefore(int32_t y, int32_t offset) override {
        EXPECT_GT(iDepth, 0) << "edit outside an undo step";
        lines.at(size_t(y - 1)).erase(size_t(offset - 1), 1);
        return 1;
    }
    // Setting the caret drops the selection, as an editor does when the caret moves.
    void Caret(TColumnPoint pt) override {
        caret = pt;
        bAvail = false;
    }
    void BeginUndoBlock() override { ++iDepth; }
    // Nested blocks make one undo step: only the close that brings the depth back to zero is
    // counted.
    void EndUndoBlock() override {
        if (--iDepth == 0) {
            ++iUndoSteps;
        }
    }
};

class ColumnEntry : public ::testing::Test {
protected:
    // Column mode comes on with a key that types nothing (Shift), as with the user's first
    // key after making the column.
    void Start(std::vector<std::string> P_LINES, TColumnPoint P_BEGIN, TColumnPoint P_END) {
        se.lines = std::move(P_LINES);
        se.begin = P_BEGIN;
        se.end = P_END;
        // Key 16 is Shift in the Windows virtual-key numbering that the other codes here also
        // follow (8 Backspace, 13 Enter, 27 Esc, 40 Down, 46 Delete, 145 Scroll Lock).
        const auto r = mode.KeyDown(se, 16, ssShift, "");
        ASSERT_TRUE(r.bEntered);
        ASSERT_FALSE(r.bConsumed);
    }
    bool Type(const std::string& P_SA, TShiftState P_SHIFT = 0, uint16_t P_U2KEY = 'X') {
        return mode.KeyDown(se, P_U2KEY, P_SHIFT, P_SA).bConsumed;
    }

    LinesEditor se;
    TColumnMode mode;
};

TEST_F(ColumnEntry, TypingGoesIntoEveryLineOfTheColumnOneUndoStepEach) {
    Start({"ab", "cd", "ef"}, {2, 1}, {2, 3});
    EXPECT_TRUE(Type("x"));
    EXPECT_EQ(se.lines, (std::vector<std::string>{"axb", "cxd", "exf"}));
    EXPECT_EQ(se.caret.x, 3);
    EXPECT_EQ(se.caret.y, 1);
    EXPECT_TRUE(Type("!", ssShift, '1'));
    EXPECT_EQ(se.lines, (std::vector<std::string>{"ax!b", "cx!d", "ex!f"}));
    EXPECT_EQ(se.iUndoSteps, 2);
    EXPECT_TRUE(mode.bColLocked);
    EXPECT_EQ(mode.iColStartX, 4);
    EXPECT_EQ(mode.iColEndX, 4);
}

TEST_F(ColumnEntry, ShortLinesAreFilledAndLinesPastTheEndSkipped) {
    const std::string long_line(200000, 'L');
    Start({"abcd", "", "a", long_line}, {4, 1}, {4, 6});
    EXPECT_TRUE(Type("Q"));
    EXPECT_EQ(se.lines[0], "abcQd");
    EXPECT_EQ(se.lines[1], "   Q");
    EXPECT_EQ(se.lines[2], "a  Q");
    EXPECT_EQ(se.lines[3], "LLLQ" + long_line.substr(3));
    EXPECT_EQ(se.lines.size(), 4u);
}

TEST_F(ColumnEntry, KeysThatTypeNothingOrCarryModifiersInsertNothing) {
    Start({"ab", "cd"}, {2, 1}, {2, 2});
    const std::vector<std::tuple<std::string, TShiftState, uint16_t>> keys = {
        {"", 0, 113},       // F2
        {"", 0, 96 + 4},    // keypad navigation without Num Lock
        {"\t", 0, 9},       // Tab
        {"x", ssAlt, 'X'},  // Alt+X
        {"x", ssMeta, 'X'}, // Meta+X
    };
    for (const auto& [text, shift, key] : keys) {
        EXPECT_FALSE(Type(text, shift, key)) << key;
    }
    EXPECT_EQ(se.lines, (std::vector<std::string>{"ab", "cd"}));
    EXPECT_TRUE(mode.bColumnMode);
}

TEST_F(ColumnEntry, AColumnOfOneLineTakesNoTyping) {
    Start({"ab", "cd"}, {2, 1}, {2, 1});
    EXPECT_FALSE(Type("x"));
    EXPECT_EQ(se.lines, (std::vector<std::string>{"ab", "cd"}));
}

// Trace: at x 3 the first Backspace removes "b" and "f", and "d" is too short to lose anything. At
// x 2 the second removes "a", "d" and "e". At x 1 the key is consumed but changes nothing, and the
// next one is no longer consumed.
TEST_F(ColumnEntry, BackspaceRemovesOneColumnThenEndsBelowColumnOne) {
    Start({"abc", "d", "efg"}, {3, 1}, {3, 3});
    EXPECT_TRUE(Type("", 0, 8));
    EXPECT_EQ(se.lines, (std::vector<std::string>{"ac", "d", "eg"}));
    EXPECT_EQ(mode.iColStartX, 2);
    EXPECT_EQ(se.iUndoSteps, 1);
    EXPECT_TRUE(Type("", 0, 8));
    EXPECT_EQ(se.lines, (std::vector<std::string>{"c", "", "g"}));
    // At column 1 nothing is left of the column: the text stays, the column moves on.
    EXPECT_TRUE(Type("", 0, 8));
    EXPECT_EQ(se.lines, (std::vector<std::string>{"c", "", "g"}));
    EXPECT_EQ(mode.iColStartX, 0);
    EXPECT_FALSE(Type("", 0, 8));
    EXPECT_FALSE(mode.bColumnMode);
}

TEST_F(ColumnEntry, NavigationCtrlAndAStreamSelectionLeave) {
    struct Leave {
        uint16_t key;
        TShiftState shift;
        bool bStreamSelection;
    };
    const Leave cases[] = {{27, 0, false}, {40, ssShift, false}, {13, 0, false},
                           {46, 0, false}, {'C', ssCtrl, false}, {'X', 0, true},
                           {145, 0, false}};
    // Each case starts column mode afresh. The stream-selection case types "x" with the column
    // flag off and must leave column mode without inserting it.
    for (const Leave& c : cases) {
        Start({"ab", "cd"}, {2, 1}, {2, 2});
        se.bColumn = !c.bStreamSelection;
        se.bAvail = true;
        EXPECT_FALSE(Type(c.bStreamSelection ? "x" : "", c.shift, c.key)) << c.key;
        EXPECT_FALSE(mode.bColumnMode) << c.key;
        EXPECT_EQ(mode.iColStartX, 0) << c.key;
        EXPECT_EQ(se.lines, (std::vector<std::string>{"ab", "cd"})) << c.key;
        // The column flag is restored so that the next Start works on a column selection.
        se.bColumn = true;
    }
}

// Alt alone does not enter column mode. With the left button held it enters using the block ends
// even with no selection: iColStartY 2 comes from begin, and iColEndX 2 from end.
TEST(ColumnMode, AltWithTheLeftButtonStartsItWithoutAColumnSelection) {
    LinesEditor se;
    se.lines = {"ab", "cd"};
    se.bColumn = false;
    se.bAvail = false;
    se.begin = {1, 2};
    se.end = {2, 2};
    TColumnMode mode;
    EXPECT_FALSE(mode.KeyDown(se, 18, ssAlt, "").bEntered);
    EXPECT_TRUE(mode.KeyDown(se, 18, ssAlt | ssLeft, "").bEntered);
    EXPECT_EQ(mode.iColStartY, 2);
    EXPECT_EQ(mode.iColEndX, 2);
}

} // namespace
