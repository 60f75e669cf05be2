// Real compilers through the program runner: what a compile command leaves in the output, and
// the places its diagnostics name.
#include "features/commands/output_location.h"
#include "tests/platform/services/run_command.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs each output line through bParseOutputLocation and keeps, in order, the lines that name a
// place; empty output gives no locations.
std::vector<TOutputLocation> Locations(const std::string& P_SAOUTPUT) {
    std::vector<TOutputLocation> found;
    std::istringstream lines(P_SAOUTPUT);
    for (std::string saLine; std::getline(lines, saLine);) {
        TOutputLocation loc;
        if (bParseOutputLocation(saLine, loc)) {
            found.push_back(loc);
        }
    }
    return found;
}

TEST(Compiler, CompilesAFileWithBlanksInItsNameAndRunsTheResult) {
    TempDir dir;
    // The blank and the apostrophe force %1 to be substituted as one quoted argument.
    const std::string saSource = dir / "hello world's.c";
    WriteRaw(saSource, "#include <stdio.h>\nint main(int c, char** v) {\n"
                       "    printf(\"hello %d\\n\", c);\n    return 3;\n}\n");
    // Single quotes keep 'hello out' as one argument to -o.
    const TProgramResult compiled = RunCommand("cc -x c %1 -o 'hello out'", saSource, dir.Path());
    ASSERT_TRUE(compiled.bStarted) << compiled.saError;
    EXPECT_EQ(compiled.iExitStatus, 0);
    EXPECT_EQ(compiled.saOutput, ""); // the compiler said nothing on its standard output
    // "a%1" joins the path into a single argument, so argc is 2 and the program prints "hello 2",
    // then exits with status 3.
    const TProgramResult ran = RunCommand("'./hello out' a%1", saSource, dir.Path());
    EXPECT_EQ(ran.saOutput, "hello 2\n");
    EXPECT_EQ(ran.iExitStatus, 3);
}

TEST(Compiler, ErrorsOnStandardErrorStayOutOfTheOutputButTheStatusTellsThem) {
    TempDir dir;
    const std::string saSource = dir / "bad.c";
    WriteRaw(saSource, "int main() {\n    return x;\n}\n");
    // The compiler writes its errors to standard error, which stays out of saOutput; only the
    // status shows the failure.
    const TProgramResult plain = RunCommand("cc -c %1", saSource, dir.Path());
    EXPECT_NE(plain.iExitStatus, 0);
    EXPECT_EQ(plain.saOutput, "");
    // The documented way to see them: a shell that merges the streams.
    const TProgramResult merged =
        RunCommand("sh -c 'cc -c \"$1\" 2>&1' sh %1", saSource, dir.Path());
    EXPECT_NE(merged.iExitStatus, 0);
    const std::vector<TOutputLocation> locs = Locations(merged.saOutput);
    ASSERT_FALSE(locs.empty()) << merged.saOutput;
    EXPECT_EQ(locs[0].saFile, saSource);
    EXPECT_EQ(locs[0].iLine, 2);
    // In "    return x;" the x follows four blanks and "return ", so it sits in column 12.
    EXPECT_EQ(locs[0].iColumn, 12);
}

TEST(Compiler, PascalDiagnosticsOnStandardOutputNameTheirPlace) {
    // The test is skipped where Free Pascal is absent.
    if (!std::filesystem::exists("/usr/bin/fpc")) {
        GTEST_SKIP() << "no Free Pascal compiler";
    }
    TempDir dir;
    const std::string saSource = dir / "prog.pas";
    WriteRaw(saSource, "program prog;\nbegin\n  wrteln('x');\nend.\n");
    const TProgramResult result = RunCommand("fpc %1", saSource, dir.Path());
    ASSERT_TRUE(result.bStarted) << result.saError;
    EXPECT_NE(result.iExitStatus, 0);
    const std::vector<TOutputLocation> locs = Locations(result.saOutput);
    ASSERT_FALSE(locs.empty()) << result.saOutput;
    // fpc names the file as "prog.pas" rather than by the full path that cc repeats.
    EXPECT_EQ(locs[0].saFile, "prog.pas");
    EXPECT_EQ(locs[0].iLine, 3);
    // The misspelled call starts after two blanks, in column 3.
    EXPECT_EQ(locs[0].iColumn, 3);
}

TEST(Interpreter, PythonTracebackNamesTheFailingLine) {
    if (!std::filesystem::exists("/usr/bin/python3")) {
        GTEST_SKIP() << "no Debian python3";
    }
    TempDir dir;
    const std::string saScript = dir / "t.py";
    WriteRaw(saScript, "x = 1\n\nraise SystemExit(undefined_name)\n");
    const TProgramResult result =
        RunCommand("sh -c '/usr/bin/python3 \"$1\" 2>&1' sh %1", saScript, dir.Path());
    EXPECT_EQ(result.iExitStatus, 1);
    const std::vector<TOutputLocation> locs = Locations(result.saOutput);
    // The test expects the traceback to name exactly one place: the script's third line.
    ASSERT_EQ(locs.size(), 1u) << result.saOutput;
    EXPECT_EQ(locs[0].saFile, saScript);
    EXPECT_EQ(locs[0].iLine, 3);
}

} // namespace
