/*
 * Starts copies of this test program as child processes, reads their reports line by line, kills
 * and reaps them, and reads back the state logs and journal folders they leave. TChild forks and
 * runs /proc/self/exe with "--child", whose standard output becomes the write end of a pipe; Line
 * splits what the parent reads from the other end into lines, keeping any partial line for the
 * next call. i8Kill and iWait both set the pid to -1, so the destructor never signals a child
 * already reaped. saHex and saUnhex carry any bytes through one output line, and bJournalsReleased
 * polls with flock until no journal is locked.
 */
#include "tests/app/recovery/child_process.h"

#include "features/recovery/journal.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

TChild::TChild(const std::vector<std::string>& P_ARGS) {
    int fds[2];
    // When the pipe fails, the pid and descriptor stay -1; poll ignores a negative descriptor, so
    // Line then waits out its time and returns empty.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return;
    }
    // The pointers in argv point into args, which must outlive the execv call.
    std::vector<std::string> args = {"/proc/self/exe", "--child"};
    args.insert(args.end(), P_ARGS.begin(), P_ARGS.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    PVT_Pid = fork();
    if (PVT_Pid == 0) {
        // The copy that dup2 makes has no close-on-exec flag, so standard output survives execv
        // while both original pipe ends close.
        dup2(fds[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent drops its write end so that read returns 0 once the child's side is closed.
    close(fds[1]);
    PVT_iOut = fds[0];
}

TChild::~TChild() {
    if (PVT_Pid > 0) {
        i8Kill();
    }
    if (PVT_iOut >= 0) {
        close(PVT_iOut);
    }
}

std::string TChild::Line(int P_IMS) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(P_IMS);
    for (;;) {
        // A line already buffered is returned without reading.
        const size_t nl = PVT_saBuffered.find('\n');
        if (nl != std::string::npos) {
            std::string line = PVT_saBuffered.substr(0, nl);
            PVT_saBuffered.erase(0, nl + 1);
            return line;
        }
        // The time left is recomputed on each pass, so several reads together never wait longer
        // than P_IMS.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              until - std::chrono::steady_clock::now())
                              .count();
        pollfd p{PVT_iOut, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) {
            return {};
        }
        char buf[4096];
        const ssize_t n = read(PVT_iOut, buf, sizeof buf);
        // 0 is end of file; a partial last line stays in the buffer and is not returned.
        if (n <= 0) {
            return {};
        }
        PVT_saBuffered.append(buf, static_cast<size_t>(n));
    }
}

int64_t TChild::i8Kill() {
    // The time is taken before the signal, so no state the child logged is later than it.
    const int64_t at = i8NowMs();
    if (PVT_Pid > 0) {
        kill(PVT_Pid, SIGKILL);
        waitpid(PVT_Pid, nullptr, 0);
        PVT_Pid = -1;
    }
    return at;
}

int TChild::iWait() {
    int status = 0;
    const pid_t r = waitpid(PVT_Pid, &status, 0);
    PVT_Pid = -1;
    return r > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string saHex(const std::string& P_SA) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string sa;
    for (const char c : P_SA) {
        // High nibble first: byte 0x4a gives "4a".
        sa.push_back(digits[static_cast<unsigned char>(c) >> 4]);
        sa.push_back(digits[static_cast<unsigned char>(c) & 15]);
    }
    return sa;
}

std::string saUnhex(const std::string& P_SA) {
    std::string sa;
    // An odd trailing digit is dropped: "4a6" gives one byte.
    for (size_t i = 0; i + 1 < P_SA.size(); i += 2) {
        sa.push_back(static_cast<char>(std::stoi(P_SA.substr(i, 2), nullptr, 16)));
    }
    return sa;
}

std::vector<TLoggedState> ReadStateLog(const std::string& P_SAPATH) {
    // Records of "<ms> <length>\n<bytes>\n"; a record cut short by the kill is left out.
    std::vector<TLoggedState> states;
    std::string sa;
    const int fd = open(P_SAPATH.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return states;
    }
    char buf[1 << 16];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
        sa.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    size_t at = 0;
    while (at < sa.size()) {
        const size_t nl = sa.find('\n', at);
        if (nl == std::string::npos) {
            break;
        }
        long long ms = 0;
        size_t len = 0;
        // For "5 3\nabc\n", nl is 3 and the record needs 3+1+3+1 = 8 bytes, so the text is "abc"
        // and the next record starts at 8.
        if (std::sscanf(sa.c_str() + at, "%lld %zu", &ms, &len) != 2 ||
            sa.size() < nl + 1 + len + 1) {
            break;
        }
        states.push_back({ms, sa.substr(nl + 1, len)});
        at = nl + 1 + len + 1;
    }
    return states;
}

std::vector<std::string> JournalFiles(const std::string& P_SAFOLDER) {
    std::vector<std::string> files;
    if (DIR* dir = opendir(P_SAFOLDER.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name.ends_with(".vvj") || name.starts_with(".new-")) {
                files.push_back(P_SAFOLDER + "/" + name);
            }
        }
        closedir(dir);
    }
    return files;
}

bool bJournalsReleased(const std::string& P_SAFOLDER) {
    for (int i = 0; i < 500; ++i) {
        bool bHeld = false;
        for (const std::string& f : JournalFiles(P_SAFOLDER)) {
            const int fd = open(f.c_str(), O_RDONLY | O_CLOEXEC);
            // The exclusive non-blocking lock fails while another process holds one; a lock taken
            // here goes with close, and a file that cannot be opened counts as free.
            if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
                bHeld = true;
            }
            if (fd >= 0) {
                close(fd);
            }
        }
        if (!bHeld) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
