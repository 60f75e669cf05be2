// Loading whole files byte for byte, and the save/load round trip.
#include "foundation/fileio.h"
#include "foundation/strings.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// Builds strings from ints so cases can hold NUL and bytes above 127; each int is cast to char.
std::string saBytes(std::initializer_list<int> P_AI) {
    std::string sa;
    for (const int i : P_AI) {
        sa += static_cast<char>(i);
    }
    return sa;
}

// Byte i is (i × 131 + i / 7) & 0xFF, for example i = 8 gives (1048 + 1) & 255 = 25, so
// neighbouring bytes differ and a chunk read out of order shows.
std::string saPattern(size_t P_USIZE) {
    std::string sa(P_USIZE, '\0');
    for (size_t i = 0; i < P_USIZE; ++i) {
        sa[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    }
    return sa;
}

struct ContentCase {
    const char* szName;
    std::string saData;
};

class RoundTrip : public ::testing::TestWithParam<ContentCase> {
protected:
    TempDir PVT_Dir;
};

// The output string starts as "stale" and the code as 99, so the test sees that a load replaces
// both.
TEST_P(RoundTrip, LoadGivesTheFileBytes) {
    const std::string saPath = PVT_Dir / "file.bin";
    WriteRaw(saPath, GetParam().saData);
    std::string saData = "stale";
    uint16_t u2 = 99;
    ASSERT_TRUE(bLoadTextFile(saPath, saData, u2));
    EXPECT_EQ(u2, 0);
    EXPECT_EQ(saData, GetParam().saData);
}

TEST_P(RoundTrip, SaveWritesTheTextUnchanged) {
    const std::string saPath = PVT_Dir / "file.bin";
    // The old content is longer than several cases, so the save must also drop the bytes beyond
    // the new text.
    WriteRaw(saPath, "previous content that is longer than some of the cases");
    uint16_t u2 = 99;
    ASSERT_TRUE(bSaveFile(saPath, GetParam().saData, 10, 1, u2, false));
    EXPECT_EQ(u2, 0);
    EXPECT_EQ(saReadRaw(saPath), GetParam().saData);
    std::string saBack;
    ASSERT_TRUE(bLoadTextFile(saPath, saBack, u2));
    EXPECT_EQ(saBack, GetParam().saData);
    // Expects no scratch file left in the test folder after saving.
    EXPECT_TRUE(PVT_Dir.Scratch().empty());
}

// Sizes 1024 and 1025 put the end exactly at and one byte past 1024, and the large case is several
// MB with an odd 17 bytes more.
INSTANTIATE_TEST_SUITE_P(
    Contents, RoundTrip,
    ::testing::Values(ContentCase{"Empty", ""}, ContentCase{"OneByte", "x"},
                      ContentCase{"NulBytes", saBytes({'a', 0, 0, 'b', 0})},
                      ContentCase{"LoneCR", "one\rtwo\rthree"},
                      ContentCase{"MixedLineEnds", "a\r\nb\nc\rd\n\re\r\n"},
                      ContentCase{"Utf8Bom", saBytes({0xEF, 0xBB, 0xBF, 'h', 'i', '\n'})},
                      ContentCase{"Utf16Bom", saBytes({0xFF, 0xFE, 'h', 0, 'i', 0})},
                      ContentCase{"InvalidUtf8", saBytes({0xC3, 0x28, 0xA0, 0xA1, 0xF0, 0x28, 0x8C,
                                                          0xBC, 0xFF, 0xFE})},
                      ContentCase{"Block", saPattern(1024)},
                      ContentCase{"BlockPlusOne", saPattern(1025)},
                      ContentCase{"Large", saPattern(3 * 1024 * 1024 + 17)}),
    [](const ::testing::TestParamInfo<ContentCase>& P_INFO) { return P_INFO.param.szName; });

class Load : public ::testing::Test {
protected:
    TempDir PVT_Dir;
    std::string PVT_saData = "stale";
    uint16_t PVT_u2 = 0;
};

// A failed load also empties the output string that held "stale".
TEST_F(Load, MissingFileGivesCode2AndEmptyText) {
    EXPECT_FALSE(bLoadTextFile(PVT_Dir / "missing.txt", PVT_saData, PVT_u2));
    EXPECT_EQ(PVT_u2, 2);
    EXPECT_EQ(PVT_saData, "");
    EXPECT_EQ(saIOResult(PVT_u2), "2 DOS:File Not Found.");
}

TEST_F(Load, MissingFolderGivesCode3) {
    // A missing folder in the path gives code 3, not the code 2 that a missing file gives.
    EXPECT_FALSE(bLoadTextFile(PVT_Dir / "nofolder/file.txt", PVT_saData, PVT_u2));
    EXPECT_EQ(PVT_u2, 3);
}

TEST_F(Load, FolderFailsWithAccessDenied) {
    EXPECT_FALSE(bLoadTextFile(PVT_Dir.Path(), PVT_saData, PVT_u2));
    EXPECT_EQ(PVT_u2, 5);
    EXPECT_EQ(PVT_saData, "");
}

TEST_F(Load, ReadOnlyFileLoads) {
    const std::string saPath = PVT_Dir / "ro.txt";
    WriteRaw(saPath, "read only\r\n");
    ASSERT_EQ(chmod(saPath.c_str(), 0444), 0);
    // Making the file immutable may fail without privilege; it is undone only when it was set,
    // since an immutable file cannot be removed with the temp folder.
    const bool bImmutable = bSetImmutable(saPath, true);
    EXPECT_TRUE(bLoadTextFile(saPath, PVT_saData, PVT_u2));
    EXPECT_EQ(PVT_u2, 0);
    EXPECT_EQ(PVT_saData, "read only\r\n");
    if (bImmutable) {
        bSetImmutable(saPath, false);
    }
}

TEST_F(Load, RelativeNameAndSymlinkLoad) {
    WriteRaw(PVT_Dir / "target.txt", "through the link");
    // The relative target is resolved against the folder holding the link, not the current
    // directory.
    ASSERT_EQ(symlink("target.txt", (PVT_Dir / "link.txt").c_str()), 0);
    EXPECT_TRUE(bLoadTextFile(PVT_Dir / "link.txt", PVT_saData, PVT_u2));
    EXPECT_EQ(PVT_saData, "through the link");
}

TEST_F(Load, DeviceWithoutSizeIsReadToTheEnd) {
    // /proc files report size 0 but have content.
    EXPECT_TRUE(bLoadTextFile("/proc/self/status", PVT_saData, PVT_u2));
    EXPECT_EQ(PVT_u2, 0);
    // Only part of the content is checked, since the process status text varies from run to run.
    EXPECT_NE(PVT_saData.find("Name:"), std::string::npos);
}

} // namespace
