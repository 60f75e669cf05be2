// Search and replace, trimming, cutting and splicing.
#include "foundation/strings.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SnrCase {
    std::string saIn, saSearch, saReplace;
    bool bCaseSensitive;
    std::string saOut;
};

class SearchAndReplace : public ::testing::TestWithParam<SnrCase> {};

TEST_P(SearchAndReplace, ReplacesAsTabled) {
    const SnrCase& c = GetParam();
    EXPECT_EQ(saSNRStr(c.saIn, c.saSearch, c.saReplace, c.bCaseSensitive), c.saOut)
        << "'" << c.saIn << "' '" << c.saSearch << "' -> '" << c.saReplace << "'";
}

// An empty search text or an empty input returns the input unchanged, and so does a search longer
// than the input. In a worked case, "aab" with "ab" replaced by "b" first gives "ab", because the
// leading a joins the new b, and that is replaced again to give "b".
INSTANTIATE_TEST_SUITE_P(
    Table, SearchAndReplace,
    ::testing::Values(
        SnrCase{"Say %1 now", "%1", "x", true, "Say x now"},
        SnrCase{"%1%1", "%1", "ab", true, "abab"}, SnrCase{"abc", "", "x", true, "abc"},
        SnrCase{"", "a", "x", true, ""}, SnrCase{"abc", "abcd", "x", true, "abc"},
        SnrCase{"aaa", "a", "", true, ""},
        // A replacement that forms a new occurrence with its surroundings is replaced too.
        SnrCase{"aabb", "ab", "", true, ""}, SnrCase{"aaabbb", "ab", "", true, ""},
        SnrCase{"xaabbx", "ab", "", true, "xx"}, SnrCase{"aab", "ab", "b", true, "b"},
        SnrCase{"abab", "ab", "ba", true, "bbaa"},
        // Case sensitivity.
        SnrCase{"aAa", "a", "x", true, "xAx"}, SnrCase{"aAa", "a", "x", false, "xxx"},
        SnrCase{"Hello HELLO", "hello", "bye", false, "bye bye"},
        SnrCase{"aABb", "ab", "", false, ""},
        // The replacement keeps its own case.
        SnrCase{"XyZ", "y", "Q", false, "XQZ"},
        // A replacement that holds the search text: each occurrence is replaced once.
        SnrCase{"aAa", "a", "A", false, "AAA"}, SnrCase{"a", "a", "aa", true, "aa"},
        SnrCase{"run %1", "%1", "x%1y", true, "run x%1y"}, SnrCase{"ab", "a", "XAX", false, "XAXb"},
        SnrCase{"aaa", "aa", "aaa", true, "aaaa"},
        // Bytes above 127 and NUL are plain characters.
        SnrCase{std::string("a\0b\xE9", 4), std::string("\0", 1), "-", true, "a-b\xE9"},
        SnrCase{"\xE9\xC9", "\xE9", "e", false, "e\xC9"}));

TEST(SearchAndReplace, ThreeArgumentFormIgnoresCase) {
    // The three-argument form ignores case, and "%1" is kept because it is not the search text.
    EXPECT_EQ(saSNRStr("Path=%1 PATH", "path", "p"), "p=%1 p");
    EXPECT_EQ(saSNRStr("aAa", "a", "A"), "AAA");
}

TEST(SearchAndReplace, LargeInputFinishesWithAllReplaced) {
    std::string saIn;
    // 200000 copies of the 3-byte "x%1". Each becomes "x" plus the 8-byte "file.txt", 9 bytes in
    // all, and with "%1%1" each becomes 5 bytes, so a replacement is not searched again on its
    // own.
    for (int i = 0; i < 200000; ++i) {
        saIn += "x%1";
    }
    const std::string saOut = saSNRStr(saIn, "%1", "file.txt", true);
    EXPECT_EQ(saOut.size(), 200000u * 9u);
    EXPECT_EQ(saOut.find("%1"), std::string::npos);
    // Replacement holding the search text: still one replacement per occurrence.
    EXPECT_EQ(saSNRStr(saIn, "%1", "%1%1", true).size(), 200000u * 5u);
}

