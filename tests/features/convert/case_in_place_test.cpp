// Case conversion where the bytes lie: the result equals the conversion of a copy, whatever
// the pieces the range comes in, and switching the marked bytes undoes and redoes it exactly.
#include "features/convert/case_in_place.h"
#include "features/convert/conversions.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Every byte value, then letters around the word boundaries of the marks.
std::string saAllBytes() {
    std::string sa;
    for (int i = 0; i < 256; ++i) {
        sa += static_cast<char>(i);
    }
    for (int i = 0; i < 300; ++i) {
        sa += "aZ@[`{\0\r\n\xc3\xa4"s[static_cast<size_t>(i) % 11];
    }
    return sa;
}

TEST(CaseInPlace, ConvertsAsACopyWouldAndSwitchesBackAndForth) {
    struct Case {
        std::string saName;
        std::string saIn;
        std::vector<size_t> Splits; // where the range is cut into pieces (the buffer's gap)
    };
    const std::string saBytes = saAllBytes();
    const std::vector<Case> cases = {
        {"empty", "", {}},
        {"no letters", "0123 \0\xff\xe4\r\n!"s, {3}},
        {"every byte in one piece", saBytes, {}},
        {"cut at a word of marks", saBytes, {64}},
        {"cut inside words", saBytes, {1, 63, 65, 200, 511}},
        {"cut into bytes", saBytes.substr(0, 140), {1, 2, 3, 4, 5, 127, 128, 129}},
        {"letters only", std::string(1000, 'q') + std::string(1000, 'Q'), {999}},
    };
    for (const Case& c : cases) {
        for (const bool bUpper : {true, false}) {
            SCOPED_TRACE(c.saName + (bUpper ? " upper" : " lower"));
            const std::string saWant =
                bUpper ? saConvertUpperCase(c.saIn) : saConvertLowerCase(c.saIn);
            std::string sa = c.saIn;
            std::vector<std::span<char>> pieces;
            size_t uFrom = 0;
            for (const size_t u : c.Splits) {
                pieces.emplace_back(sa.data() + uFrom, u - uFrom);
                uFrom = u;
            }
            pieces.emplace_back(sa.data() + uFrom, sa.size() - uFrom);
            TCaseChange change(sa.size());
            uFrom = 0;
            for (const std::span<char> p : pieces) {
                change.Convert(p, uFrom, bUpper);
                uFrom += p.size();
            }
            EXPECT_EQ(sa, saWant);
            size_t uDiffer = 0;
            for (size_t i = 0; i < sa.size(); ++i) {
                uDiffer += sa[i] != c.saIn[i] ? 1 : 0;
            }
            EXPECT_EQ(change.uChanged(), uDiffer);
            // Undo and redo switch the marked bytes, also a piece at a time in another cut.
            change.Toggle(sa, 0);
            EXPECT_EQ(sa, c.saIn);
            const size_t uHalf = sa.size() / 2 + 1;
            change.Toggle(std::span(sa).first(std::min(uHalf, sa.size())), 0);
            change.Toggle(std::span(sa).subspan(std::min(uHalf, sa.size())),
                          std::min(uHalf, sa.size()));
            EXPECT_EQ(sa, saWant);
        }
    }
}

} // namespace
