/*
 * Tests the line-break helpers: CountLineBreaks tallies CR LF pairs, lone CRs and lone LFs
 * separately, MajorityLineBreak picks the most frequent kind and falls back to a default for text
 * without breaks or on ties, and LineBreakBytes gives the bytes of each style.
 */
#include "platform/editor/line_breaks.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Expected counts of each kind, plus the majority expected when LF is passed as the default.
struct CountCase {
    std::string sa;
    int64_t crlf, cr, lf;
    TLineBreak majority; // with LF as the default
};

class LineBreakCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(LineBreakCountTest, CountsEachKindAndPicksTheMajority) {
    const CountCase& c = GetParam();
    const TLineBreakCounts counts = CountLineBreaks(c.sa);
    EXPECT_EQ(counts.i8CRLF, c.crlf);
    EXPECT_EQ(counts.i8CR, c.cr);
    EXPECT_EQ(counts.i8LF, c.lf);
    // Because LF is the default here, every text without breaks, and every tie LF is part of,
    // expects lbLF.
    EXPECT_EQ(MajorityLineBreak(c.sa, lbLF), c.majority);
}

// Traces: "\r\r\n\r" is a lone CR, then a pair, then a lone CR, giving 1, 2, 0; "\r\n\n\r" has one
// of each, a tie the LF default wins. The five-byte string keeps its embedded NULs, which must not
// stop the count.
INSTANTIATE_TEST_SUITE_P(Texts, LineBreakCountTest,
                         ::testing::Values(CountCase{"", 0, 0, 0, lbLF},
                                           CountCase{"no breaks", 0, 0, 0, lbLF},
                                           CountCase{"a\r\nb\r\nc\n", 2, 0, 1, lbCRLF},
                                           CountCase{"a\nb\nc\r\n", 1, 0, 2, lbLF},
                                           CountCase{"a\rb\rc\r\n", 1, 2, 0, lbCR},
                                           // CR at the very start and end, LF at the very start.
                                           CountCase{"\n\r", 0, 1, 1, lbLF},
                                           CountCase{"\r\r\n\r", 1, 2, 0, lbCR},
                                           CountCase{"\r\n\n\r", 1, 1, 1, lbLF},
                                           CountCase{std::string("a\0\r\n\0", 5), 1, 0, 0, lbCRLF},
                                           // LF CR is two breaks, not one.
                                           CountCase{"a\n\rb", 0, 1, 1, lbLF}),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                             // Names use the row index, because the texts hold control bytes that
                             // cannot appear in test names.
                             return "Text" + std::to_string(info.index);
                         });

// "a\r\nb\n" holds one CR LF and one LF, so it ties whichever of the two is the default.
TEST(LineBreakTest, TiesGoToTheDefaultWhenItLeads) {
    EXPECT_EQ(MajorityLineBreak("a\r\nb\n", lbCRLF), lbCRLF);
    EXPECT_EQ(MajorityLineBreak("a\r\nb\n", lbLF), lbLF);
    // The default is not among the leaders: LF before CR LF before CR.
    EXPECT_EQ(MajorityLineBreak("a\r\nb\n", lbCR), lbLF);
    // One CR LF ties one CR while the default LF has none, and CR LF is chosen ahead of CR.
    EXPECT_EQ(MajorityLineBreak("a\r\nb\r", lbLF), lbCRLF);
    // With no breaks at all, the default itself is returned.
    EXPECT_EQ(MajorityLineBreak("", lbCRLF), lbCRLF);
}

TEST(LineBreakTest, BytesOfEachStyle) {
    EXPECT_EQ(LineBreakBytes(lbCRLF), "\r\n");
    EXPECT_EQ(LineBreakBytes(lbCR), "\r");
    EXPECT_EQ(LineBreakBytes(lbLF), "\n");
}

} // namespace
