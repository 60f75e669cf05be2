/*
 * Tests Replace All from its scan to the text it leaves, across every place the buffer's gap can
 * lie. saReplaceAll drives the three steps in order: ReplaceAllOccurrences finds the starts once,
 * in the original text; ReplaceBatches groups them; and BatchText builds each batch's replacement
 * from the text as the earlier batches left it, carrying the running length change. Further tests
 * cover the scan's progress callback, bReplacementChanges, and i8MovedPosition.
 */
#include "features/search/replace_all.h"
#include "tests/features/search/pieces.h"

#include <gtest/gtest.h>

namespace {

// What Replace All leaves of P_SA: the occurrences found, replaced in batches of P_I8BATCH bytes
// the way the editor applies them, each batch built from the text as the batches before left it.
std::string saReplaceAll(const TTextPieces& P_TEXT, const std::string& P_SAFIND,
                         const std::string& P_SAREPLACE, const TSearchOptions& P_OPT, TSpan P_SEL,
                         TSpan P_BOUNDS, int64_t P_I8BATCH, size_t* P_PCOUNT = nullptr) {
    const auto starts = ReplaceAllOccurrences(P_TEXT, P_SAFIND, P_OPT, P_SEL, P_BOUNDS);
    EXPECT_TRUE(starts.has_value());
    if (P_PCOUNT) {
        *P_PCOUNT = starts->size();
    }
    std::string sa;
    // Batches are applied to one plain copy of the pieces, so the result does not depend on where
    // the gap was.
    P_TEXT.AppendTo(sa, 0, P_TEXT.Length());
    const auto i8L = static_cast<int64_t>(P_SAFIND.size());
    // The running length change from the batches already applied. For "aaa" with "a" replaced by
    // "aa" in one-occurrence batches, it goes 1, 2, 3, and lets BatchText place original starts in
    // the grown text.
    int64_t i8Shift = 0;
    for (const TBatchRange& r : ReplaceBatches(*starts, i8L, P_I8BATCH)) {
        // Each batch is built from the current text, wrapped as a single piece with an empty tail.
        const TTextPieces now{sa, {}};
        const TReplaceBatch b = BatchText(now, *starts, r, i8L, P_SAREPLACE, i8Shift);
        // Batch positions are 1-based with an exclusive end, so the 0-based replace starts one
        // byte earlier and covers i8End - i8Start bytes.
        sa.replace(static_cast<size_t>(b.i8Start - 1), static_cast<size_t>(b.i8End - b.i8Start),
                   b.saText);
        i8Shift += static_cast<int64_t>(b.saText.size()) - (b.i8End - b.i8Start);
    }
    return sa;
}

struct ReplaceCase {
    const char* name;
    std::string text;
    std::string find;
    std::string replace;
    bool down;
    bool wholeWord;
    int64_t selStart;
    // Positions are 1-based, so 0 can serve as a marker and never names a real position.
    int64_t selEnd; // 0: the end of the text
    std::string expected;
    size_t count;
    int64_t boundStart = 0; // bounds, 0 for the whole text
    int64_t boundEnd = 0;
};

class ReplaceAll : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAll, ReplacesEachOccurrenceOnceWhereverTheGapLies) {
    const ReplaceCase& c = GetParam();
    const TSearchOptions opt{c.down, false, c.wholeWord};
    for (const TTextPieces& text : AllSplits(c.text)) {
        // The end of the text is Length() + 1 in these 1-based positions.
        const int64_t i8End = c.selEnd ? c.selEnd : text.Length() + 1;
        const TSpan bounds =
            c.boundEnd ? TSpan{c.boundStart, c.boundEnd} : WholeText(text.Length());
        // Batches of 1 and 4 bytes split the work into many batches; 1 << 20 puts every case into
        // a single batch.
        for (int64_t i8Batch : {1, 4, 1 << 20}) {
            size_t count = 0;
            EXPECT_EQ(saReplaceAll(text, c.find, c.replace, opt, {c.selStart, i8End}, bounds,
                                   i8Batch, &count),
                      c.expected)
                << "gap after byte " << text.head.size() << ", batches of " << i8Batch;
            EXPECT_EQ(count, c.count);
        }
    }
}

