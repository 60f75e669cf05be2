// Saving never damages a file: full disks, killed processes, links, file attributes and long
// names.
#include "child_process.h"
#include "foundation/fileio.h"
#include "pause_counter.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

class Safety : public ::testing::Test {
protected:
    TempDir PVT_Dir;
    PauseCounter PVT_Pauses;
    uint16_t PVT_u2 = 0;
};

std::string saFilled(size_t P_USIZE, char P_C) {
    std::string sa(P_USIZE, P_C);
    for (size_t i = 80; i < P_USIZE; i += 81) {
        sa[i] = '\n';
    }
    return sa;
}

TEST_F(Safety, FullDiskKeepsTheOldContent) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    // A private mount namespace keeps the small file system out of sight of other processes.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "cannot create a private mount namespace: " << strerror(errno);
    }
    const std::string saMount = PVT_Dir / "small";
    ASSERT_EQ(mkdir(saMount.c_str(), 0755), 0);
    if (mount("tmpfs", saMount.c_str(), "tmpfs", 0, "size=1m") != 0) {
        GTEST_SKIP() << "cannot mount tmpfs: " << strerror(errno);
    }
    const std::string saPath = saMount + "/doc.txt";
    const std::string saOld = saFilled(600 * 1024, 'o');
    // The first save creates the file and must succeed; the arguments after the text are the retry
    // limit (0 here) and the pause between attempts.
    ASSERT_TRUE(bSaveFile(saPath, saOld, 0, 1, PVT_u2, false));
    // 700 KB alone would fit in 1 MB, but not next to the 600 KB the old content still holds, so
    // this save has to fail; the retry limit of 10 would allow 11 attempts, yet no attempt is
    // repeated.
    EXPECT_FALSE(bSaveFile(saPath, saFilled(700 * 1024, 'n'), 10, 1, PVT_u2, false));
    EXPECT_EQ(PVT_u2, 101);
    // A write failure is not an open failure: no retries.
    EXPECT_TRUE(PauseCounter::Pauses().empty());
    std::string saNow;
    EXPECT_TRUE(bLoadTextFile(saPath, saNow, PVT_u2));
    EXPECT_TRUE(saNow == saOld) << "old content damaged, size " << saNow.size();
    // ScratchIn lists the leftover temporary or backup names in the small file system; the failed
    // save must leave it with none.
    EXPECT_EQ(ScratchIn(saMount), std::vector<std::string>{});
    // MNT_DETACH unmounts at once even if the mount is still busy, so the test does not depend on
    // every handle into it being closed.
    umount2(saMount.c_str(), MNT_DETACH);
}

// Starts a child that saves P_SANEW and P_SAOLD alternately over P_SAPATH, lets a random number
// of its saves start and kills it after a random spin. False when the child was not killed.
bool bKillASaverAtRandom(const std::string& P_SAPATH, const std::string& P_SAOLD,
                         const std::string& P_SANEW, std::mt19937& P_RNG) {
    // The child writes one byte to this pipe before each save, which lets the parent know how far
    // the child has got.
    int aPipe[2];
    if (pipe(aPipe) != 0) {
        return false;
    }
    const pid_t pid = fork();
    // The child loops until it fails. It exits with 2 when the parent has closed its end of the
    // pipe, and with 1 when a save fails. Neither of these exits counts as a kill.
    if (pid == 0) {
        // Announces each save before it starts.
        close(aPipe[0]);
        uint16_t u2;
        for (int i = 0;; ++i) {
            const char c = 's';
            if (write(aPipe[1], &c, 1) != 1) {
                _exit(2);
            }
            // Even rounds save P_SANEW and odd rounds save P_SAOLD, so every save changes the
            // file. Retry limit and delay are both 0, so a failing save ends the child at once.
            if (!bSaveFile(P_SAPATH, i % 2 == 0 ? P_SANEW : P_SAOLD, 0, 0, u2, false)) {
                _exit(1);
            }
        }
    }
    // The parent closes its write end so that, if the child dies early, read() returns end of file
    // instead of blocking forever.
    close(aPipe[1]);
    // Between 1 and 3 announcements are awaited. For example, with 2 the first save has finished
    // and the second is just starting. The loop also stops if the pipe reports end of file.
    const int iSaves = 1 + static_cast<int>(P_RNG() % 3);
    char c;
    for (int i = 0; i < iSaves && read(aPipe[0], &c, 1) == 1; ++i) {
    }
    // Spins through up to 19999 yields, which places the kill at a varying point inside the save
    // in progress.
    for (unsigned u = P_RNG() % 20000; u > 0; --u) {
        sched_yield();
    }
    // SIGKILL cannot be caught, so the child gets no chance to tidy up, just like a process killed
    // from outside.
    kill(pid, SIGKILL);
    int iStatus = 0;
    waitpid(pid, &iStatus, 0);
    close(aPipe[0]);
    // WIFSIGNALED is true only when the child died of a signal. A child that exited with status 1
    // or 2 by itself makes the result false.
    return WIFSIGNALED(iStatus);
}

