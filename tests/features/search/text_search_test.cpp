#include "features/search/text_search.h"
#include "tests/features/search/pieces.h"

#include <gtest/gtest.h>

namespace {

enum TDir { Down, Up };
enum TCase { AnyCase, ExactCase };
enum TWord { AnyText, WholeWord };

struct FindCase {
    const char* name;
    std::string text;
    std::string find;
    TDir dir;
    TCase cs;
    TWord ww;
    int64_t selStart; // 1-based selection, equal ends for a caret
    int64_t selEnd;
    int64_t expected;       // 1-based start of the selected occurrence, 0 for none
    int64_t boundStart = 0; // bounds, 0 for the whole text
    int64_t boundEnd = 0;
};

class FindOccurrence : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindOccurrence, SelectsTheSameOccurrenceWhereverTheGapLies) {
    const FindCase& c = GetParam();
    const TSearchOptions opt{c.dir == Down, c.cs == ExactCase, c.ww == WholeWord};
    for (const TTextPieces& text : AllSplits(c.text)) {
        const TSpan bounds =
            c.boundEnd ? TSpan{c.boundStart, c.boundEnd} : WholeText(text.Length());
        EXPECT_EQ(i8FindOccurrence(text, c.find, opt, {c.selStart, c.selEnd}, bounds), c.expected)
            << "gap after byte " << text.head.size();
    }
}

