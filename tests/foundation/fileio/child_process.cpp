// Runs a piece of a test in a forked, watched child.
#include "child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Reads the second field of /proc/<pid>/statm, the resident size in pages, and turns it into whole
// MB; with 4096-byte pages, 300000 pages give 300000 × 4 KB / 1024 = 1171 MB. If the file cannot
// be read both fields stay 0 and the result is 0.
long iRssMB(pid_t P_PID) {
    std::ifstream in("/proc/" + std::to_string(P_PID) + "/statm");
    long iSize = 0;
    long iResident = 0;
    in >> iSize >> iResident;
    return iResident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Reads until end of file or an error; end of file comes only once every write end of the pipe is
// closed.
std::string saReadAll(int P_IFD) {
    std::string sa;
    char aBuf[4096];
    for (ssize_t i; (i = read(P_IFD, aBuf, sizeof aBuf)) > 0;) {
        sa.append(aBuf, static_cast<size_t>(i));
    }
    return sa;
}

} // namespace

std::string saRunInChild(const std::function<std::string()>& P_FN, const ChildUser* P_LPUSER,
                         ChildLimits P_LIMITS) {
    int aPipe[2];
    // O_CLOEXEC keeps both pipe ends from passing into any program that the child later execs.
    if (pipe2(aPipe, O_CLOEXEC) != 0) {
        return std::string("pipe: ") + strerror(errno);
    }
    const pid_t pid = fork();
    if (pid < 0) {
        return std::string("fork: ") + strerror(errno);
    }
    if (pid == 0) {
        close(aPipe[0]);
        std::string saReport;
        // setgroups and setgid come before setuid because once setuid has given up root the other
        // two calls are refused.
        if (P_LPUSER != nullptr &&
            (setgroups(P_LPUSER->aGroups.size(), P_LPUSER->aGroups.data()) != 0 ||
             setgid(P_LPUSER->gid) != 0 || setuid(P_LPUSER->uid) != 0)) {
            saReport = std::string("cannot switch the user: ") + strerror(errno);
        } else {
            saReport = P_FN();
        }
        const ssize_t iIgnored = write(aPipe[1], saReport.data(), saReport.size());
        (void)iIgnored;
        // _exit ends the child at once, without running the exit handlers it shares with the
        // parent test process.
        _exit(0);
    }
    // The parent closes its copy of the write end so that reading the pipe below ends when the
    // child's copy closes.
    close(aPipe[1]);
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::seconds(P_LIMITS.iSeconds);
    std::string saKilled;
    int iStatus = 0;
    // waitpid with WNOHANG returns 0 while the child runs, so the loop polls every 2 ms, checking
    // time first and then memory.
    while (waitpid(pid, &iStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > tEnd) {
            saKilled = "still running after " + std::to_string(P_LIMITS.iSeconds) + " s";
        } else if (iRssMB(pid) > P_LIMITS.iMaxRssMB) {
            saKilled = "memory grew past " + std::to_string(P_LIMITS.iMaxRssMB) + " MB";
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        kill(pid, SIGKILL);
        // The killed child is reaped so that no zombie remains and iStatus is filled in.
        waitpid(pid, &iStatus, 0);
        break;
    }
    std::string saReport = saReadAll(aPipe[0]);
    close(aPipe[0]);
    if (!saKilled.empty()) {
        return "child killed: " + saKilled;
    }
    // A crash or a nonzero exit code comes back with the raw wait status and whatever the child
    // managed to write before it ended.
    if (!WIFEXITED(iStatus) || WEXITSTATUS(iStatus) != 0) {
        return "child ended abnormally, status " + std::to_string(iStatus) + " " + saReport;
    }
    return saReport;
}

// The pid belongs to a child that exited and has already been reaped, so no process with it is
// left running.
pid_t DeadPid() {
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
    return pid;
}