// The old content is 1 MB of 'o' and the new is 1.5 MB plus 3 bytes of 'n'. Because they differ in
// both size and letter, a partly written file equals neither.
TEST_F(Safety, KilledSaveLeavesOldOrNewContent) {
    const std::string saPath = PVT_Dir / "doc.txt";
    const std::string saOld = saFilled(1024 * 1024, 'o');
    const std::string saNew = saFilled(1536 * 1024 + 3, 'n');
    WriteRaw(saPath, saOld);
    // A fixed seed makes the sequence of kill points the same on every run.
    std::mt19937 rng(20240611);
    for (int iRound = 0; iRound < 50; ++iRound) {
        ASSERT_TRUE(bKillASaverAtRandom(saPath, saOld, saNew, rng))
            << "the saving child stopped by itself";
        const std::string saNow = saReadRaw(saPath);
        ASSERT_TRUE(saNow == saOld || saNow == saNew)
            << "round " << iRound << ": damaged file of " << saNow.size() << " bytes";
    }
    // A completed save leaves no scratch file, also none of the killed savers.
    EXPECT_TRUE(bSaveFile(saPath, saNew, 0, 1, PVT_u2, false));
    EXPECT_EQ(saReadRaw(saPath), saNew);
    EXPECT_EQ(PVT_Dir.Scratch(), std::vector<std::string>{});
}

// A second name makes the save rewrite the file in place rather than replace it. A kill can then
// leave the file cut short, and the test requires that a scratch backup still holds a whole copy.
TEST_F(Safety, KilledSaveOfAHardLinkedFileLeavesABackupThatTheNextSaveRemoves) {
    const std::string saPath = PVT_Dir / "doc.txt";
    const std::string saOld = saFilled(1024 * 1024, 'o');
    const std::string saNew = saFilled(1536 * 1024 + 3, 'n');
    WriteRaw(saPath, saOld);
    ASSERT_EQ(link(saPath.c_str(), (PVT_Dir / "other-name.txt").c_str()), 0);
    std::mt19937 rng(20240612);
    int iBackupsSeen = 0;
    for (int iRound = 0; iRound < 20; ++iRound) {
        ASSERT_TRUE(bKillASaverAtRandom(saPath, saOld, saNew, rng))
            << "the saving child stopped by itself";
        // Rewritten in place, the file may be cut short by the kill; then a backup holds
        // the content it had before.
        bool bIntact = saReadRaw(saPath) == saOld || saReadRaw(saPath) == saNew;
        // Every scratch file counts: any one holding the whole old or new content makes the round
        // intact.
        for (const std::string& saName : PVT_Dir.Scratch()) {
            const std::string saBackup = saReadRaw(PVT_Dir / saName);
            bIntact = bIntact || saBackup == saOld || saBackup == saNew;
            iBackupsSeen += saName.ends_with(".bak") ? 1 : 0;
        }
        ASSERT_TRUE(bIntact) << "round " << iRound << ": neither file nor backup is whole";
    }
    // If no round found a ".bak" file, no kill landed while a backup existed, and the backup case
    // was never exercised.
    ASSERT_GT(iBackupsSeen, 0) << "no kill came while a backup existed";
    EXPECT_TRUE(bSaveFile(saPath, saNew, 0, 1, PVT_u2, false));
    // The other name reads the new text only if the final save kept the shared inode. That same
    // save must also sweep every backup the killed children left behind.
    EXPECT_EQ(saReadRaw(PVT_Dir / "other-name.txt"), saNew);
    EXPECT_EQ(PVT_Dir.Scratch(), std::vector<std::string>{});
}

