// The recovery tests run the real window in child processes that they kill with SIGKILL. The
// children are this test program started again with "--child" (child_main.cpp).
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class TChild {
public:
    // Starts this program as a child running P_ARGS (after "--child"), its output on a pipe.
    explicit TChild(const std::vector<std::string>& P_ARGS);
    ~TChild();
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;

    // The child's next output line; empty when it ended or P_IMS passed first.
    std::string Line(int P_IMS = 60000);
    // Kills the child with SIGKILL and reaps it; the time of the kill in ms since the epoch.
    int64_t i8Kill();
    // Waits for the child to end; its exit status, or -1 when it did not exit normally.
    int iWait();

private:
    pid_t PVT_Pid = -1;
    int PVT_iOut = -1;
    std::string PVT_saBuffered;
};

// Runs a child's part; the program's exit code.
int RunChild(int argc, char** argv);

// Bytes as hexadecimal digits and back, for passing documents through output lines.
std::string saHex(const std::string& P_SA);
std::string saUnhex(const std::string& P_SA);

// One state of the document as a child logs it after each edit.
struct TLoggedState {
    int64_t i8Ms = 0;
    std::string saText;
};
std::vector<TLoggedState> ReadStateLog(const std::string& P_SAPATH);

// The journals in P_SAFOLDER ("*.vvj") and half-made journal files (".new-*").
std::vector<std::string> JournalFiles(const std::string& P_SAFOLDER);
// Waits until no process holds a journal of P_SAFOLDER (a killed program's snapshot writer
// goes a moment after it); false when one is still held after a few seconds.
bool bJournalsReleased(const std::string& P_SAFOLDER);