// In the overlap cases, searching down from the left takes "aa" at 1 and goes on past it, while
// searching up takes the one at 2. Selections count as found going either way.
const ReplaceCase gReplaceCases[] = {
    {"each_once_down", "aaa", "a", "b", true, false, 1, 1, "bbb", 3},
    {"each_once_up", "aaa", "a", "b", false, false, 4, 4, "bbb", 3},
    {"growing_down", "aaa", "a", "aa", true, false, 1, 1, "aaaaaa", 3},
    {"growing_up_from_text_start", "ab", "a", "aa", false, false, 3, 3, "aab", 1},
    {"shrinking", "abcabc", "abc", "", true, false, 1, 1, "", 2},
    {"overlaps_down_from_left", "aaa", "aa", "x", true, false, 1, 1, "xa", 1},
    {"overlaps_up_from_right", "aaa", "aa", "x", false, false, 4, 4, "ax", 1},
    {"down_from_caret", "a a a", "a", "b", true, false, 3, 3, "a b b", 2},
    {"up_to_caret", "a a a", "a", "b", false, false, 3, 3, "b a a", 1},
    {"down_includes_selected", "a a a", "a", "b", true, false, 3, 4, "a b b", 2},
    {"up_includes_selected", "a a a", "a", "b", false, false, 3, 4, "b b a", 2},
    {"case_folded", "Cat cAT", "cat", "dog", true, false, 1, 1, "dog dog", 2},
    {"whole_words_of_the_old_text", "cat concat cat", "cat", "dog", true, true, 1, 1,
     "dog concat dog", 2},
    {"word_test_before_replacing", ".a.a", ".a", ".1", true, true, 1, 1, ".1.a", 1},
    {"none", "xyz", "a", "b", true, false, 1, 1, "xyz", 0},
    {"inside_bounds_only", "cat\ncat cat\ncat", "cat", "dog", true, false, 5, 5,
     "cat\ndog dog\ncat", 2, 5, 12},
    {"inside_bounds_up", "cat\ncat cat\ncat", "cat", "dog", false, false, 12, 12,
     "cat\ndog dog\ncat", 2, 5, 12},
    {"ends_at_bound", "ab ab", "ab", "c", true, false, 1, 1, "c ab", 1, 1, 3},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAll, ::testing::ValuesIn(gReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceAllScan, ReportsProgressAndStopsWhenTold) {
    // The 20 MiB text has no "y", so the scan must cover it all and reports progress. The callback
    // returns false on its second call, which ends the scan with no result.
    const std::string sa(20 << 20, 'x');
    const TTextPieces text{std::string_view(sa).substr(0, 7), std::string_view(sa).substr(7)};
    std::vector<int64_t> seen;
    const auto stopAtSecond = [&](int64_t done, int64_t total) {
        EXPECT_EQ(total, text.Length());
        seen.push_back(done);
        return seen.size() < 2;
    };
    for (bool bDown : {true, false}) {
        seen.clear();
        const TSearchOptions opt{bDown, false, false};
        // Searching up starts from the end of the text.
        const TSpan sel = bDown ? TSpan{1, 1} : TSpan{text.Length() + 1, text.Length() + 1};
        EXPECT_FALSE(
            ReplaceAllOccurrences(text, "y", opt, sel, WholeText(text.Length()), stopAtSecond)
                .has_value());
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_GT(seen[0], 0);
        EXPECT_GT(seen[1], seen[0]);
        EXPECT_LT(seen[1], text.Length());
    }
}

TEST(ReplacementChanges, OnlyWhenSomeReplacedByteDiffers) {
    const std::string sa = "aAa";
    const TTextPieces text{sa, {}};
    // "aAa" with starts {1, 3} replaced by "a" keeps the same bytes. Start 2 holds "A", which
    // matches when case is folded but differs byte for byte. Replacing with "aa" changes the
    // length, and no starts means no change.
    EXPECT_FALSE(bReplacementChanges(text, {1, 3}, 1, "a"));
    EXPECT_TRUE(bReplacementChanges(text, {1, 2}, 1, "a"));
    EXPECT_TRUE(bReplacementChanges(text, {1}, 1, "aa"));
    EXPECT_FALSE(bReplacementChanges(text, {}, 1, "b"));
}

struct MoveCase {
    // A position moved by an edit that replaces start..end with newLen bytes; toEnd marks the
    // position as the end of a span.
    int64_t pos, start, end, newLen;
    bool toEnd;
    int64_t expected;
};

class MovedPosition : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovedPosition, FollowsTheEdit) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(i8MovedPosition(c.pos, c.start, c.end, c.newLen, c.toEnd), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovedPosition,
    ::testing::Values(MoveCase{3, 5, 8, 1, false, 3}, // before the edit
                      MoveCase{5, 5, 8, 1, false, 5}, // a start at the edit's start
                      MoveCase{5, 5, 8, 1, true, 5},  // so does an end: the edit is after it
                      MoveCase{8, 5, 8, 1, true, 6},  // at the edit's end: by the difference
                      MoveCase{20, 5, 8, 6, false, 23}, MoveCase{6, 5, 8, 1, false, 5},
                      MoveCase{6, 5, 8, 1, true, 6}, MoveCase{6, 5, 5, 4, false, 10}));

} // namespace
