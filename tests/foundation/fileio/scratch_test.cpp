// Temporary and backup files: names taken by leftovers, the sweep of leftovers, a backup kept
// after a failed restore; and a file that is a mount point.
#include "child_process.h"
#include "foundation/fileio.h"
#include "foundation/safe_save.h"
#include "pause_counter.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// P_A is taken by value and returned sorted, so two lists of scratch names can be compared
// whatever order the folder listing gave.
std::vector<std::string> aSorted(std::vector<std::string> P_A) {
    std::sort(P_A.begin(), P_A.end());
    return P_A;
}

// In a child: mounts made from now on stay out of sight of every other process.
std::string saPrivateMounts() {
    // Making "/" recursively private stops mounts made after this point from spreading to other
    // mounts. The result is empty on success, otherwise it is the error text that goes into the
    // child's report.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("cannot create a private mount namespace: ") + strerror(errno);
    }
    return "";
}

class Scratch : public ::testing::Test {
protected:
    TempDir PVT_Dir;
    PauseCounter PVT_Pauses;
    uint16_t PVT_u2 = 0;
};

// Scratch names for this pid with counters 0, 1 and 2 are already taken. The save must still
// succeed without a single pause, even though its retry limit and delay are 0.
TEST_F(Scratch, TempNamesLeftByAnEarlierProcessWithTheSamePidArePassedOver) {
    const std::string saPath = PVT_Dir / "doc.txt";
    WriteRaw(saPath, "old");
    for (unsigned u = 0; u < 3; ++u) {
        // saScratchName builds a scratch file name from the target's name, a process id, a counter
        // and a suffix.
        WriteRaw(PVT_Dir / SafeFileReplacer::saScratchName("doc.txt", getpid(), u, ".tmp"),
                 "leftover");
    }
    EXPECT_TRUE(bSaveFile(saPath, "new", 0, 0, PVT_u2, false)) << PVT_u2;
    EXPECT_EQ(saReadRaw(saPath), "new");
    EXPECT_TRUE(PauseCounter::Pauses().empty());
}

struct SweepCase {
    const char* szName;
    bool bHardLinked; // rewritten in place rather than replaced
};

class Sweep : public Scratch, public ::testing::WithParamInterface<SweepCase> {};

// Of the five leftovers, only the dead pid's .tmp and .bak for doc.txt may go. The live parent's
// backup, the one for other.txt and the one with another tag must all stay.
TEST_P(Sweep, RemovesOnlyLeftoversOfDeadSaversOfThisHostAndBoot) {
    const std::string saPath = PVT_Dir / "doc.txt";
    WriteRaw(saPath, "old");
    if (GetParam().bHardLinked) {
        ASSERT_EQ(link(saPath.c_str(), (PVT_Dir / "b.txt").c_str()), 0);
    }
    const pid_t iDead = DeadPid();
    const std::string saDeadTmp = SafeFileReplacer::saScratchName("doc.txt", iDead, 0, ".tmp");
    const std::string saDeadBak = SafeFileReplacer::saScratchName("doc.txt", iDead, 4, ".bak");
    // The parent of the test process is alive while the test runs, so this backup belongs to a
    // live saver.
    const std::string saLive = SafeFileReplacer::saScratchName("doc.txt", getppid(), 0, ".bak");
    const std::string saOtherFile = SafeFileReplacer::saScratchName("other.txt", iDead, 0, ".tmp");
    // The same process id on another host or boot: the tag after the name's hash differs.
    std::string saElsewhere = saDeadBak;
    // The tag starts right after the prefix that saScratchPrefix gives for doc.txt. Its 8
    // characters are replaced by zeros, or by ones if they were already zeros, so the result
    // always differs from the original name.
    const size_t uTag = SafeFileReplacer::saScratchPrefix("doc.txt").size();
    saElsewhere.replace(uTag, 8,
                        saElsewhere.compare(uTag, 8, "00000000") == 0 ? "11111111" : "00000000");
    for (const std::string& sa : {saDeadTmp, saDeadBak, saLive, saOtherFile, saElsewhere}) {
        WriteRaw(PVT_Dir / sa, "leftover");
    }
    EXPECT_TRUE(bSaveFile(saPath, "new", 0, 0, PVT_u2, false)) << PVT_u2;
    EXPECT_EQ(aSorted(PVT_Dir.Scratch()), aSorted({saLive, saOtherFile, saElsewhere}));
}

INSTANTIATE_TEST_SUITE_P(Saves, Sweep,
                         ::testing::Values(SweepCase{"Replaced", false},
                                           SweepCase{"RewrittenInPlace", true}),
                         [](const ::testing::TestParamInfo<SweepCase>& P_INFO) {
                             return P_INFO.param.szName;
                         });

// bTildeNameTaken decides whether "doc.txt~" already exists before the save.
struct KeptCase {
    const char* szName;
    bool bTildeNameTaken;
};

class KeptBackup : public Scratch, public ::testing::WithParamInterface<KeptCase> {};

