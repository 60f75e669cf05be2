// Whether a file exists and how large it is, by byte path: the checks made before a file is
// read must agree with the reader, also for paths longer than PATH_MAX.
#include "platform/qt_bytes.h"
#include "tests/support/temp_dir.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Each case builds its path inside the test's own temporary folder and gives the answers expected
// from both bFileExists and i8FileSize.
struct ExistsCase {
    const char* szName;
    std::string (*path)(const TempDir&);
    bool bExists;
    int64_t i8Size; // -1: not found
};

class FileExists : public ::testing::TestWithParam<ExistsCase> {
protected:
    // Every parameter instance gets a fresh folder, so cases that reuse the names "a.txt" or
    // "link" do not see each other.
    TempDir PVT_Dir;
};

TEST_P(FileExists, AgreesWithWhatCanBeRead) {
    const std::string saPath = GetParam().path(PVT_Dir);
    EXPECT_EQ(bFileExists(saPath), GetParam().bExists);
    EXPECT_EQ(i8FileSize(saPath), GetParam().i8Size);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileExists,
    ::testing::Values(
        ExistsCase{"File",
                   [](const TempDir& d) {
                       WriteRaw(d / "a.txt", "12345");
                       return d / "a.txt";
                   },
                   true, 5},
        ExistsCase{"EmptyFile",
                   [](const TempDir& d) {
                       WriteRaw(d / "empty", "");
                       return d / "empty";
                   },
                   true, 0},
        ExistsCase{"LinkToAFile",
                   [](const TempDir& d) {
                       WriteRaw(d / "a.txt", "123");
                       // The relative target resolves against the link's folder. The expected size
                       // 3 is the target's, so both checks follow the link.
                       symlink("a.txt", (d / "link").c_str());
                       return d / "link";
                   },
                   true, 3},
        ExistsCase{"DanglingLink",
                   [](const TempDir& d) {
                       // A link whose target is missing must count as absent, with no size.
                       symlink("gone", (d / "link").c_str());
                       return d / "link";
                   },
                   false, -1},
        ExistsCase{"Missing", [](const TempDir& d) { return d / "gone"; }, false, -1},
        ExistsCase{"MissingFolder", [](const TempDir& d) { return d / "no/file"; }, false, -1},
        ExistsCase{"EmptyPath", [](const TempDir&) { return std::string(); }, false, -1},
        ExistsCase{"BeyondThePathLimit",
                   [](const TempDir& d) {
                       const std::string sa = saWriteDeepFile(d.Path(), "deep.txt", "deep");
                       // This guards that the case really exercises a path longer than PATH_MAX
                       // rather than a short one.
                       EXPECT_GT(sa.size(), size_t{PATH_MAX});
                       return sa;
                   },
                   true, 4}),
    [](const auto& P_INFO) { return std::string(P_INFO.param.szName); });

TEST(FileExistsFolder, FolderIsNoFile) {
    TempDir dir;
    EXPECT_FALSE(bFileExists(dir.Path()));
    // A trailing slash does not turn the folder into a file either.
    EXPECT_FALSE(bFileExists(dir.Path() + "/"));
}

} // namespace
