#include "platform/services/programs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// How often a waited program is asked whether it has ended, and how long a started one may
// stay a zombie before it is reaped.
constexpr int kPollMs = 10;
constexpr int kReapMs = 1000;
// Output is handed on in slices of at most kReadSlice bytes; the event loop gets its turn again
// at the latest after kTurnMs of reading.
constexpr size_t kReadSlice = 1 << 20;
constexpr qint64 kTurnMs = 20;
constexpr size_t kReadChunk = 64 << 10;

// Starts the program in its own process group with standard input from /dev/null, standard
// output to P_IOUTFD (-1: the editor's), standard error to /dev/null when P_IOUTFD is a pipe.
int iSpawn(const TProgramRequest& P_REQUEST, int P_IOUTFD, pid_t& P_PID) {
    if (P_REQUEST.Args.empty()) {
        return EINVAL;
    }
    std::vector<char*> argv;
    for (const std::string& saArg : P_REQUEST.Args) {
        argv.push_back(const_cast<char*>(saArg.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (P_IOUTFD >= 0) {
        posix_spawn_file_actions_adddup2(&actions, P_IOUTFD, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (!P_REQUEST.saFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, P_REQUEST.saFolder.c_str());
    }
    // The program starts with default signal handling and nothing blocked, whatever the
    // editor's threads have set up.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                        POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);

    const int err = posix_spawnp(&P_PID, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return err;
}

std::string saSpawnError(const TProgramRequest& P_REQUEST, int P_ERR) {
    std::string saError =
        "Cannot start \"" + (P_REQUEST.Args.empty() ? "" : P_REQUEST.Args[0]) + "\"";
    if (!P_REQUEST.saFolder.empty()) {
        saError += " in \"" + P_REQUEST.saFolder + "\"";
    }
    return saError + ": " + std::strerror(P_ERR);
}

int32_t iStatusOf(int P_STATUS) {
    if (WIFSIGNALED(P_STATUS)) {
        return 128 + WTERMSIG(P_STATUS);
    }
    return WEXITSTATUS(P_STATUS);
}

// Programs started without waiting are reaped once they end, while the event loop runs.
void ReapLater(pid_t P_PID) {
    static std::vector<pid_t> pids;
    static QTimer* timer = nullptr;
    pids.push_back(P_PID);
    if (timer == nullptr && QCoreApplication::instance() != nullptr) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(kReapMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            std::erase_if(pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
            if (pids.empty()) {
                timer->stop();
            }
        });
        QObject::connect(timer, &QObject::destroyed, [] { timer = nullptr; });
    }
    if (timer != nullptr) {
        timer->start();
    }
}

} // namespace

TProgramRun::TProgramRun(TProgramRequest P_REQUEST) : PVT_Request(std::move(P_REQUEST)) {}

TProgramRun::~TProgramRun() {
    if (PVT_Fd >= 0) {
        close(PVT_Fd);
    }
}

TProgramResult TProgramRun::Run() {
    if (ServiceHooks().runProgram) {
        return ServiceHooks().runProgram(PVT_Request);
    }
    PVT_Result = TProgramResult{};
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        PVT_Result.saError = saSpawnError(PVT_Request, errno);
        return PVT_Result;
    }
    // A larger pipe means fewer wake-ups for a program with much output (best effort).
    fcntl(fds[0], F_SETPIPE_SZ, 1 << 20);
    const int err = iSpawn(PVT_Request, fds[1], PVT_Pid);
    close(fds[1]);
    if (err != 0) {
        close(fds[0]);
        PVT_Pid = -1;
        PVT_Result.saError = saSpawnError(PVT_Request, err);
        return PVT_Result;
    }
    PVT_Result.bStarted = true;
    PVT_Fd = fds[0];
    fcntl(PVT_Fd, F_SETFL, fcntl(PVT_Fd, F_GETFL) | O_NONBLOCK);

    QEventLoop loop;
    QSocketNotifier notifier(PVT_Fd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        PVT_Read(false);
        if (PVT_Fd < 0) {
            notifier.setEnabled(false);
        }
    });
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        int status = 0;
        if (waitpid(PVT_Pid, &status, WNOHANG) == PVT_Pid) {
            PVT_Pid = -1;
            PVT_Result.iExitStatus = iStatusOf(status);
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    notifier.setEnabled(false);
    PVT_Read(true);
    if (PVT_Fd >= 0) {
        close(PVT_Fd);
        PVT_Fd = -1;
    }
    return std::move(PVT_Result);
}

// Reads what the pipe holds, handing it on a slice at a time: while the program runs, until
// the pipe is empty or the event loop has waited kTurnMs, or, once it has ended, exactly what
// was in the pipe then (a child it left running may go on writing).
void TProgramRun::PVT_Read(bool P_BTOEND) {
    size_t left = SIZE_MAX;
    if (P_BTOEND && PVT_Fd >= 0) {
        int pending = 0;
        left = ioctl(PVT_Fd, FIONREAD, &pending) == 0 ? static_cast<size_t>(pending) : 0;
    }
    QElapsedTimer turn;
    turn.start();
    while (PVT_Fd >= 0 && left > 0) {
        const size_t got = PVT_ReadSlice(std::min(left, kReadSlice));
        left -= got;
        // A program with much output keeps the pipe full: the window paints and the pane
        // redraws once per turn, not once per slice.
        if (got == 0 || (!P_BTOEND && turn.elapsed() >= kTurnMs)) {
            break;
        }
    }
}

// Reads at most P_LIMIT bytes that the pipe holds and hands them on; how many were read.
size_t TProgramRun::PVT_ReadSlice(size_t P_LIMIT) {
    // Without a reader the output is collected in the result; with one, a piece at a time.
    std::string saPiece;
    std::string& saOut = OnOutput ? saPiece : PVT_Result.saOutput;
    size_t done = 0;
    while (done < P_LIMIT) {
        // Asking for what the pipe holds makes the string grow only by bytes that arrive.
        int pending = 0;
        size_t want = kReadChunk;
        if (ioctl(PVT_Fd, FIONREAD, &pending) == 0 && pending > 0) {
            want = static_cast<size_t>(pending);
        }
        want = std::min(want, P_LIMIT - done);
        const size_t at = saOut.size();
        saOut.resize(at + want);
        const ssize_t got = read(PVT_Fd, saOut.data() + at, want);
        saOut.resize(at + (got > 0 ? static_cast<size_t>(got) : 0));
        if (got > 0) {
            done += static_cast<size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got == 0) { // every writer has closed the pipe
            close(PVT_Fd);
            PVT_Fd = -1;
        }
        break;
    }
    if (OnOutput && !saPiece.empty()) {
        OnOutput(saPiece);
    }
    return done;
}

void TProgramRun::Stop() {
    if (PVT_Pid > 0) {
        PVT_Result.bStopped = true;
        kill(-PVT_Pid, SIGKILL);
    }
}

bool bStartProgram(const TProgramRequest& P_REQUEST, std::string& P_SAERROR) {
    P_SAERROR.clear();
    if (ServiceHooks().startProgram) {
        return ServiceHooks().startProgram(P_REQUEST, P_SAERROR);
    }
    pid_t pid = -1;
    const int err = iSpawn(P_REQUEST, -1, pid);
    if (err != 0) {
        P_SAERROR = saSpawnError(P_REQUEST, err);
        return false;
    }
    ReapLater(pid);
    return true;
}