// Saving through the chain link2.txt -> link.txt -> real/target.txt must write the final target
// and leave both links as symbolic links, not turn them into regular files.
TEST_F(Safety, SymlinkTargetIsReplacedAndTheLinkKept) {
    ASSERT_EQ(mkdir((PVT_Dir / "real").c_str(), 0755), 0);
    WriteRaw(PVT_Dir / "real/target.txt", "old");
    // A relative link target is resolved against the folder that holds the link, so this points to
    // PVT_Dir/real/target.txt.
    ASSERT_EQ(symlink("real/target.txt", (PVT_Dir / "link.txt").c_str()), 0);
    ASSERT_EQ(symlink("link.txt", (PVT_Dir / "link2.txt").c_str()), 0);
    EXPECT_TRUE(bSaveFile(PVT_Dir / "link2.txt", "new", 0, 1, PVT_u2, false));
    struct stat st {};
    ASSERT_EQ(lstat((PVT_Dir / "link2.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat((PVT_Dir / "link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(saReadRaw(PVT_Dir / "real/target.txt"), "new");
    EXPECT_TRUE(PVT_Dir.Scratch().empty());
}

// made.txt does not exist yet, so the save has to create it beside the link rather than replace
// the link with a regular file.
TEST_F(Safety, DanglingSymlinkCreatesItsTarget) {
    ASSERT_EQ(symlink("made.txt", (PVT_Dir / "link.txt").c_str()), 0);
    EXPECT_TRUE(bSaveFile(PVT_Dir / "link.txt", "made", 0, 1, PVT_u2, false));
    struct stat st {};
    ASSERT_EQ(lstat((PVT_Dir / "link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(saReadRaw(PVT_Dir / "made.txt"), "made");
}

// The links a -> b -> a never resolve to a file. The save reports code 3, the same code save_test
// expects for a missing folder.
TEST_F(Safety, SymlinkLoopFailsWithPathNotFound) {
    ASSERT_EQ(symlink("b", (PVT_Dir / "a").c_str()), 0);
    ASSERT_EQ(symlink("a", (PVT_Dir / "b").c_str()), 0);
    EXPECT_FALSE(bSaveFile(PVT_Dir / "a", "x", 0, 1, PVT_u2, false));
    EXPECT_EQ(PVT_u2, 3);
}

// If the save created a new file for a.txt, b.txt would keep the old inode with a link count of 1
// and the old text. The same inode number and a count of 2 show that the file was written in
// place.
TEST_F(Safety, HardLinksStayLinked) {
    const std::string saA = PVT_Dir / "a.txt";
    const std::string saB = PVT_Dir / "b.txt";
    WriteRaw(saA, "old content of both names");
    ASSERT_EQ(link(saA.c_str(), saB.c_str()), 0);
    struct stat before {};
    ASSERT_EQ(stat(saA.c_str(), &before), 0);
    EXPECT_TRUE(bSaveFile(saA, "new", 0, 1, PVT_u2, false));
    struct stat after {};
    ASSERT_EQ(stat(saB.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(saReadRaw(saB), "new");
    EXPECT_TRUE(PVT_Dir.Scratch().empty());
}

TEST_F(Safety, PermissionsOwnerAndAttributesAreKept) {
    const std::string saPath = PVT_Dir / "script.sh";
    WriteRaw(saPath, "#!/bin/sh\n");
    ASSERT_EQ(chmod(saPath.c_str(), 0751), 0);
    const bool bRoot = geteuid() == 0;
    if (bRoot) {
        // Changing the owner to other ids needs root. These ids differ from the running user's, so
        // a replacement file the save created would show up as an owner change.
        ASSERT_EQ(chown(saPath.c_str(), 1234, 5678), 0);
    }
    // On file systems without user attributes setxattr fails, and the attribute check further down
    // is skipped.
    const bool bXattr = setxattr(saPath.c_str(), "user.vesko", "kept", 4, 0) == 0;
    struct stat before {};
    ASSERT_EQ(stat(saPath.c_str(), &before), 0);
    EXPECT_TRUE(bSaveFile(saPath, "#!/bin/sh\necho hi\n", 0, 1, PVT_u2, false));
    struct stat after {};
    ASSERT_EQ(stat(saPath.c_str(), &after), 0);
    // The mask 07777 keeps the permission bits together with the setuid, setgid and sticky bits,
    // and drops the file-type bits.
    EXPECT_EQ(after.st_mode & 07777, 0751u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (bXattr) {
        char aValue[16] = {};
        // getxattr returns the length of the value, 4. The zeroed 16-byte buffer keeps that value
        // null-terminated for EXPECT_STREQ.
        EXPECT_EQ(getxattr(saPath.c_str(), "user.vesko", aValue, sizeof aValue), 4);
        EXPECT_STREQ(aValue, "kept");
    }
    EXPECT_EQ(saReadRaw(saPath), "#!/bin/sh\necho hi\n");
}

// A folder that refuses new entries leaves no room for a temporary file next to the target, so the
// save must succeed by writing the existing file in place.
TEST_F(Safety, FolderThatTakesNoNewFilesIsWrittenInPlace) {
    const std::string saSub = PVT_Dir / "locked";
    ASSERT_EQ(mkdir(saSub.c_str(), 0755), 0);
    const std::string saPath = saSub + "/doc.txt";
    WriteRaw(saPath, "old");
    const bool bImmutable = bSetImmutable(saSub, true);
    // Read-only mode bits are the fallback when the folder cannot be made immutable. They do not
    // stop root, which access(W_OK) detects, so the test is skipped in that case.
    if (!bImmutable) {
        chmod(saSub.c_str(), 0555);
        if (access(saSub.c_str(), W_OK) == 0) {
            GTEST_SKIP() << "cannot make a folder refuse new files here";
        }
    }
    const bool bOk = bSaveFile(saPath, "new content", 0, 1, PVT_u2, false);
    // The folder is made writable again before the checks; an immutable or read-only folder would
    // keep its file from being deleted afterwards.
    if (bImmutable) {
        bSetImmutable(saSub, false);
    }
    chmod(saSub.c_str(), 0755);
    EXPECT_TRUE(bOk) << PVT_u2;
    EXPECT_EQ(saReadRaw(saPath), "new content");
}

// In a sticky folder, kNobody may create files but may not rename over or remove the root-owned
// file. The save must therefore write that file in place, and the file keeps its owner.
TEST_F(Safety, StickyFolderOfAnotherUserIsWrittenInPlace) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    // Mode 0711 lets the other user pass through PVT_Dir to reach shared without being able to
    // list PVT_Dir.
    ASSERT_EQ(chmod(PVT_Dir.Path().c_str(), 0711), 0);
    const std::string saSticky = PVT_Dir / "shared";
    ASSERT_EQ(mkdir(saSticky.c_str(), 0777), 0);
    // mkdir's mode is reduced by the umask, so chmod sets 01777 explicitly, sticky bit included.
    ASSERT_EQ(chmod(saSticky.c_str(), 01777), 0);
    const std::string saPath = saSticky + "/root_owned.txt";
    WriteRaw(saPath, "old");
    ASSERT_EQ(chmod(saPath.c_str(), 0666), 0);
    // The lambda runs in a child process as kNobody. It returns an empty string when the save
    // worked, otherwise the code the save reported.
    const std::string saReport = saRunInChild(
        [&] {
            uint16_t u2 = 0;
            return bSaveFile(saPath, "written by nobody", 0, 0, u2, false)
                       ? std::string()
                       : "save failed with " + std::to_string(u2);
        },
        &kNobody);
    EXPECT_EQ(saReport, "");
    EXPECT_EQ(saReadRaw(saPath), "written by nobody");
    struct stat st {};
    ASSERT_EQ(stat(saPath.c_str(), &st), 0);
    // A file that kNobody had created to replace the original would carry kNobody's uid instead of
    // root's 0.
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(ScratchIn(saSticky), std::vector<std::string>{});
}

// The folder is world-writable, so it alone would let kNobody replace the file. It is the 0444
// bits of the file itself that must make the save fail.
TEST_F(Safety, ReadOnlyBitsStopAnOrdinaryUser) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    ASSERT_EQ(chmod(PVT_Dir.Path().c_str(), 0777), 0);
    const std::string saPath = PVT_Dir / "ro.txt";
    WriteRaw(saPath, "keep");
    ASSERT_EQ(chmod(saPath.c_str(), 0444), 0);
    const std::string saReport = saRunInChild(
        [&] {
            uint16_t u2 = 0;
            // A retry limit of 2 gives 3 attempts, and each failed attempt is followed by a pause,
            // so 3 pauses are expected.
            const bool bOk = bSaveFile(saPath, "x", 2, 1, u2, false);
            return "saved " + std::to_string(bOk) + ", code " + std::to_string(u2) + ", " +
                   std::to_string(PauseCounter::Pauses().size()) + " pauses";
        },
        &kNobody);
    EXPECT_EQ(saReport, "saved 0, code 5, 3 pauses");
    EXPECT_EQ(saReadRaw(saPath), "keep");
    EXPECT_TRUE(PVT_Dir.Scratch().empty());
}

// 251 bytes plus ".txt" is 255 bytes. The first save creates the file and the second replaces an
// existing file of that length.
TEST_F(Safety, NameComponentOf255Bytes) {
    const std::string saName = std::string(251, 'n') + ".txt";
    ASSERT_EQ(saName.size(), 255u);
    const std::string saPath = PVT_Dir / saName;
    EXPECT_TRUE(bSaveFile(saPath, "first", 0, 1, PVT_u2, false)) << PVT_u2;
    EXPECT_TRUE(bSaveFile(saPath, "second", 0, 1, PVT_u2, false)) << PVT_u2;
    std::string saData;
    EXPECT_TRUE(bLoadTextFile(saPath, saData, PVT_u2));
    EXPECT_EQ(saData, "second");
    // A longer name is refused, never shortened.
    EXPECT_FALSE(bSaveFile(PVT_Dir / (saName + "x"), "x", 0, 1, PVT_u2, false));
    // Any nonzero code is accepted for the 256-byte name. access() then shows the 255-byte file
    // still exists, so nothing was written under a shortened name.
    EXPECT_NE(PVT_u2, 0);
    EXPECT_NE(access(saPath.c_str(), F_OK), -1);
}

TEST_F(Safety, PathsLongerThanTheSystemLimitWork) {
    // 22 folders of 200 bytes: well past both 255 bytes and the 4096 of a single system call.
    const std::string saPart(200, 'd');
    std::string saPath = PVT_Dir.Path();
    // The folders are made one level at a time through a folder descriptor, because a call taking
    // the whole path would fail once the path passes 4096 bytes.
    int iDir = open(PVT_Dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(iDir, 0);
    for (int i = 0; i < 22; ++i) {
        ASSERT_EQ(mkdirat(iDir, saPart.c_str(), 0755), 0);
        // The next folder is opened before the previous descriptor is closed, so iDir always holds
        // the deepest folder made so far.
        const int iNext = openat(iDir, saPart.c_str(), O_RDONLY | O_DIRECTORY);
        close(iDir);
        ASSERT_GE(iNext, 0);
        iDir = iNext;
        saPath += "/" + saPart;
    }
    saPath += "/deep.txt";
    // The folders alone take 22 × 201 = 4422 bytes, before "/deep.txt" and the temporary folder's
    // own path are added.
    ASSERT_GT(saPath.size(), 4096u);
    EXPECT_TRUE(bSaveFile(saPath, "deep", 0, 1, PVT_u2, false)) << PVT_u2;
    EXPECT_TRUE(bSaveFile(saPath, "deeper", 0, 1, PVT_u2, false)) << PVT_u2;
    std::string saData;
    EXPECT_TRUE(bLoadTextFile(saPath, saData, PVT_u2)) << PVT_u2;
    EXPECT_EQ(saData, "deeper");
    // Checked without the code under test: through the descriptor of the last folder.
    const int iFd = openat(iDir, "deep.txt", O_RDONLY);
    ASSERT_GE(iFd, 0);
    char aBuf[16] = {};
    // "deeper" is 6 bytes. The zeroed 16-byte buffer keeps it terminated for EXPECT_STREQ.
    EXPECT_EQ(read(iFd, aBuf, sizeof aBuf), 6);
    EXPECT_STREQ(aBuf, "deeper");
    close(iFd);
    close(iDir);
}

} // namespace
