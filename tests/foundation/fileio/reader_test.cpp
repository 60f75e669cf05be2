// The one file reader: chunks that join to the file and never split a CR LF pair, the reasons
// a file does not open, and paths longer than the system's limit.
#include "foundation/file_reader.h"
#include "foundation/fileio.h"
#include "foundation/io_errors.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Every chunk of the file, in order.
std::vector<std::string> Chunks(TFileReader& P_FILE, size_t P_UMAX) {
    // The loop stops on any nonzero error or on an empty chunk, which marks the end of the file.
    std::vector<std::string> aChunks;
    std::string_view chunk;
    while (P_FILE.iNextChunk(P_UMAX, chunk) == 0 && !chunk.empty()) {
        aChunks.emplace_back(chunk);
    }
    return aChunks;
}

struct ChunkCase {
    const char* szName;
    std::string saData;
    // The chunk size asked for; a chunk that would end on a CR takes the next byte too, so it may
    // come out longer than this.
    size_t uMax;
    std::vector<std::string> aChunks;
};

class ReaderChunks : public ::testing::TestWithParam<ChunkCase> {
protected:
    TempDir PVT_Dir;
};

TEST_P(ReaderChunks, ChunksJoinToTheFileAndKeepCrLfTogether) {
    const std::string saPath = PVT_Dir / "file.txt";
    WriteRaw(saPath, GetParam().saData);
    TFileReader file;
    ASSERT_EQ(file.iOpen(saPath), 0);
    // The size is known after the open, before any chunk is read.
    EXPECT_EQ(file.i8Size(), static_cast<int64_t>(GetParam().saData.size()));
    EXPECT_EQ(Chunks(file, GetParam().uMax), GetParam().aChunks);
}

// With uMax 4, "abc\r\r\nde" reads "abc\r", then takes the second CR and then the LF that follows
// it, giving "abc\r\r\n", and the rest is "de".
INSTANTIATE_TEST_SUITE_P(
    Files, ReaderChunks,
    ::testing::Values(ChunkCase{"Empty", "", 4, {}},
                      ChunkCase{"ShorterThanAChunk", "ab", 4, {"ab"}},
                      ChunkCase{"ExactChunks", "abcdefgh", 4, {"abcd", "efgh"}},
                      ChunkCase{"CrLfAcrossTheEnd", "abc\r\ndefg", 4, {"abc\r\n", "defg"}},
                      // The byte after a CR goes with it whatever it is.
                      ChunkCase{"LoneCrAtTheEnd", "abc\rxdefg", 4, {"abc\rx", "defg"}},
                      ChunkCase{"CrAsTheLastByte", "abc\r", 4, {"abc\r"}},
                      ChunkCase{"CrInTheMiddle", "a\r\nbcdef", 4, {"a\r\nb", "cdef"}},
                      ChunkCase{"CrCrLf", "abc\r\r\nde", 4, {"abc\r\r\n", "de"}},
                      ChunkCase{"CrsToTheEnd", "abc\r\r\r", 4, {"abc\r\r\r"}}),
    [](const auto& P_INFO) { return std::string(P_INFO.param.szName); });

struct OpenCase {
    const char* szName;
    // The path comes from a function because each test gets its own TempDir, which does not exist
    // while the cases are listed.
    std::string (*path)(const TempDir&);
    int iErrno;
    uint16_t u2Code;
};

class ReaderOpen : public ::testing::TestWithParam<OpenCase> {
protected:
    TempDir PVT_Dir;
};

TEST_P(ReaderOpen, RefusesWhatIsNoReadableFile) {
    TFileReader file;
    EXPECT_EQ(file.iOpen(GetParam().path(PVT_Dir)), GetParam().iErrno);
    // Also checks that the errno from the open maps to the expected code for a read.
    EXPECT_EQ(u2IOResultFromErrno(GetParam().iErrno, IODirection::Read), GetParam().u2Code);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, ReaderOpen,
    ::testing::Values(
        OpenCase{"Missing", [](const TempDir& d) { return d / "gone"; }, ENOENT, gu2FileNotFound},
        OpenCase{"MissingFolder", [](const TempDir& d) { return d / "no/file"; }, ENOTDIR,
                 gu2PathNotFound},
        OpenCase{"Folder", [](const TempDir& d) { return d.Path(); }, EISDIR, gu2AccessDenied},
        OpenCase{"Fifo",
                 [](const TempDir& d) {
                     const std::string sa = d / "pipe";
                     mkfifo(sa.c_str(), 0600);
                     return sa;
                 },
                 kNotARegularFile, gu2UnknownDevice},
        OpenCase{"Device", [](const TempDir&) { return std::string("/dev/zero"); },
                 kNotARegularFile, gu2UnknownDevice}),
    [](const auto& P_INFO) { return std::string(P_INFO.param.szName); });

TEST(Reader, ReadErrorAfterTheOpenIsReported) {
    // A regular file as far as its status tells, whose first read fails.
    TFileReader file;
    ASSERT_EQ(file.iOpen("/proc/self/mem"), 0);
    // The view starts as "stale" so the test sees that a failed read empties it.
    std::string_view chunk = "stale";
    EXPECT_EQ(file.iNextChunk(16, chunk), EIO);
    EXPECT_TRUE(chunk.empty());
    std::string saData;
    // The same reader is opened again after the failed read, this time to read everything at once.
    ASSERT_EQ(file.iOpen("/proc/self/mem"), 0);
    EXPECT_EQ(file.iReadRest(saData), EIO);
}

TEST(Reader, PathLongerThanTheSystemLimitReads) {
    TempDir dir;
    const std::string saData = "deep\r\ncontent";
    const std::string saPath = saWriteDeepFile(dir.Path(), "deep.txt", saData);
    // The path must really exceed PATH_MAX, or the test would not cover long paths.
    ASSERT_GT(saPath.size(), size_t{PATH_MAX});
    TFileReader file;
    ASSERT_EQ(file.iOpen(saPath), 0);
    // With a limit of 5, "deep\r" ends on a CR and takes its LF, giving "deep\r\n"; the rest
    // splits as "conte" and "nt".
    EXPECT_EQ(Chunks(file, 5), (std::vector<std::string>{"deep\r\n", "conte", "nt"}));
    std::string saLoaded;
    // The code starts as a read error so the test sees that a successful load sets it to no error.
    uint16_t u2 = gu2ReadError;
    EXPECT_TRUE(bLoadTextFile(saPath, saLoaded, u2));
    EXPECT_EQ(u2, gu2NoError);
    EXPECT_EQ(saLoaded, saData);
}

} // namespace
