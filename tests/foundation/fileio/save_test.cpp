// Saving: retries, result codes, append and the module settings.
#include "foundation/fileio.h"
#include "pause_counter.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// This fixture is rebuilt for each test: a fresh temporary folder, a PauseCounter whose Pauses()
// lists the pauses taken between save attempts, and PVT_u2, which receives each call's result
// code.
class Save : public ::testing::Test {
protected:
    TempDir PVT_Dir;
    PauseCounter PVT_Pauses;
    uint16_t PVT_u2 = 0;
};

// Makes P_SAPATH refuse writes: immutable where possible, else read-only permission bits
// (which only stop a process without root rights). False when neither works.
bool bMakeUnwritable(const std::string& P_SAPATH, bool& P_BIMMUTABLE) {
    // P_BIMMUTABLE tells the caller whether it must clear the immutable attribute again
    // afterwards.
    P_BIMMUTABLE = bSetImmutable(P_SAPATH, true);
    if (P_BIMMUTABLE) {
        return true;
    }
    chmod(P_SAPATH.c_str(), 0444);
    // access() reports a 0444 file as writable for root, and in that case the function returns
    // false.
    return access(P_SAPATH.c_str(), W_OK) != 0;
}

// Pairs a retry limit with the number of attempts, and so of pauses, it must produce: a limit of n
// gives n + 1, and a negative limit gives 1.
struct RetryCase {
    int32_t iRetryLimit;
    size_t uAttempts;
};

class SaveRetries : public Save, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(SaveRetries, ReadOnlyFileFailsWithAccessDeniedAfterEveryAttempt) {
    const std::string saPath = PVT_Dir / "ro.txt";
    WriteRaw(saPath, "keep me");
    bool bImmutable = false;
    if (!bMakeUnwritable(saPath, bImmutable)) {
        GTEST_SKIP() << "cannot make a file unwritable here (running as root on a file system "
                        "without the immutable attribute)";
    }
    // The delay of 7 makes every recorded pause read 7, so the check below tests both the count
    // and the value of the pauses.
    EXPECT_FALSE(bSaveFile(saPath, "new", GetParam().iRetryLimit, 7, PVT_u2, false));
    EXPECT_EQ(PVT_u2, 5);
    // One pause after each failed attempt, the last one included.
    EXPECT_EQ(PauseCounter::Pauses(), std::vector<uint32_t>(GetParam().uAttempts, 7u));
    if (bImmutable) {
        // The attribute is cleared before the file is read back, so the temporary folder can be
        // removed later.
        bSetImmutable(saPath, false);
    }
    EXPECT_EQ(saReadRaw(saPath), "keep me");
    EXPECT_TRUE(PVT_Dir.Scratch().empty());
}

// A missing folder uses up every attempt, just as a read-only file does, and each failed attempt
// is followed by a pause.
TEST_P(SaveRetries, MissingFolderFailsWithPathNotFound) {
    EXPECT_FALSE(
        bSaveFile(PVT_Dir / "nofolder/x.txt", "data", GetParam().iRetryLimit, 1, PVT_u2, false));
    EXPECT_EQ(PVT_u2, 3);
    EXPECT_EQ(PauseCounter::Pauses().size(), GetParam().uAttempts);
}

INSTANTIATE_TEST_SUITE_P(Limits, SaveRetries,
                         ::testing::Values(RetryCase{10, 11}, RetryCase{2, 3}, RetryCase{0, 1},
                                           RetryCase{-5, 1}));

TEST_F(Save, SuccessTakesNoPause) {
    EXPECT_TRUE(bSaveFile(PVT_Dir / "a.txt", "x", 10, 1, PVT_u2, false));
    EXPECT_EQ(PVT_u2, 0);
    EXPECT_TRUE(PauseCounter::Pauses().empty());
}

// A retry limit of 1 gives two attempts. The negative delay is recorded as two pauses of 0.
TEST_F(Save, NegativeDelayPausesZero) {
    EXPECT_FALSE(bSaveFile(PVT_Dir / "no/x", "d", 1, -20, PVT_u2, false));
    EXPECT_EQ(PauseCounter::Pauses(), (std::vector<uint32_t>{0, 0}));
}

