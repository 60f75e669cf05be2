/*
 * Checks how a command template is split into arguments with shell-like quoting but no expansion,
 * and how a file name or other text replaces placeholders in the arguments. bSplitCommandLine
 * fills a list or explains its refusal. bCommandArguments splits and places in one call and leaves
 * an empty list when it fails. saJoinCommandLine quotes arguments so that splitting them gives the
 * same list back.
 */
#include "features/commands/command_line.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

struct SplitCase {
    const char* cmd;
    Args args;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

// The cases show that blanks, tabs, CR and LF separate words. Single quotes keep backslashes
// literal. Double quotes unescape only \" and \\. Outside quotes a backslash escapes the next
// character. $, backquotes, ;, *, ~ and # are plain text, and bytes that are not UTF-8 pass
// through unchanged.
TEST_P(Split, FollowsTheQuotingRules) {
    Args args;
    std::string saError;
    ASSERT_TRUE(bSplitCommandLine(GetParam().cmd, args, saError)) << saError;
    EXPECT_EQ(args, GetParam().args);
    EXPECT_EQ(saError, "");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Split,
    ::testing::Values(SplitCase{"cc %1 -o out", {"cc", "%1", "-o", "out"}},
                      SplitCase{"  cc\t\t%1 \r\n -o  out  ", {"cc", "%1", "-o", "out"}},
                      SplitCase{"sh -c 'echo $1; ls | wc' sh %1",
                                {"sh", "-c", "echo $1; ls | wc", "sh", "%1"}},
                      SplitCase{R"(a "b c" 'd e')", {"a", "b c", "d e"}},
                      SplitCase{R"(x a'b'"c"d)", {"x", "abcd"}},
                      SplitCase{R"(x '' "")", {"x", "", ""}},
                      SplitCase{R"(x "say \"hi\" \\ \n")", {"x", R"(say "hi" \ \n)"}},
                      SplitCase{R"(x 'it\s' "a'b" 'a"b')", {"x", R"(it\s)", "a'b", "a\"b"}},
                      SplitCase{R"(x a\ b \'q \\)", {"x", "a b", "'q", "\\"}},
                      SplitCase{"x $HOME `id` ; rm * > f & ~ #c",
                                {"x", "$HOME", "`id`", ";", "rm", "*", ">", "f", "&", "~", "#c"}},
                      SplitCase{"caf\xE9 \xFF\xFE", {"caf\xE9", "\xFF\xFE"}}));

struct FailCase {
    const char* cmd;
    const char* error;
};

class SplitFails : public ::testing::TestWithParam<FailCase> {};

TEST_P(SplitFails, SaysWhyAndGivesNoArguments) {
    // The list starts non-empty, to show that a failed bCommandArguments clears its list. Only the
    // error text of bSplitCommandLine is checked.
    Args args{"left over"};
    std::string saError;
    EXPECT_FALSE(bSplitCommandLine(GetParam().cmd, args, saError));
    EXPECT_EQ(saError, GetParam().error);
    Args placed{"left over"};
    EXPECT_FALSE(bCommandArguments(GetParam().cmd, "f", placed, saError));
    EXPECT_TRUE(placed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SplitFails,
    ::testing::Values(FailCase{"", "The command line names no program."},
                      FailCase{" \t\r\n", "The command line names no program."},
                      FailCase{"cc 'a.c", "The command line has an unfinished single quote."},
                      FailCase{R"(cc "a.c)", "The command line has an unfinished double quote."},
                      FailCase{R"(cc "a.c\")", "The command line has an unfinished double quote."},
                      FailCase{R"(cc a.c\)", "The command line ends with a backslash."}));

// File names that a shell would split, expand or run: each must arrive as one argument,
// exactly as given, wherever "%1" stands in the command.
const char* const kHostileNames[] = {
    "/tmp/my file.c",   "/tmp/it's.c",      "/tmp/say \"hi\".c", "/tmp/$HOME.c",
    "/tmp/a;touch x.c", "/tmp/`touch x`.c", "/tmp/$(touch x).c", "-rf",
    "--output=/etc/x",  "/tmp/a\\b.c",      "/tmp/tab\there.c",  "/tmp/new\nline.c",
    "/tmp/%1.c",        "/tmp/%1%1",        "/tmp/a%",           "",
    "/tmp/caf\xE9.c",   "/tmp/*.c",         "/tmp/a|b&c>d<e.c",  " lead and trail "};

class HostileName : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileName, ReachesEveryPlaceholderAsOneUnchangedArgument) {
    const std::string saFile = GetParam();
    Args args;
    std::string saError;
    // The bare %1 still yields a single argument for "/tmp/my file.c", so the name is placed after
    // splitting and its quotes, blanks and shell signs never split it or get read as syntax.
    ASSERT_TRUE(bCommandArguments(R"(cc "%1" -o '%1.out' %1 x%1y)", saFile, args, saError));
    EXPECT_EQ(args, (Args{"cc", saFile, "-o", saFile + ".out", saFile, "x" + saFile + "y"}));
}

INSTANTIATE_TEST_SUITE_P(Names, HostileName, ::testing::ValuesIn(kHostileNames));

// Trace with name "a%": "%%1" keeps its first "%" and replaces the "%1" after it, giving "%a%".
// Placement makes a single pass, so a name "%1" stays "%1" and is not replaced again. An empty
// placeholder changes nothing.
TEST(PlaceFileName, ReplacesEveryPlaceholderOnceAndLeavesTheRest) {
    // "%11" must not pick up a "%1" formed by the file name's last "%" and the text after it.
    EXPECT_EQ(PlaceFileName({"%11", "%%1", "%1%1", "%", "1", "%2"}, "a%"),
              (Args{"a%1", "%a%", "a%a%", "%", "1", "%2"}));
    EXPECT_EQ(PlaceFileName({"%1"}, "%1"), Args{"%1"});
    EXPECT_EQ(PlaceFileName({}, "f"), Args{});
    EXPECT_EQ(PlaceText({"--url=%s", "%s%s", "%1"}, "%s", "%s x"),
              (Args{"--url=%s x", "%s x%s x", "%1"}));
    EXPECT_EQ(PlaceText({"a%1"}, "", "x"), Args{"a%1"});
}

// Every unusual name, including an empty one and one with a newline, is joined and split back to
// the same five arguments.
TEST(JoinCommandLine, SplitsBackIntoTheSameArguments) {
    for (const char* name : kHostileNames) {
        const Args args{"prog", name, "-x", "it's", "plain"};
        const std::string saCmd = saJoinCommandLine(args);
        Args back;
        std::string saError;
        ASSERT_TRUE(bSplitCommandLine(saCmd, back, saError)) << saCmd;
        EXPECT_EQ(back, args) << saCmd;
    }
    EXPECT_EQ(saJoinCommandLine({"cc", "/w/a b.c", "-o", "out", ""}), "cc '/w/a b.c' -o out ''");
}

} // namespace