TEST(SearchAndReplace, ReplacementThatKeepsGrowingStillEnds) {
    // Every leading "a" doubles the "b"s behind it; repeated without end this would need
    // 2^60 characters. The call must come back with a finite text.
    const std::string saOut = saSNRStr(std::string(60, 'a') + "b", "ab", "bba", true);
    // The result must be longer than the 61 input bytes, so replacing took place, yet stay under
    // 64 MiB, so the repeated scanning stops.
    EXPECT_GT(saOut.size(), 61u);
    EXPECT_LT(saOut.size(), 64u << 20);
}

TEST(SearchAndReplace, MemoryFollowsTheTextNotEightTimesIt) {
    // 8 MiB with no match, and one where every replacement is read again: besides the input
    // and the result, the call may keep what the search text's length needs, not per-byte
    // state. The peak is measured in a child so that this process's heap does not count.
    const auto peakKiB = [](auto P_WORK) {
        // Each job runs in a forked child. wait4 returns the child's resource usage, whose
        // ru_maxrss is its peak resident size in KiB on Linux.
        const pid_t pid = fork();
        if (pid == 0) {
            // A job normally ends the child itself with _exit, 0 for a correct result and 1
            // otherwise. The _exit(0) covers a job that returns.
            P_WORK();
            _exit(0);
        }
        int iStatus = 0;
        rusage usage{};
        wait4(pid, &iStatus, 0, &usage);
        // A nonzero exit means the call in the child gave a wrong result.
        EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0);
        return usage.ru_maxrss;
    };
    const size_t uBytes = 8u << 20;
    const long iBaseline = peakKiB([&] {
        // The baseline holds the input and one copy of the same size, about 16 MiB, standing for
        // input plus result.
        std::string sa(uBytes, 'x');
        std::string saCopy = sa;
        _exit(saCopy.size() == uBytes ? 0 : 1);
    });
    const long iNoMatch = peakKiB([&] {
        const std::string sa(uBytes, 'x');
        _exit(saSNRStr(sa, "needle", "pin", false).size() == uBytes ? 0 : 1);
    });
    const long iCascade = peakKiB([&] {
        // "aa...abb...b" collapses step by step: every replacement is read again.
        const std::string sa = std::string(uBytes / 2, 'a') + std::string(uBytes / 2, 'b');
        _exit(saSNRStr(sa, "ab", "", true).empty() ? 0 : 1);
    });
    // The slack is 16 MiB, twice the 8 MiB input, so eight bytes of state per input byte (64 MiB
    // here) would exceed it.
    const long iSlackKiB = 16 * 1024;
    EXPECT_LT(iNoMatch, iBaseline + iSlackKiB);
    EXPECT_LT(iCascade, iBaseline + iSlackKiB);
}

struct TrimCase {
    std::string saIn, saL, saR, saBoth;
};

class Trimming : public ::testing::TestWithParam<TrimCase> {};

TEST_P(Trimming, RemovesSpacesOnly) {
    const TrimCase& c = GetParam();
    EXPECT_EQ(saLTrim(c.saIn), c.saL);
    EXPECT_EQ(saRTrim(c.saIn), c.saR);
    EXPECT_EQ(saTrim(c.saIn), c.saBoth);
}

