/*
 * Tests how the BROWSER variable becomes the command that opens a page, and how the service hooks
 * take the place of running a program, starting one and sending HTTP. The parameterised browser
 * cases start a real shell script that records its arguments to a file, then poll for that file.
 * The other tests inspect the split command or the requests the hooks receive. Each test sets
 * BROWSER itself and unsets it at the end.
 */
#include "platform/services/programs.h"
#include "platform/services/web.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A browser that writes its arguments, one per line, to the file "args" beside itself.
std::string saRecorder(const TempDir& P_DIR) {
    // The blank in the script's name means the command must be quoted; the test wraps it in single
    // quotes.
    const std::string saPath = P_DIR / "record browser";
    // The script writes to args.tmp and then renames it, so the poller never reads a half-written
    // record.
    WriteRaw(saPath, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                     "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
    // owner_all includes the execute bit, so the script can be started.
    std::filesystem::permissions(saPath, std::filesystem::perms::owner_all);
    return saPath;
}

std::string saRecorded(const TempDir& P_DIR) {
    QElapsedTimer clock;
    clock.start();
    // Polls for up to 10000 ms, handling Qt events in 50 ms slices in the meantime.
    while (!std::filesystem::exists(P_DIR / "args") && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // "(none)" makes a missing record fail the comparison with a readable value.
    return std::filesystem::exists(P_DIR / "args") ? saReadRaw(P_DIR / "args") : "(none)";
}

struct BrowserCase {
    const char* browserTail; // after the recorder's quoted path
    const char* page;
    const char* recorded;
};

class Browser : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(Browser, StartsTheCommandOfBrowserWithThePage) {
    TempDir dir;
    const std::string saBrowser = "'" + saRecorder(dir) + "'" + GetParam().browserTail;
    setenv("BROWSER", saBrowser.c_str(), 1);
    // Starting from "old" shows that RunBrowser clears the error on success.
    std::string saError = "old";
    EXPECT_TRUE(RunBrowser(GetParam().page, saError));
    EXPECT_EQ(saError, "");
    EXPECT_EQ(saRecorded(dir), GetParam().recorded);
    unsetenv("BROWSER");
}

INSTANTIATE_TEST_SUITE_P(Commands, Browser,
                         ::testing::Values(BrowserCase{"", "https://example.org/a?b=1&c=2",
                                                       "https://example.org/a?b=1&c=2\n"},
                                           BrowserCase{" --new-window", "/w/my page's $x;.html",
                                                       "--new-window\n/w/my page's $x;.html\n"},
                                           BrowserCase{" --url=%s -x:other-browser %s",
                                                       "/w/a b.html", "--url=/w/a b.html\n-x\n"},
                                           BrowserCase{" \"%s\"", "`touch pwned`",
                                                       "`touch pwned`\n"}));

TEST(BrowserCommand, IsXdgOpenWithoutBrowser) {
    unsetenv("BROWSER");
    std::vector<std::string> args;
    std::string saError;
    // A leading '-' and blanks stay inside the one page argument.
    ASSERT_TRUE(bBrowserCommand("-page with blanks", args, saError));
    EXPECT_EQ(args, (std::vector<std::string>{"xdg-open", "-page with blanks"}));
    // A BROWSER that holds only a blank counts as unset.
    setenv("BROWSER", " ", 1);
    ASSERT_TRUE(bBrowserCommand("p", args, saError));
    EXPECT_EQ(args, (std::vector<std::string>{"xdg-open", "p"}));
    unsetenv("BROWSER");
}

TEST(BrowserCommand, ThatCannotBeSplitOrStartedSaysWhy) {
    std::string saError;
    setenv("BROWSER", "firefox 'unfinished", 1);
    EXPECT_FALSE(RunBrowser("p", saError));
    EXPECT_EQ(saError, "The command line has an unfinished single quote.");
    setenv("BROWSER", "no-such-browser-here", 1);
    EXPECT_FALSE(RunBrowser("p", saError));
    // The message carries the system's reason for the failed start.
    EXPECT_EQ(saError, "Cannot start \"no-such-browser-here\": No such file or directory");
    unsetenv("BROWSER");
}

// Each hook receives the request the real service would have carried out, and its answer is
// what the caller gets.
TEST(ServiceHooks, StandInForProgramsHttpAndTheBrowser) {
    std::vector<TProgramRequest> seen;
    ServiceHooks().runProgram = [&](const TProgramRequest& P_REQ) {
        seen.push_back(P_REQ);
        TProgramResult result;
        result.bStarted = true;
        result.saOutput = "from hook";
        result.iExitStatus = 4;
        return result;
    };
    ServiceHooks().startProgram = [&](const TProgramRequest& P_REQ, std::string& P_SAERROR) {
        seen.push_back(P_REQ);
        P_SAERROR = "refused";
        return false;
    };
    THttpRequest sent;
    ServiceHooks().httpSend = [&](const THttpRequest& P_REQ, int32_t& P_ICODE) {
        sent = P_REQ;
        P_ICODE = 302;
        return std::string("moved");
    };
    // Run goes through the runProgram hook, so the result is the hook's.
    TProgramRun run(TProgramRequest{{"cc", "a b.c"}, "/w"});
    const TProgramResult result = run.Run();
    EXPECT_EQ(result.saOutput, "from hook");
    EXPECT_EQ(result.iExitStatus, 4);
    setenv("BROWSER", "viewer --tab", 1);
    std::string saError;
    // The command is split from BROWSER with the page appended, as seen[1] shows. The hook's false
    // and its "refused" error reach the caller.
    EXPECT_FALSE(RunBrowser("/w/p.html", saError));
    EXPECT_EQ(saError, "refused");
    int32_t code = 0;
    EXPECT_EQ(saHTTP_Send("http://h", "/contact.php", true, "a=1", code), "moved");
    EXPECT_EQ(code, 302);
    // The hooks are reset before the checks below, because a failing ASSERT would return early.
    // Left in place, the hooks would keep references to this test's locals for later tests.
    ServiceHooks() = TServiceHooks{};
    unsetenv("BROWSER");

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Args, (std::vector<std::string>{"cc", "a b.c"}));
    EXPECT_EQ(seen[0].saFolder, "/w");
    EXPECT_EQ(seen[1].Args, (std::vector<std::string>{"viewer", "--tab", "/w/p.html"}));
    EXPECT_EQ(sent.saHost, "http://h");
    EXPECT_EQ(sent.saFile, "/contact.php");
    EXPECT_TRUE(sent.bPost);
    EXPECT_EQ(sent.saPostData, "a=1");
    // The request carries a 30000 ms timeout even though the call names none.
    EXPECT_EQ(sent.iTimeoutMs, 30000);
}

} // namespace
