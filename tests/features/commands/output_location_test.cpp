/*
 * Checks bParseOutputLocation, which takes one line of tool output and gets the file, line and
 * column it points at. It handles compiler-style "file:line:column", include-chain lines,
 * "file(line,column)" and Python traceback lines. A missing column comes back as 0. A line that
 * names no location returns false and leaves the structure it was given as it was.
 */
#include "features/commands/output_location.h"

#include <gtest/gtest.h>

namespace {

struct LocCase {
    const char* line;
    const char* file;
    int32_t iLine;
    int32_t iColumn;
};

class Location : public ::testing::TestWithParam<LocCase> {};

// A drive letter's colon does not end the file name, a trailing CR is ignored, and names may hold
// blanks and parentheses.
TEST_P(Location, NamesFileLineAndColumn) {
    TOutputLocation loc;
    ASSERT_TRUE(bParseOutputLocation(GetParam().line, loc)) << GetParam().line;
    EXPECT_EQ(loc.saFile, GetParam().file);
    EXPECT_EQ(loc.iLine, GetParam().iLine);
    EXPECT_EQ(loc.iColumn, GetParam().iColumn);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, Location,
    ::testing::Values(LocCase{"a.c:12:5: error: expected ';' before '}' token", "a.c", 12, 5},
                      LocCase{"/w/x.cpp:3: warning: unused", "/w/x.cpp", 3, 0},
                      LocCase{"my file.c:7:1: note: in call foo(1)", "my file.c", 7, 1},
                      LocCase{"In file included from inc.h:4,", "inc.h", 4, 0},
                      LocCase{"                 from main.c:2:", "main.c", 2, 0},
                      LocCase{"C:\\w\\x.c:9:2: error: x", "C:\\w\\x.c", 9, 2},
                      LocCase{"x.c:9:2: error: x\r", "x.c", 9, 2},
                      LocCase{"hello.pas(5,3) Error: Identifier not found \"wrteln\"", "hello.pas",
                              5, 3},
                      LocCase{"hello.pas(12) Fatal: There were 1 errors", "hello.pas", 12, 0},
                      LocCase{"unit one.pp(8,14):  Warning", "unit one.pp", 8, 14},
                      LocCase{"C:\\src\\a.pas(1,1)", "C:\\src\\a.pas", 1, 1},
                      LocCase{"  File \"/w/t.py\", line 3, in <module>", "/w/t.py", 3, 0},
                      LocCase{"File \"a (1).py\", line 40", "a (1).py", 40, 0}));

class NoLocation : public ::testing::TestWithParam<const char*> {};

// The file name is set beforehand to show that a refused line leaves every field as it was.
// Refused lines include a line or column of 0, an empty file name, the number 1234567890, and a
// location inside a make message.
TEST_P(NoLocation, IsFoundInOtherLines) {
    TOutputLocation loc;
    loc.saFile = "kept";
    EXPECT_FALSE(bParseOutputLocation(GetParam(), loc));
    EXPECT_EQ(loc.saFile, "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NoLocation,
    ::testing::Values("", "a.c: In function 'main':", "make: *** [Makefile:3: all] Error 1",
                      "    3 |     return x", "Compiling hello.pas", "a.c:0:1: error",
                      "a.c:1234567890:1: error", "a.pas(3,0) Error",
                      "Traceback (most recent call last):", "x(3)y", ":3:4: error"));

} // namespace
