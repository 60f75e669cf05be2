#include "platform/services/programs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// How often a waited program whose output stays open but quiet is asked whether it has ended,
// and how long a started one may stay a zombie before it is reaped.
constexpr int kPollMs = 10;
constexpr int kReapMs = 1000;
// Output is read and handed on in pieces of at most kReadSlice bytes.
constexpr size_t kReadSlice = 1 << 20;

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

// Whether program P_CHILD has ended (P_IFLAGS WNOHANG), or waits for its end (0). The program
// stays unreaped, so its process group cannot be taken by another meanwhile.
bool bEnded(pid_t P_CHILD, int P_IFLAGS) {
    siginfo_t info{};
    int iRet = 0;
    do {
        iRet = waitid(P_PID, static_cast<id_t>(P_CHILD), &info, WEXITED | WNOWAIT | P_IFLAGS);
    } while (iRet < 0 && errno == EINTR);
    return iRet == 0 && info.si_pid == P_CHILD;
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
    PVT_bStopped = false;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        PVT_Result.saError = saSpawnError(PVT_Request, errno);
        return PVT_Result;
    }
    // A larger pipe means fewer wake-ups for a program with much output (best effort).
    fcntl(fds[0], F_SETPIPE_SZ, static_cast<int>(kReadSlice));
    pid_t pid = -1;
    const int err = iSpawn(PVT_Request, fds[1], pid);
    close(fds[1]);
    if (err != 0) {
        close(fds[0]);
        PVT_Result.saError = saSpawnError(PVT_Request, err);
        return PVT_Result;
    }
    PVT_Result.bStarted = true;
    PVT_Fd = fds[0];
    fcntl(PVT_Fd, F_SETFL, fcntl(PVT_Fd, F_GETFL) | O_NONBLOCK);
    {
        const std::lock_guard<std::mutex> lock(PVT_PidLock);
        PVT_Pid = pid;
    }

    QEventLoop loop;
    std::atomic<bool> bDone{false};
    std::thread reader([&, pid] {
        PVT_ReadToEnd(pid);
        bDone = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // Ended before the program only by a request to end the editor, which ends every loop that
    // runs: the program ends too.
    if (!bDone) {
        Stop();
    }
    reader.join();
    PVT_Result.bStopped = PVT_bStopped;
    return std::move(PVT_Result);
}

// Reads the output until the program ends: then exactly what the pipe holds, and no more (a
// child it left running may go on writing); then reaps the program.
void TProgramRun::PVT_ReadToEnd(pid_t P_CHILD) {
    PVT_saPiece.resize(kReadSlice);
    while (PVT_Fd >= 0 && !bEnded(P_CHILD, WNOHANG)) {
        pollfd pfd{PVT_Fd, POLLIN, 0};
        if (poll(&pfd, 1, kPollMs) > 0) {
            PVT_HandOn(kReadSlice);
        }
    }
    if (PVT_Fd >= 0) {
        int pending = 0;
        size_t left = ioctl(PVT_Fd, FIONREAD, &pending) == 0 ? static_cast<size_t>(pending) : 0;
        while (left > 0) {
            const size_t got = PVT_HandOn(std::min(left, kReadSlice));
            if (got == 0) {
                break;
            }
            left -= got;
        }
        if (PVT_Fd >= 0) {
            close(PVT_Fd);
            PVT_Fd = -1;
        }
    }
    // The output closed: the program ends now, or has shut its output and runs on until it
    // ends or is stopped.
    (void)bEnded(P_CHILD, 0);
    {
        const std::lock_guard<std::mutex> lock(PVT_PidLock);
        PVT_Pid = -1;
    }
    int status = 0;
    while (waitpid(P_CHILD, &status, 0) < 0 && errno == EINTR) {
    }
    PVT_Result.iExitStatus = iStatusOf(status);
}

// Reads once, at most P_LIMIT bytes, and hands them on; how many were read. Closes the pipe at
// its end.
size_t TProgramRun::PVT_HandOn(size_t P_LIMIT) {
    ssize_t got = 0;
    do {
        got = read(PVT_Fd, PVT_saPiece.data(), P_LIMIT);
    } while (got < 0 && errno == EINTR);
    if (got == 0) { // every writer has closed the pipe
        close(PVT_Fd);
        PVT_Fd = -1;
    }
    if (got <= 0) {
        return 0;
    }
    const std::string_view piece(PVT_saPiece.data(), static_cast<size_t>(got));
    if (OnOutput) {
        OnOutput(piece);
    } else {
        PVT_Result.saOutput += piece;
    }
    return piece.size();
}

void TProgramRun::Stop() {
    const std::lock_guard<std::mutex> lock(PVT_PidLock);
    if (PVT_Pid > 0) {
        PVT_bStopped = true;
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
