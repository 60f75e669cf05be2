/*
 * Tests the program-running service. TProgramRun runs a request's argument list in a folder and
 * returns a TProgramResult holding the started flag, error text, collected standard output, exit
 * status and stopped flag; bStartProgram launches without waiting. Most cases go through
 * RunCommand, which first splits a command line with %1 replaced by a file, so the file-name cases
 * check the splitting and the launch together. The checks cover arguments arriving byte for byte,
 * start failures being explained, empty standard input, discarded standard error, and output
 * handed on in bounded pieces off the window thread while the Qt event loop keeps turning. They
 * also check that Stop ends the program and the processes it started.
 */
#include "platform/services/programs.h"
#include "tests/platform/services/run_command.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

// Prints each argument followed by a NUL byte, so the test sees where arguments begin and end.
const char* const kPrintArgs = R"(sh -c 'printf "%s\0" "$@"' sh)";

// Builds what kPrintArgs prints for the given arguments, each followed by a NUL. For example {"a",
// "b c"} gives "a\0b c\0", so a comparison fails if the command line split, merged or altered any
// argument.
std::string saNulJoined(const std::vector<std::string>& P_ARGS) {
    std::string saOut;
    for (const std::string& saArg : P_ARGS) {
        // Adding the char '\0' appends a real NUL byte; a "\0" string literal would add nothing,
        // since it reads as an empty C string.
        saOut += saArg + '\0';
    }
    return saOut;
}

// File names with shell quoting, substitution, globbing, redirection, separators and option-like
// text, plus a newline, a backslash, a leading space and a byte that is not valid UTF-8. If any of
// them reached a shell, the files they name would appear in the temp folder, which the test
// requires to stay empty.
const char* const kHostileNames[] = {"my file.c",
                                     "it's.c",
                                     "say \"hi\".c",
                                     "$HOME.c",
                                     "a;touch pwned",
                                     "`touch pwned`.c",
                                     "$(touch pwned)",
                                     "-rf",
                                     "--version",
                                     "a\\b.c",
                                     "new\nline.c",
                                     "%1.c",
                                     "*",
                                     "a|touch pwned",
                                     "caf\xE9.c",
                                     " lead.c",
                                     "> pwned"};