const FindCase gFindCases[] = {
    // Down from a caret: an occurrence starting at the caret is found.
    {"caret_at_occurrence", "foo bar", "foo", Down, AnyCase, AnyText, 1, 1, 1},
    {"caret_inside_occurrence", "foo bar foo", "foo", Down, AnyCase, AnyText, 2, 2, 9},
    {"caret_at_end", "foo", "foo", Down, AnyCase, AnyText, 4, 4, 0},
    // Down from a selection: the next start after the selection's first byte.
    {"selected_occurrence_skipped", "foo bar", "foo", Down, AnyCase, AnyText, 1, 4, 0},
    {"next_after_selected", "foo foo", "foo", Down, AnyCase, AnyText, 1, 4, 5},
    {"overlapping_down", "aaaa", "aa", Down, AnyCase, AnyText, 1, 3, 2},
    {"one_byte_moves_on_down", "aa", "a", Down, AnyCase, AnyText, 1, 2, 2},
    // Up from a caret: the last occurrence ending at or before it.
    {"ends_at_caret", "foo bar foo", "foo", Up, AnyCase, AnyText, 12, 12, 9},
    {"caret_inside_up", "foo bar foo", "foo", Up, AnyCase, AnyText, 11, 11, 1},
    {"caret_at_start_up", "foo", "foo", Up, AnyCase, AnyText, 1, 1, 0},
    // Up from a selection: never the selected occurrence again.
    {"one_byte_moves_on_up", "bab", "b", Up, AnyCase, AnyText, 3, 4, 1},
    {"only_selected_one_up", "abc", "b", Up, AnyCase, AnyText, 2, 3, 0},
    {"overlapping_up", "aaaa", "aa", Up, AnyCase, AnyText, 2, 4, 1},
    {"previous_of_three", "x.x.x", "x", Up, AnyCase, AnyText, 5, 6, 3},
    // Case: ASCII letters alone fold; other bytes compare as they are.
    {"folds_letters", "Foo", "fOO", Down, AnyCase, AnyText, 1, 1, 1},
    {"exact_case", "Foo fOO", "fOO", Down, ExactCase, AnyText, 1, 1, 5},
    {"exact_case_none", "Foo", "fOO", Down, ExactCase, AnyText, 1, 1, 0},
    {"e_acute_is_not_E_acute", "caf\xC3\x89", "CAF\xC3\xA9", Down, AnyCase, AnyText, 1, 1, 0},
    {"e_acute_as_is", "x caf\xC3\xA9", "CAF\xC3\xA9", Down, AnyCase, AnyText, 1, 1, 3},
    {"latin1_bytes_do_not_fold", "\xE9t\xC9", "\xC9", Up, AnyCase, AnyText, 4, 4, 3},
    {"bracket_not_brace", "[x", "{X", Down, AnyCase, AnyText, 1, 1, 0},
    {"at_not_backquote", "@", "`", Down, AnyCase, AnyText, 1, 1, 0},
    {"nul_bytes", std::string("a\0b\0c", 5), std::string("\0c", 2), Down, AnyCase, AnyText, 1, 1,
     4},
    // Whole words: only ASCII letters make words.
    {"word_inside_word_skipped", "concat cat.", "cat", Down, AnyCase, WholeWord, 1, 1, 8},
    {"underscore_bounds", "x cat_x", "cat", Down, AnyCase, WholeWord, 1, 1, 3},
    {"letter_after", "x cats", "cat", Down, AnyCase, WholeWord, 1, 1, 0},
    {"digit_bounds", "9cat9", "cat", Down, AnyCase, WholeWord, 1, 1, 2},
    {"high_byte_bounds",
     "\xE9"
     "cat\xC3",
     "CAT", Down, AnyCase, WholeWord, 1, 1, 2},
    {"at_text_start_down", "cat x", "cat", Down, AnyCase, WholeWord, 1, 1, 1},
    {"at_text_start_up", "cat x", "cat", Up, AnyCase, WholeWord, 6, 6, 1},
    {"at_text_end", "x\ncat", "cat", Down, AnyCase, WholeWord, 1, 1, 3},
    {"word_up_skips_part", "cat concat", "cat", Up, AnyCase, WholeWord, 11, 11, 1},
    {"next_word_after_rejected", "aa a", "a", Down, AnyCase, WholeWord, 1, 1, 4},
    // Bounds: the occurrence lies wholly inside them.
    {"bounds_down", "cat cat cat", "cat", Down, AnyCase, AnyText, 1, 1, 5, 5, 8},
    {"bounds_up", "cat cat cat", "cat", Up, AnyCase, AnyText, 12, 12, 5, 5, 8},
    {"bounds_cut_occurrence", "cat cat cat", "cat", Down, AnyCase, AnyText, 1, 1, 0, 5, 7},
    {"caret_before_bounds_up", "cat cat cat", "cat", Up, AnyCase, AnyText, 4, 4, 0, 5, 12},
    // Nothing to find.
    {"empty_find", "abc", "", Down, AnyCase, AnyText, 1, 1, 0},
    {"empty_text", "", "a", Up, AnyCase, AnyText, 1, 1, 0},
    {"longer_than_text", "ab", "abc", Down, AnyCase, AnyText, 1, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, FindOccurrence, ::testing::ValuesIn(gFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Long texts take the block-wise path: occurrences at every offset of a block, near both ends,
// and candidates whose first and last bytes match but whose middle does not.
TEST(ScanLongText, FindsEveryPlantedOccurrenceInBothDirections) {
    for (size_t i8Len : {15u, 16u, 17u, 33u, 100u}) {
        for (size_t i8At = 0; i8At + 3 <= i8Len; ++i8At) {
            std::string sa(i8Len, 'x');
            for (size_t j = 0; j + 3 <= i8Len; j += 5) {
                sa.replace(j, 3, "k.Y"); // first and last byte match "kaY" folded, middle not
            }
            sa.replace(i8At, 3, "KaY");
            const auto expected = static_cast<int64_t>(i8At);
            for (const TTextPieces& text : AllSplits(sa)) {
                const int64_t n = text.Length();
                EXPECT_EQ(i8ScanForward(text, "kay", false, 0, n), expected) << sa;
                EXPECT_EQ(i8ScanBackward(text, "kay", false, 0, n), expected) << sa;
                EXPECT_EQ(i8ScanForward(text, "kay", true, 0, n), -1) << sa;
                EXPECT_EQ(i8ScanForward(text, "KaY", true, expected + 1, n), -1) << sa;
                EXPECT_EQ(i8ScanBackward(text, "KaY", true, 0, expected + 2), -1) << sa;
            }
        }
    }
}

TEST(Searchable, NeedsAFindTextBeyondBlanksAndADocument) {
    EXPECT_TRUE(bSearchable(" a ", 1));
    EXPECT_FALSE(bSearchable(" \t\r\n", 10));
    EXPECT_FALSE(bSearchable("", 10));
    EXPECT_FALSE(bSearchable("a", 0));
    EXPECT_TRUE(bSearchable("\xA0", 1)); // a byte above 127 is not a blank
}

} // namespace
