// Who may load and save what: folders that may be searched but not read, files of other users,
// and paths that are no regular file (pipes, devices), which must fail at once.
#include "child_process.h"
#include "foundation/fileio.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds one report fragment, such as "saving failed with 5; ", so the child can collect every
// failed step in a single string; an empty report means every step passed.
std::string saCode(const char* P_SZSTEP, uint16_t P_U2) {
    return std::string(P_SZSTEP) + " failed with " + std::to_string(P_U2) + "; ";
}

// The folder gets uMode only after its file is in place; bTakesNewFiles marks modes that also let
// the child create a file there, which 0733 allows through its write bit for others and 0711 does
// not.
struct FolderCase {
    const char* szName;
    mode_t uMode;
    bool bTakesNewFiles;
};

class SearchOnlyFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    TempDir PVT_Dir;
};

TEST_P(SearchOnlyFolder, FilesInsideLoadAndSave) {
    // Changing owners and switching to another user in the child both need root, so ordinary runs
    // skip this test.
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    // 0711 lets the child pass through the temp folder to reach the inner folder without being
    // able to list it.
    ASSERT_EQ(chmod(PVT_Dir.Path().c_str(), 0711), 0);
    const std::string saFolder = PVT_Dir / "folder";
    ASSERT_EQ(mkdir(saFolder.c_str(), 0755), 0);
    const std::string saPath = saFolder + "/doc.txt";
    WriteRaw(saPath, "old");
    // The file belongs to the child's user, so its own permission bits let the child write it;
    // only the folder limits what else the child may do.
    ASSERT_EQ(chown(saPath.c_str(), kNobody.uid, kNobody.gid), 0);
    // With 0711 the child can open the file by name but can neither list the folder nor add or
    // remove entries in it, so a save that needed a new file beside the old one could not succeed
    // there.
    ASSERT_EQ(chmod(saFolder.c_str(), GetParam().uMode), 0);
    const std::string saReport = saRunInChild(
        [&] {
            std::string saFailed;
            uint16_t u2 = 0;
            std::string saData;
            // The steps do not stop at the first failure, so one report names every step that
            // failed together with its code.
            if (!bCanReadFile(saPath, u2)) {
                saFailed += saCode("bCanReadFile", u2);
            }
            if (!bLoadTextFile(saPath, saData, u2) || saData != "old") {
                saFailed += saCode("loading", u2);
            }
            if (!bSaveFile(saPath, "new", 0, 0, u2, false)) {
                saFailed += saCode("saving", u2);
            }
            // Appending "+" to the "new" written just before must give "new+", which the parent
            // checks after the child has ended.
            if (!bSaveFile(saPath, "+", 0, 0, u2, true)) {
                saFailed += saCode("appending", u2);
            }
            if (GetParam().bTakesNewFiles &&
                !bSaveFile(saFolder + "/fresh.txt", "fresh", 0, 0, u2, false)) {
                saFailed += saCode("creating", u2);
            }
            return saFailed;
        },
        &kNobody);
    // The remaining checks run in the parent, which is still root, after the child has exited.
    EXPECT_EQ(saReport, "");
    EXPECT_EQ(saReadRaw(saPath), "new+");
    struct stat st {};
    ASSERT_EQ(stat(saPath.c_str(), &st), 0);
    // The saved file still belongs to the child's user.
    EXPECT_EQ(st.st_uid, kNobody.uid);
    if (GetParam().bTakesNewFiles) {
        EXPECT_EQ(saReadRaw(saFolder + "/fresh.txt"), "fresh");
    }
    // Expects ScratchIn to find nothing left behind in the folder after the saves.
    EXPECT_EQ(ScratchIn(saFolder), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, SearchOnlyFolder,
                         ::testing::Values(FolderCase{"Home0711", 0711, false},
                                           FolderCase{"DropFolder0733", 0733, true}),
                         [](const ::testing::TestParamInfo<FolderCase>& P_INFO) {
                             return P_INFO.param.szName;
                         });

struct OwnerCase {
    const char* szName;
    mode_t uMode;
    ChildUser Saver;
};

class AnotherUsersFile : public ::testing::TestWithParam<OwnerCase> {
protected:
    TempDir PVT_Dir;
};

TEST_P(AnotherUsersFile, KeepsItsOwnerGroupAndMode) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as other users";
    }
    ASSERT_EQ(chmod(PVT_Dir.Path().c_str(), 0711), 0);
    // An ordinary shared folder: anyone may add and remove files (no sticky bit).
    const std::string saFolder = PVT_Dir / "shared";
    // mkdir applies the process umask to 0777, so the chmod below sets the full mode explicitly.
    ASSERT_EQ(mkdir(saFolder.c_str(), 0777), 0);
    ASSERT_EQ(chmod(saFolder.c_str(), 0777), 0);
    const std::string saPath = saFolder + "/theirs.txt";
    WriteRaw(saPath, "the owner's text");
    // The owner 1000 and group 2000 differ from both savers' user ids; only the group member
    // reaches write access, through the group bits of 0660.
    ASSERT_EQ(chown(saPath.c_str(), 1000, 2000), 0);
    ASSERT_EQ(chmod(saPath.c_str(), GetParam().uMode), 0);
    // The inode is recorded so the check below can show the save wrote into the same file rather
    // than putting a new file in its place.
    struct stat before {};
    ASSERT_EQ(stat(saPath.c_str(), &before), 0);
    const std::string saReport = saRunInChild(
        [&] {
            uint16_t u2 = 0;
            return bSaveFile(saPath, "edited by another user", 0, 0, u2, false)
                       ? std::string()
                       : saCode("saving", u2);
        },
        &GetParam().Saver);
    EXPECT_EQ(saReport, "");
    EXPECT_EQ(saReadRaw(saPath), "edited by another user");
    struct stat after {};
    ASSERT_EQ(stat(saPath.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 1000u);
    EXPECT_EQ(after.st_gid, 2000u);
    // The mask keeps the permission bits plus the setuid, setgid and sticky bits, and drops the
    // file type bits of st_mode.
    EXPECT_EQ(after.st_mode & 07777, GetParam().uMode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ScratchIn(saFolder), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Savers, AnotherUsersFile,
    ::testing::Values(OwnerCase{"GroupMember", 0660, ChildUser{65534, 65534, {2000}}},
                      OwnerCase{"OtherUserOfAWorldWritableFile", 0666, kNobody}),
    [](const ::testing::TestParamInfo<OwnerCase>& P_INFO) { return P_INFO.param.szName; });

// Picks which fileio call the child makes on the special path.
enum class Operation { CanRead, Load, Save, Append };

struct SpecialCase {
    const char* szName;
    const char* szPath; // nullptr: a named pipe in the test's folder
    Operation op;
};

class NotARegularFile : public ::testing::TestWithParam<SpecialCase> {
protected:
    TempDir PVT_Dir;
};

// Before: a pipe without a writer blocked every operation for good, and /dev/zero was read
// until memory ran out. The child is killed when either happens.
TEST_P(NotARegularFile, FailsAtOnceWithUnknownDevice) {
    // The default path is a named pipe in the test's own folder; the device cases replace it with
    // their fixed path.
    std::string saPath = PVT_Dir / "pipe";
    if (GetParam().szPath != nullptr) {
        saPath = GetParam().szPath;
    } else {
        // Nobody ever opens this pipe for writing, so a plain open for reading would wait forever.
        ASSERT_EQ(mkfifo(saPath.c_str(), 0666), 0);
    }
    const std::string saReport = saRunInChild(
        [&] {
            uint16_t u2 = 0;
            std::string saData;
            bool bOk = false;
            switch (GetParam().op) {
            case Operation::CanRead:
                bOk = bCanReadFile(saPath, u2);
                break;
            case Operation::Load:
                bOk = bLoadTextFile(saPath, saData, u2);
                break;
            case Operation::Save:
                bOk = bSaveFile(saPath, "data", 0, 0, u2, false);
                break;
            case Operation::Append:
                bOk = bSaveFile(saPath, "data", 0, 0, u2, true);
                break;
            }
            // Result, code and loaded byte count go into one string, so a single comparison checks
            // all three and shows every value on failure.
            return "result " + std::to_string(bOk) + ", code " + std::to_string(u2) + ", " +
                   std::to_string(saData.size()) + " bytes";
        },
        nullptr, ChildLimits{5, 512});
    EXPECT_EQ(saReport, "result 0, code 151, 0 bytes");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NotARegularFile,
    ::testing::Values(SpecialCase{"PipeCanRead", nullptr, Operation::CanRead},
                      SpecialCase{"PipeLoad", nullptr, Operation::Load},
                      SpecialCase{"PipeSave", nullptr, Operation::Save},
                      SpecialCase{"PipeAppend", nullptr, Operation::Append},
                      SpecialCase{"DevZeroCanRead", "/dev/zero", Operation::CanRead},
                      SpecialCase{"DevZeroLoad", "/dev/zero", Operation::Load},
                      SpecialCase{"DevNullSave", "/dev/null", Operation::Save},
                      SpecialCase{"DevNullAppend", "/dev/null", Operation::Append}),
    [](const ::testing::TestParamInfo<SpecialCase>& P_INFO) { return P_INFO.param.szName; });

} // namespace