class HostileProgramArgument : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileProgramArgument, ArrivesIntactTwiceAndRunsNothing) {
    TempDir dir;
    const std::string saFile = dir / GetParam();
    // The file is never created, only named. %1 appears twice, once as a whole argument and once
    // inside the quoted "-o %1.out", so each name must survive replacement both alone and embedded
    // in a larger argument.
    const TProgramResult result =
        RunCommand(std::string(kPrintArgs) + " %1 \"-o %1.out\"", saFile, dir.Path());
    ASSERT_TRUE(result.bStarted) << result.saError;
    EXPECT_EQ(result.iExitStatus, 0);
    EXPECT_EQ(result.saOutput, saNulJoined({saFile, "-o " + saFile + ".out"}));
    // printf only prints, so any entry here could only come from substitution or redirection in
    // the name.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(Names, HostileProgramArgument, ::testing::ValuesIn(kHostileNames));

TEST(ProgramRun, StartsInTheWorkingFolderAndReportsTheExitStatus) {
    TempDir dir;
    // pwd -P prints the physical path, which is why the expected value is the canonical form of
    // the temp folder and not its possibly symlinked path.
    const TProgramResult result = RunCommand("sh -c 'pwd -P; exit 7'", "", dir.Path());
    ASSERT_TRUE(result.bStarted) << result.saError;
    EXPECT_EQ(result.saOutput, std::filesystem::canonical(dir.Path()).string() + "\n");
    EXPECT_EQ(result.iExitStatus, 7);
    EXPECT_FALSE(result.bStopped);
    // A relative program name is found from the working folder.
    WriteRaw(dir / "tool", "#!/bin/sh\necho from tool\n");
    // Without execute permission the start would fail with a permission error instead of running
    // the script.
    std::filesystem::permissions(dir / "tool", std::filesystem::perms::owner_all);
    // "./tool" resolves only if the working folder is set before the program is looked up.
    EXPECT_EQ(RunCommand("./tool", "", dir.Path()).saOutput, "from tool\n");
}

TEST(ProgramRun, ASignalGivesOneHundredTwentyEightPlusItsNumber) {
    // Uses the defaults: no file for %1 and no folder.
    const TProgramResult result = RunCommand("sh -c 'kill -TERM $$'");
    // The shell convention for a program ended by a signal, e.g. 128 + 15 = 143 for SIGTERM on
    // Linux.
    EXPECT_EQ(result.iExitStatus, 128 + SIGTERM);
}

// A command line, a folder (empty for none) and the exact error text the run must report.
struct StartFailure {
    const char* cmd;
    const char* folder;
    const char* error;
};

class ProgramNotStarted : public ::testing::TestWithParam<StartFailure> {};

TEST_P(ProgramNotStarted, SaysWhyWithoutOutput) {
    const TProgramResult result = RunCommand(GetParam().cmd, "", GetParam().folder);
    EXPECT_FALSE(result.bStarted);
    EXPECT_EQ(result.saError, GetParam().error);
    EXPECT_EQ(result.saOutput, "");
    // A run that never started reports exit status 0, not a failure code.
    EXPECT_EQ(result.iExitStatus, 0);
}

// Cases: a program not found, a folder that does not exist (named in the message), and a file that
// exists but cannot be executed. Each message ends with the system error text.
INSTANTIATE_TEST_SUITE_P(
    Failures, ProgramNotStarted,
    ::testing::Values(
        StartFailure{"no-such-program-here x", "",
                     "Cannot start \"no-such-program-here\": No such file or directory"},
        StartFailure{"sh -c true", "/no/such/folder",
                     "Cannot start \"sh\" in \"/no/such/folder\": No such file or directory"},
        StartFailure{"/dev/null", "", "Cannot start \"/dev/null\": Permission denied"}));

TEST(ProgramRun, StandardInputIsEmptySoAReaderEndsAtOnce) {
    // The editor's own standard input is a pipe that stays open: a child that got it would wait.
    int held[2];
    // The write end held[1] stays open until the end, so a reader of held[0] would never see end
    // of input.
    ASSERT_EQ(pipe(held), 0);
    // Saves the real standard input so it can be put back after the run.
    const int saved = dup(STDIN_FILENO);
    dup2(held[0], STDIN_FILENO);
    TProgramRequest request;
    request.Args = {"sh", "-c", "cat; read line; echo \"read $?\""};
    TProgramRun run(request);
    // Run turns the event loop, so this timer can fire. It only ends a hung child; bStopped false
    // below shows the child ended by itself.
    QTimer::singleShot(10000, [&] { run.Stop(); });
    const TProgramResult result = run.Run();
    // Standard input is restored before any check, so a failing expectation cannot leave it
    // replaced for later tests.
    dup2(saved, STDIN_FILENO);
    close(saved);
    close(held[0]);
    close(held[1]);
    EXPECT_FALSE(result.bStopped);
    // cat ends at once on empty input, then read hits end of input and returns 1, giving "read 1".
    EXPECT_EQ(result.saOutput, "read 1\n");
    EXPECT_EQ(result.iExitStatus, 0);
}

TEST(ProgramRun, TenMegabytesOnStandardErrorNeitherBlockNorShow) {
    // Twenty megabytes in all, far beyond a pipe's buffer. If standard error were an unread pipe,
    // the child would block and the run would never end.
    const TProgramResult result =
        RunCommand("sh -c 'head -c 10000000 /dev/zero >&2; echo out; head -c 10000000 "
                   "/dev/zero >&2; echo done'");
    EXPECT_EQ(result.saOutput, "out\ndone\n");
    EXPECT_EQ(result.iExitStatus, 0);
}

TEST(ProgramRun, CollectsLargeOutputExactlyWhileTheEventLoopRuns) {
    constexpr size_t kSize = 30'000'000;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // Counts event-loop turns during the run.
    timer.start(5);
    // yes repeats a 17-byte line and head cuts it mid-line: 30,000,000 = 17 × 1,764,705 + 15, so
    // the output ends in "0123456789abcde".
    const TProgramResult result = RunCommand("sh -c 'yes 0123456789abcdef | head -c " +
                                             std::to_string(kSize) + "; sleep 0.3'");
    ASSERT_EQ(result.saOutput.size(), kSize);
    std::string saExpected;
    while (saExpected.size() < kSize) {
        saExpected += "0123456789abcdef\n";
    }
    // Truncates the built text the same way head cut the stream.
    saExpected.resize(kSize);
    // EXPECT_TRUE keeps a failure from printing both 30 MB strings, as EXPECT_EQ would.
    EXPECT_TRUE(result.saOutput == saExpected);
    // The 0.3 s sleep alone gives a 5 ms timer dozens of turns when the loop runs.
    EXPECT_GT(ticks, 10);
}

TEST(ProgramRun, HandsOutputToItsReaderPieceByPieceInOrder) {
    // Compared against the callback's thread, so the test can show the reading happens elsewhere.
    const std::thread::id windowThread = std::this_thread::get_id();
    TProgramRequest request;
    request.Args = {"sh", "-c", "yes 0123456789abcdef | head -c 5000000; echo end"};
    TProgramRun run(request);
    std::string saSeen;
    size_t pieces = 0;
    size_t largest = 0;
    bool bOnWindowThread = false;
    // With OnOutput set, the output goes to the callback and result.saOutput stays empty.
    run.OnOutput = [&](std::string_view P_PIECE) {
        saSeen.append(P_PIECE);
        ++pieces;
        largest = std::max(largest, P_PIECE.size());
        bOnWindowThread = bOnWindowThread || std::this_thread::get_id() == windowThread;
    };
    const TProgramResult result = run.Run();
    EXPECT_FALSE(bOnWindowThread) << "the window thread does none of the reading";
    EXPECT_EQ(result.saOutput, "");
    // 5,000,000 bytes from head plus "end\n".
    ASSERT_EQ(saSeen.size(), 5000004u);
    EXPECT_EQ(saSeen.substr(0, 17), "0123456789abcdef\n");
    // 5,000,000 = 17 × 294,117 + 11, so the stream ends in the partial line "0123456789a". Bytes
    // 4,999,996 to 4,999,999 are "789a", followed by "end\n".
    EXPECT_EQ(saSeen.substr(4999996), "789aend\n");
    EXPECT_GE(pieces, 5u);
    // With pieces of at most 1 MiB (1,048,576 bytes), 5 MB needs at least 5 pieces.
    EXPECT_LE(largest, size_t{1} << 20);
}

// A program that writes as fast as the pipe takes it for half a second, to a reader that takes
// longer over each piece than the event loop may wait: the reader gets every byte, in pieces of
// at most 1 MB, and the event loop turns meanwhile although the pipe is never empty.
TEST(ProgramRun, TheEventLoopTurnsWhileOutputPoursIn) {
    TProgramRequest request;
    // timeout ends cat after half a second; until then cat keeps the pipe full.
    request.Args = {"timeout", "0.5", "cat", "/dev/zero"};
    TProgramRun run(request);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // A 1 ms timer ticks on most event-loop turns.
    timer.start(1);
    size_t total = 0;
    size_t largest = 0;
    bool bAllZero = true;
    int ticksAtFirstPiece = -1;
    int ticksAtLastPiece = 0;
    int pieces = 0;
    run.OnOutput = [&](std::string_view P_PIECE) {
        ++pieces;
        total += P_PIECE.size();
        largest = std::max(largest, P_PIECE.size());
        // /dev/zero gives only NUL bytes, so any other byte means corrupted data.
        bAllZero = bAllZero && P_PIECE.find_first_not_of('\0') == std::string_view::npos;
        if (ticksAtFirstPiece < 0) {
            ticksAtFirstPiece = ticks;
        }
        ticksAtLastPiece = ticks;
        // Makes each piece take longer than one event-loop turn may last.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    };
    const TProgramResult result = run.Run();
    // timeout exits with 124 when it had to end the command.
    EXPECT_EQ(result.iExitStatus, 124) << "timeout ends cat";
    EXPECT_GT(total, size_t{1} << 20);
    EXPECT_TRUE(bAllZero);
    EXPECT_LE(largest, size_t{1} << 20);
    // Each piece takes longer than a turn may: the loop turns meanwhile (a 1 ms timer need not
    // tick in every turn). Read to the end of the output in one go, it would not tick at all.
    ASSERT_GE(pieces, 4);
    // At least one tick per three pieces after the first. For example, 10 pieces need the tick
    // count to grow by at least 3 between the first and the last piece.
    EXPECT_GE(3 * (ticksAtLastPiece - ticksAtFirstPiece), pieces - 1) << pieces << " pieces";
}

// Polls for up to 5 s. A process counts as gone when its /proc entry is missing or its state is Z,
// since a zombie has ended and only awaits reaping by its parent.
bool bGone(pid_t P_PID) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        const std::string saStat = "/proc/" + std::to_string(P_PID) + "/stat";
        if (!std::filesystem::exists(saStat) ||
            saReadRaw(saStat).find(") Z ") != std::string::npos) {
            return true;
        }
        // Turns the event loop between polls, so the run's own event handling can proceed while
        // the test waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return false;
}

TEST(ProgramRun, StopEndsTheProgramAndEverythingItStarted) {
    TProgramRequest request;
    // The shell starts a background sleep, prints its process id and then sleeps in the
    // foreground, so only Stop can end it.
    request.Args = {"sh", "-c", "sleep 1000 & echo $!; sleep 1000"};
    TProgramRun run(request);
    // Stop once the background child has been started and reported its process id.
    QTimer::singleShot(300, [&] { run.Stop(); });
    QElapsedTimer clock;
    clock.start();
    const TProgramResult result = run.Run();
    // Well under the 1000 s sleep, so the run ended because of Stop.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(result.bStopped);
    // The shell was ended by SIGKILL, e.g. 128 + 9 = 137 on Linux.
    EXPECT_EQ(result.iExitStatus, 128 + SIGKILL);
    ASSERT_FALSE(result.saOutput.empty());
    // std::stoi reads the leading digits and stops at the newline.
    const pid_t background = std::stoi(result.saOutput);
    EXPECT_TRUE(bGone(background)) << background;
    // A second Stop after the run has ended must do nothing.
    run.Stop(); // nothing runs any more: no effect
}

TEST(ProgramRun, ReturnsWhenTheProgramEndsThoughItsChildKeepsTheOutputOpen) {
    QElapsedTimer clock;
    clock.start();
    // The background sleep inherits standard output, so the pipe stays open after the shell exits.
    // Run must return when the shell ends, not when the output ends.
    const TProgramResult result = RunCommand("sh -c 'echo first; sleep 1000 & echo $!'");
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(result.iExitStatus, 0);
    ASSERT_EQ(result.saOutput.substr(0, 6), "first\n");
    const pid_t background = std::stoi(result.saOutput.substr(6));
    // Run left the background sleep running, so the test ends it itself.
    kill(background, SIGKILL);
    EXPECT_TRUE(bGone(background));
}

TEST(StartProgram, ReturnsAtOnceAndTheProgramRunsOnAndIsReaped) {
    TempDir dir;
    TProgramRequest request;
    // "sh" becomes $0 and "my out" becomes $1, so the quoted "$1" checks that an argument with a
    // space reaches the program whole.
    request.Args = {"sh", "-c", "echo $$ > pid; sleep 0.5; echo done > \"$1\"", "sh", "my out"};
    request.saFolder = dir.Path();
    // Preset so the test can see that success clears the text.
    std::string saError = "old";
    ASSERT_TRUE(bStartProgram(request, saError));
    EXPECT_EQ(saError, "");
    // The program sleeps 0.5 s before writing, so the file is still absent if the call returned at
    // once.
    EXPECT_FALSE(std::filesystem::exists(dir / "my out"));
    QElapsedTimer clock;
    clock.start();
    while (!std::filesystem::exists(dir / "my out") && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_EQ(saReadRaw(dir / "my out"), "done\n");
    const pid_t pid = std::stoi(saReadRaw(dir / "pid"));
    // Reaped, not left a zombie: its /proc entry goes away.
    while (std::filesystem::exists("/proc/" + std::to_string(pid)) && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)));
}

TEST(StartProgram, FailsWithTheReason) {
    TProgramRequest request;
    request.Args = {"no-such-program-here"};
    std::string saError;
    EXPECT_FALSE(bStartProgram(request, saError));
    // Same message format as a TProgramRun that cannot start.
    EXPECT_EQ(saError, "Cannot start \"no-such-program-here\": No such file or directory");
}

} // namespace