// An empty text is not refused: it truncates the existing file to 0 bytes.
TEST_F(Save, EmptyTextEmptiesAnExistingFile) {
    const std::string saPath = PVT_Dir / "a.txt";
    WriteRaw(saPath, "something");
    EXPECT_TRUE(bSaveFile(saPath, "", 10, 1, PVT_u2, false));
    struct stat st {};
    ASSERT_EQ(stat(saPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
}

TEST_F(Save, CreatesANewFileWithDefaultPermissions) {
    const std::string saPath = PVT_Dir / "new.txt";
    // A fixed umask of 022 makes the expected mode certain: 0666 with 022 removed gives 0644. The
    // old mask is restored right after the save.
    const mode_t uMask = umask(022);
    EXPECT_TRUE(bSaveFile(saPath, "hello", 10, 1, PVT_u2, false));
    umask(uMask);
    struct stat st {};
    ASSERT_EQ(stat(saPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(saReadRaw(saPath), "hello");
}

// "sub" and "sub/" both name a folder, and both fail with 5, the code that a read-only file also
// gives.
TEST_F(Save, FolderAsTargetIsAccessDenied) {
    ASSERT_EQ(mkdir((PVT_Dir / "sub").c_str(), 0755), 0);
    EXPECT_FALSE(bSaveFile(PVT_Dir / "sub", "x", 0, 1, PVT_u2, false));
    EXPECT_EQ(PVT_u2, 5);
    EXPECT_FALSE(bSaveFile(PVT_Dir / "sub/", "x", 0, 1, PVT_u2, false));
    EXPECT_EQ(PVT_u2, 5);
}

TEST_F(Save, AppendAddsToTheEndAndCreatesMissingFiles) {
    const std::string saPath = PVT_Dir / "log.txt";
    EXPECT_TRUE(bSaveFile(saPath, "one\n", 10, 1, PVT_u2, true));
    // The length 5 keeps the embedded NUL byte. The file must end with all 4 + 5 = 9 bytes, NUL
    // included.
    EXPECT_TRUE(bSaveFile(saPath, std::string("tw\0o\n", 5), 10, 1, PVT_u2, true));
    EXPECT_EQ(PVT_u2, 0);
    EXPECT_EQ(saReadRaw(saPath), std::string("one\ntw\0o\n", 9));
}

TEST_F(Save, AppendToAMissingFolderIsRetried) {
    // A retry limit of 3 gives 4 attempts, and append mode fails with the same code 3 as a full
    // save.
    EXPECT_FALSE(bSaveFile(PVT_Dir / "no/log.txt", "x", 3, 1, PVT_u2, true));
    EXPECT_EQ(PVT_u2, 3);
    EXPECT_EQ(PauseCounter::Pauses().size(), 4u);
}

TEST_F(Save, RelativeNameSavesInTheCurrentFolder) {
    char aCwd[4096];
    ASSERT_NE(getcwd(aCwd, sizeof aCwd), nullptr);
    ASSERT_EQ(chdir(PVT_Dir.Path().c_str()), 0);
    const bool bOk = bSaveFile("rel.txt", "relative", 0, 1, PVT_u2, false);
    // The previous working folder is restored before the checks, so a failure cannot leave later
    // tests running inside PVT_Dir.
    ASSERT_EQ(chdir(aCwd), 0);
    EXPECT_TRUE(bOk);
    EXPECT_EQ(saReadRaw(PVT_Dir / "rel.txt"), "relative");
}

// Data given as runs of bytes (a document on either side of its buffer's gap) is written in
// order by every way a save writes, also in slices handed to the disk one by one.
struct RunsCase {
    // Becomes the suffix of each instantiated test's name.
    const char* name;
    bool bHardLinked; // rewritten in place
    bool bAppend;
    bool bWriteBack; // 9 MB in slices of 1 MB
};

class SaveRuns : public Save, public ::testing::WithParamInterface<RunsCase> {};

TEST_P(SaveRuns, RunsAreWrittenInOrder) {
    const std::string saPath = PVT_Dir / "doc.txt";
    WriteRaw(saPath, "old\n");
    if (GetParam().bHardLinked) {
        ASSERT_EQ(link(saPath.c_str(), (PVT_Dir / "second-name.txt").c_str()), 0);
    }
    // 9 << 20 is 9 MB of bytes cycling through 0 to 250. 1 MB is not a multiple of 251, so each
    // slice starts at a different point of the cycle, and a slice written at the wrong offset
    // changes the file's bytes.
    std::string head(9u << 20, '\0');
    for (size_t i = 0; i < head.size(); ++i) {
        head[i] = static_cast<char>(i % 251);
    }
    const std::string tail = "tail\r\n";
    // The empty middle run must add nothing and must not stop the tail from being written.
    const std::string_view runs[] = {head, {}, tail};
    ASSERT_TRUE(bSaveFile(saPath, TWriteData{runs, GetParam().bWriteBack}, 0, 1, PVT_u2,
                          GetParam().bAppend));
    // In append mode the original "old\n" must stay in front of the new runs.
    const std::string saExpected = (GetParam().bAppend ? "old\n" : "") + head + tail;
    EXPECT_TRUE(saReadRaw(saPath) == saExpected);
    if (GetParam().bHardLinked) {
        // The second name shows that the in-place cases kept the shared inode.
        EXPECT_TRUE(saReadRaw(PVT_Dir / "second-name.txt") == saExpected);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveRuns,
                         ::testing::Values(RunsCase{"Replaced", false, false, false},
                                           RunsCase{"ReplacedInSlices", false, false, true},
                                           RunsCase{"InPlace", true, false, false},
                                           RunsCase{"InPlaceInSlices", true, false, true},
                                           RunsCase{"Appended", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TSFileIO, OnlyTheFirstInitCounts) {
    // The first call's values stand. The checks below show that the arguments become
    // iMaxFileHandles, iRetryLimit and iRetryDelayInMSecs in that order, and that the second call
    // changes none of them.
    InitTSFileIO(500, 50, 100);
    InitTSFileIO(7, 8, 9);
    const TSFILEIO_SETTINGS r = rTSFileIOSettings();
    EXPECT_TRUE(r.bInitialised);
    EXPECT_EQ(r.iMaxFileHandles, 500);
    EXPECT_EQ(r.iRetryLimit, 50);
    EXPECT_EQ(r.iRetryDelayInMSecs, 100);
}

} // namespace