// The file is hard-linked, so the save rewrites it in place. When the save fails, the path written
// to saKept must name a file holding the old content. That file should be doc.txt~ unless the user
// already owns such a file, and a later save must leave it alone.
TEST_P(KeptBackup, FailedRestoreNamesTheBackupThatHoldsTheOldContent) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    const std::string saMount = PVT_Dir / "small";
    ASSERT_EQ(mkdir(saMount.c_str(), 0755), 0);
    // The whole case runs in a child process, so the private namespace and the tmpfs exist only
    // there. Each failed check is appended to the report, which means an empty report is a pass.
    const std::string saReport = saRunInChild([&]() -> std::string {
        if (std::string sa = saPrivateMounts(); !sa.empty()) {
            return sa;
        }
        if (mount("tmpfs", saMount.c_str(), "tmpfs", 0, "size=1m") != 0) {
            return std::string("cannot mount tmpfs: ") + strerror(errno);
        }
        // The old content is mostly a hole: writing it back needs room, and the failed write of
        // the new content has taken all there was.
        const std::string saPath = saMount + "/doc.txt";
        constexpr size_t kHole = 600 * 1024;
        const std::string saOld = std::string(kHole, '\0') + "end";
        const int iFd = open(saPath.c_str(), O_WRONLY | O_CREAT, 0644);
        // Writing "end" at offset 614400 leaves everything before it as a hole that reads as
        // zeros. The file is 614403 bytes and matches saOld.
        if (iFd < 0 || pwrite(iFd, "end", 3, kHole) != 3 || close(iFd) != 0) {
            return "cannot write the sparse file";
        }
        if (link(saPath.c_str(), (saMount + "/b.txt").c_str()) != 0) {
            return "cannot link";
        }
        if (GetParam().bTildeNameTaken) {
            WriteRaw(saPath + "~", "the user's own file");
        }
        uint16_t u2 = 0;
        // "stale" is not a path inside the mount, so the later check fails unless the save wrote a
        // real path into saKept.
        std::string saKept = "stale";
        if (bSaveFile(saPath, std::string(kHole, 'n'), 0, 0, u2, false, &saKept)) {
            return "the save did not fail";
        }
        std::string saFailed;
        if (u2 != 101) {
            saFailed += "code " + std::to_string(u2) + "; ";
        }
        // rfind with position 0 checks that saKept starts with the mount folder.
        if (saKept.rfind(saMount + "/", 0) != 0 || saReadRaw(saKept) != saOld) {
            saFailed += "no backup of the old content at '" + saKept + "'; ";
        }
        const bool bTilde = saKept == saPath + "~";
        // The backup must use the tilde name exactly when that name was free.
        if (bTilde == GetParam().bTildeNameTaken) {
            saFailed += "unexpected backup name " + saKept + "; ";
        }
        if (GetParam().bTildeNameTaken && saReadRaw(saPath + "~") != "the user's own file") {
            saFailed += "the user's file was replaced; ";
        }
        // Once there is room again, a save succeeds and leaves the kept backup alone.
        if (truncate(saPath.c_str(), 0) != 0 || !bSaveFile(saPath, "later", 0, 0, u2, false)) {
            saFailed += "the later save failed with " + std::to_string(u2) + "; ";
        }
        if (saReadRaw(saKept) != saOld) {
            saFailed += "the kept backup went away; ";
        }
        return saFailed;
    });
    EXPECT_EQ(saReport, "");
}

INSTANTIATE_TEST_SUITE_P(Names, KeptBackup,
                         ::testing::Values(KeptCase{"TildeName", false},
                                           KeptCase{"TildeNameTaken", true}),
                         [](const ::testing::TestParamInfo<KeptCase>& P_INFO) {
                             return P_INFO.param.szName;
                         });

// A file bind-mounted over another cannot be renamed over or removed, so the save must write it in
// place. That write reaches source.txt.
TEST_F(Scratch, FileThatIsAMountPointIsRewrittenInPlace) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "bind mounts need root";
    }
    // As a container's /etc/hosts: a file bind-mounted over another one.
    const std::string saSource = PVT_Dir / "source.txt";
    const std::string saPath = PVT_Dir / "hosts";
    WriteRaw(saSource, "old");
    WriteRaw(saPath, "hidden by the mount");
    const std::string saReport = saRunInChild([&]() -> std::string {
        if (std::string sa = saPrivateMounts(); !sa.empty()) {
            return sa;
        }
        if (mount(saSource.c_str(), saPath.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return std::string("cannot bind-mount: ") + strerror(errno);
        }
        uint16_t u2 = 0;
        if (!bSaveFile(saPath, "new", 0, 0, u2, false)) {
            return "save failed with " + std::to_string(u2);
        }
        return saReadRaw(saPath) == "new" ? "" : "the mounted file reads " + saReadRaw(saPath);
    });
    EXPECT_EQ(saReport, "");
    // The parent is outside the child's namespace, so it sees no mount and reads the new text
    // directly from source.txt.
    EXPECT_EQ(saReadRaw(saSource), "new");
    EXPECT_EQ(PVT_Dir.Scratch(), std::vector<std::string>{});
}

} // namespace
