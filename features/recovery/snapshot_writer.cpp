#include "features/recovery/snapshot_writer.h"

#include "features/recovery/journal_records.h"

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Only system calls and arithmetic from here on in the child: the fork copied one thread of a
// program with several, and any lock another thread held (the allocator's) stays taken.
bool bWriteAll(int P_IFD, std::string_view P_SA) {
    while (!P_SA.empty()) {
        const ssize_t n = write(P_IFD, P_SA.data(), P_SA.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        P_SA.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

[[noreturn]] void RunChild(const TSnapshotJob& P_JOB, const std::string& P_HEAD, pid_t P_PARENT) {
    // The writer is useless once the program is gone, and must not keep its journal locked.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != P_PARENT) {
        _exit(1);
    }
    if (P_JOB.iCloseInChild >= 0) {
        close(P_JOB.iCloseInChild);
    }
    uint32_t crc = u4Crc32(0, P_HEAD);
    crc = u4Crc32(crc, P_JOB.Text.head);
    crc = u4Crc32(crc, P_JOB.Text.tail);
    char trailer[4];
    for (int i = 0; i < 4; ++i) {
        trailer[i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    }
    const bool bOk =
        bWriteAll(P_JOB.iFd, P_JOB.saPrefix) && bWriteAll(P_JOB.iFd, P_HEAD) &&
        bWriteAll(P_JOB.iFd, P_JOB.Text.head) && bWriteAll(P_JOB.iFd, P_JOB.Text.tail) &&
        bWriteAll(P_JOB.iFd, std::string_view(trailer, 4)) && fdatasync(P_JOB.iFd) == 0;
    _exit(bOk ? 0 : 1);
}

} // namespace

pid_t StartSnapshotWriter(const TSnapshotJob& P_JOB) {
    // Made before the fork: the child must not allocate.
    const std::string head =
        saSnapshotHead(P_JOB.i8TimeMs, static_cast<uint64_t>(P_JOB.Text.Length()));
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        RunChild(P_JOB, head, parent);
    }
    return pid;
}

TWriterState WriterState(pid_t P_PID, bool P_BWAIT) {
    int status = 0;
    pid_t r;
    do {
        r = waitpid(P_PID, &status, P_BWAIT ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0) {
        return TWriterState::wsRunning;
    }
    return r == P_PID && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? TWriterState::wsDone
                                                                       : TWriterState::wsFailed;
}