// Only the space character is trimmed and tabs stay, so " \t " loses its outer spaces and keeps
// the tab.
INSTANTIATE_TEST_SUITE_P(Table, Trimming,
                         ::testing::Values(TrimCase{"  a b  ", "a b  ", "  a b", "a b"},
                                           TrimCase{"", "", "", ""}, TrimCase{"   ", "", "", ""},
                                           TrimCase{"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
                                           TrimCase{" \t ", "\t ", " \t", "\t"}));

TEST(Text, CaseReverseRepeat) {
    // Case changes touch only ASCII letters, and the high byte at the end stays as it is.
    EXPECT_EQ(saUpperCase("abz AZ 1\xE9"), "ABZ AZ 1\xE9");
    EXPECT_EQ(saLowerCase("ABZ az 1\xC9"), "abz az 1\xC9");
    EXPECT_EQ(saReverse("abc"), "cba");
    EXPECT_EQ(saReverse(""), "");
    EXPECT_EQ(saRepeatChar('-', 3), "---");
    EXPECT_EQ(saRepeatChar('-', 0), "");
    // A negative count gives an empty text, just as zero does.
    EXPECT_EQ(saRepeatChar('-', -2), "");
}

struct LeftRightCase {
    int32_t i;
    std::string saLeft, saRight;
};

class LeftRight : public ::testing::TestWithParam<LeftRightCase> {};

TEST_P(LeftRight, TakesAtMostTheText) {
    EXPECT_EQ(saLeftStr("abcdef", GetParam().i), GetParam().saLeft);
    EXPECT_EQ(saRightStr("abcdef", GetParam().i), GetParam().saRight);
}

// A count beyond the text length gives the whole text, and zero or a negative count gives nothing.
INSTANTIATE_TEST_SUITE_P(Table, LeftRight,
                         ::testing::Values(LeftRightCase{2, "ab", "ef"},
                                           LeftRightCase{6, "abcdef", "abcdef"},
                                           LeftRightCase{9, "abcdef", "abcdef"},
                                           LeftRightCase{0, "", ""}, LeftRightCase{-1, "", ""}));

TEST(EqualSign, SplitsAtTheFirstEqualSign) {
    EXPECT_EQ(saGetStringBeforeEqualSign("key=value=x"), "key");
    EXPECT_EQ(saGetStringAfterEqualSign("key=value=x"), "value=x");
    EXPECT_EQ(saGetStringBeforeEqualSign("key="), "key");
    EXPECT_EQ(saGetStringAfterEqualSign("key="), "");
    EXPECT_EQ(saGetStringBeforeEqualSign("=v"), "");
    EXPECT_EQ(saGetStringAfterEqualSign("=v"), "v");
    // Without an equal sign both halves are empty; the key side is not returned as the whole text.
    EXPECT_EQ(saGetStringBeforeEqualSign("novalue"), "");
    EXPECT_EQ(saGetStringAfterEqualSign("novalue"), "");
}

struct SpliceCase {
    std::string saSrc;
    int64_t i8Start, i8Length;
    std::string saMid, saCut;
};

class MidAndCut : public ::testing::TestWithParam<SpliceCase> {};

TEST_P(MidAndCut, TakeAndRemoveTheSameSpan) {
    const SpliceCase& c = GetParam();
    EXPECT_EQ(saMid(c.saSrc, c.i8Start, c.i8Length), c.saMid);
    EXPECT_EQ(saCut(c.saSrc, c.i8Start, c.i8Length), c.saCut);
}

// Start is 1-based, so start 3, length 2 of "abcdef" gives "cd". A span running past the end is
// cut at the end, so start 5, length 10 gives "ef", and start 7 gives nothing. INT64_MAX for start
// and length must not overflow. For start -4, length 3 the take still reads 3 bytes from position
// 1, giving "abc".
INSTANTIATE_TEST_SUITE_P(
    Table, MidAndCut,
    ::testing::Values(
        SpliceCase{"abcdef", 3, 2, "cd", "abef"}, SpliceCase{"abcdef", 2, 3, "bcd", "aef"},
        SpliceCase{"abcdef", 7, 1, "", "abcdef"}, SpliceCase{"abcdef", 5, 10, "ef", "abcd"},
        SpliceCase{"abcdef", 6, 1, "f", "abcde"}, SpliceCase{"abcdef", 1, 6, "abcdef", ""},
        SpliceCase{"abcdef", 2, 0, "", "abcdef"}, SpliceCase{"abcdef", 2, -3, "", "abcdef"},
        SpliceCase{"", 1, 1, "", ""}, SpliceCase{"abcdef", INT64_MAX, INT64_MAX, "", "abcdef"},
        SpliceCase{"abcdef", 3, INT64_MAX, "cdef", "ab"},
        // A start before the text counts from its start
        // for taking, and removes nothing.
        SpliceCase{"abcdef", 0, 2, "ab", "abcdef"}, SpliceCase{"abcdef", -4, 3, "abc", "abcdef"}));

struct InsertCase {
    std::string saSrc, saIns;
    int64_t i8Start;
    std::string saOut;
};

class Insert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(Insert, LandsAtTheColumn) {
    EXPECT_EQ(saInsert(GetParam().saSrc, GetParam().saIns, GetParam().i8Start), GetParam().saOut);
}

// The column is 1-based, and a short source is padded with spaces: "ab" with X at column 5 gets
// two spaces, so X lands in column 5. An empty insert still pads, so "ab" at column 4 becomes "ab
// ". Column 0 or INT64_MIN inserts at the front.
INSTANTIATE_TEST_SUITE_P(
    Table, Insert,
    ::testing::Values(InsertCase{"ab", "X", 5, "ab  X"}, InsertCase{"abcd", "X", 3, "abXcd"},
                      InsertCase{"abcd", "X", 1, "Xabcd"}, InsertCase{"abcd", "X", 5, "abcdX"},
                      InsertCase{"", "X", 3, "  X"}, InsertCase{"ab", "", 4, "ab "},
                      InsertCase{"abcd", "X", 0, "Xabcd"},
                      InsertCase{"abcd", "X", INT64_MIN, "Xabcd"},
                      // Padding to a column no 32-bit count reaches is out of range: the source
                      // comes back unchanged, and no exception escapes.
                      InsertCase{"ab", "X", int64_t{1} << 40, "ab"},
                      InsertCase{"ab", "X", INT64_MAX, "ab"},
                      InsertCase{"", "", int64_t{INT32_MAX} + 2, ""}));

struct NoExtCase {
    std::string saIn, saOut;
};

class FileNameNoExt : public ::testing::TestWithParam<NoExtCase> {};

TEST_P(FileNameNoExt, CutsAtTheFirstDotOfTheName) {
    EXPECT_EQ(saFileNameNoExt(GetParam().saIn), GetParam().saOut);
}

// Only the last path component is cut, at its first dot, so "x.tar.gz" becomes "x". Dots in
// directory names are kept, whether the separator is a backslash or a slash.
INSTANTIATE_TEST_SUITE_P(Table, FileNameNoExt,
                         ::testing::Values(NoExtCase{"C:\\a.b\\x.tar.gz", "C:\\a.b\\x"},
                                           NoExtCase{"C:\\work\\readme", "C:\\work\\readme"},
                                           NoExtCase{"/home/a.b/x.tar.gz", "/home/a.b/x"},
                                           NoExtCase{"/home/a.b/readme", "/home/a.b/readme"},
                                           NoExtCase{"x.cpp", "x"}, NoExtCase{"", ""}));

struct ProperCase {
    std::string saIn, saOut;
};

class Proper : public ::testing::TestWithParam<ProperCase> {};

TEST_P(Proper, CapitalisesWords) {
    EXPECT_EQ(saProper(GetParam().saIn), GetParam().saOut);
}

// Leading and trailing spaces, tabs, CR and LF are removed, but runs between words stay. A letter
// is capitalised only at the start of a word after whitespace and the rest is lowered, so "a-b"
// keeps its "b" and "1st" keeps its "s".
INSTANTIATE_TEST_SUITE_P(Table, Proper,
                         ::testing::Values(ProperCase{"the QUICK brown", "The Quick Brown"},
                                           ProperCase{"  hELLO   wORLD ", "Hello   World"},
                                           ProperCase{"\t\r\nabc\n", "Abc"}, ProperCase{"", ""},
                                           ProperCase{" \t ", ""},
                                           ProperCase{"a-b c\td", "A-b C\td"},
                                           ProperCase{"1st place", "1st Place"}));

} // namespace
