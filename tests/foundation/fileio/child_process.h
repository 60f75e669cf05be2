// Runs a piece of a test in a forked child: as another user, in namespaces of its own, and
// watched, so that a hang or runaway memory fails the test instead of stopping the run.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// The user a child runs as.
struct ChildUser {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> aGroups; // supplementary groups
};
inline const ChildUser kNobody{65534, 65534, {}};

struct ChildLimits {
    int iSeconds = 10;
    long iMaxRssMB = 512;
};

// Runs P_FN in a child process, as P_LPUSER when given (needs root), and returns the text it
// returned: empty when all went well, otherwise what failed. A child that ran out of time or
// memory is killed, and the result says so, as it does for a crash.
std::string saRunInChild(const std::function<std::string()>& P_FN,
                         const ChildUser* P_LPUSER = nullptr, ChildLimits P_LIMITS = {});

// Creates a pid that is certainly not running any more (a child that exited and was reaped).
pid_t DeadPid();
