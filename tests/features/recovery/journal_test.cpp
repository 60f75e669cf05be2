// The live journal and the journal folder: files, modes, locks, compaction, left journals.
#include "features/recovery/journal.h"
#include "features/recovery/recovery_question.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

int iModeOf(const std::string& P_SAPATH) {
    struct stat st {};
    return stat(P_SAPATH.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// A document edited in step with its journal.
struct TDoc {
    std::string sa;
    void Edit(TJournal& P_J, int64_t P_I8POS, int64_t P_I8REMOVED, const std::string& P_SAINS) {
        P_J.Edit(P_I8POS, P_I8REMOVED, P_SAINS);
        sa.replace(static_cast<size_t>(P_I8POS), static_cast<size_t>(P_I8REMOVED), P_SAINS);
    }
    // The document as the editor holds it: two runs around a gap in the middle.
    TTextPieces Pieces() const {
        const std::string_view v = sa;
        return {v.substr(0, v.size() / 2), v.substr(v.size() / 2)};
    }
};

void FinishSnapshot(TJournal& P_J, const TDoc& P_DOC) {
    while (P_J.bWriting()) {
        P_J.Continue(P_DOC.Pieces());
    }
}

TEST(JournalFolder, StateHomeThenHomeFolder) {
    const std::string oldState = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_STATE_HOME", "/s/state", 1);
    setenv("HOME", "/h/me", 1);
    EXPECT_EQ(saJournalFolder(), "/s/state/zarorevad");
    setenv("XDG_STATE_HOME", "relative/state", 1);
    EXPECT_EQ(saJournalFolder(), "/h/me/.local/state/zarorevad");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(saJournalFolder(), "/h/me/.local/state/zarorevad");
    setenv("HOME", oldHome.c_str(), 1);
    if (oldState.empty()) {
        unsetenv("XDG_STATE_HOME");
    } else {
        setenv("XDG_STATE_HOME", oldState.c_str(), 1);
    }
}

TEST(Journal, RecordsEditsPrivatelyAndGoesOnDiscard) {
    TempDir dir;
    const std::string folder = dir / "state/zarorevad";
    TJournal j(folder);
    TDoc doc{"first\0line\r\n"s};
    ASSERT_TRUE(j.bBegin("/no/such/file"));
    FinishSnapshot(j, doc);
    doc.Edit(j, 0, 0, "a");
    doc.Edit(j, 1, 0, "b");       // joins the last record
    doc.Edit(j, 1, 1, "");        // backspace over it
    doc.Edit(j, 5, 3, "\xff\0"s); // elsewhere
    ASSERT_TRUE(j.bFlush());
    ASSERT_FALSE(j.Path().empty());
    EXPECT_EQ(iModeOf(folder), 0700);
    EXPECT_EQ(iModeOf(j.Path()), 0600);
    const TJournalReplay r = ReplayJournal(saReadRaw(j.Path()));
    ASSERT_TRUE(r.bValid);
    EXPECT_EQ(r.saText, doc.sa);
    EXPECT_EQ(r.Header.saFileName, "/no/such/file");
    EXPECT_EQ(r.Header.Stamp.i8Size, -1);

    // A journal this program holds is nobody's left journal, even for this program.
    EXPECT_TRUE(FindLeftJournals(folder).empty());
    const std::string path = j.Path();
    j.Discard();
    EXPECT_FALSE(j.bActive());
    EXPECT_EQ(access(path.c_str(), F_OK), -1);
}

// Compaction in slices, with edits between them before, across and after the part written:
// the new journal replays to the document as it is when the snapshot is done, and the old one
// is kept up to date until then.
TEST(Journal, CompactionInSlicesKeepsEveryEdit) {
    TempDir dir;
    TJournal j(dir / "j");
    j.SliceBytes(1000);
    TDoc doc{std::string(30000, '.')};
    ASSERT_TRUE(j.bBegin(""));
    FinishSnapshot(j, doc);
    std::mt19937 rng(3);
    const auto randomEdit = [&] {
        const auto len = static_cast<int64_t>(doc.sa.size());
        const int64_t pos = std::uniform_int_distribution<int64_t>(0, len)(rng);
        const int64_t removed =
            std::uniform_int_distribution<int64_t>(0, std::min<int64_t>(len - pos, 1500))(rng);
        // A replacement is reported as the removal, then the insertion once it is in.
        doc.Edit(j, pos, removed, "");
        doc.Edit(j, pos, 0, std::string(std::uniform_int_distribution<size_t>(0, 1200)(rng), 'q'));
    };
    for (int i = 0; !j.bCompactionDue(); ++i) {
        randomEdit();
        if (i % 10 == 0) {
            ASSERT_TRUE(j.bFlush());
        }
        ASSERT_LT(i, 100000) << "compaction never became due";
    }
    const uint64_t before = saReadRaw(j.Path()).size();
    ASSERT_TRUE(j.bCompact());
    int iSlices = 0;
    while (j.bWriting()) {
        j.Continue(doc.Pieces());
        ++iSlices;
        for (int k = 0; k < 3; ++k) {
            randomEdit();
        }
        ASSERT_TRUE(j.bFlush());
        // Until the snapshot is done, the old journal is the one on file, and it is current.
        if (j.bWriting()) {
            ASSERT_EQ(ReplayJournal(saReadRaw(j.Path())).saText, doc.sa);
        }
    }
    EXPECT_GT(iSlices, 5);
    ASSERT_TRUE(j.bFlush());
    const std::string after = saReadRaw(j.Path());
    EXPECT_LT(after.size(), before / 2);
    const TJournalReplay r = ReplayJournal(after);
    EXPECT_TRUE(r.bValid);
    EXPECT_FALSE(r.bDamaged);
    EXPECT_EQ(r.saText, doc.sa);
    EXPECT_FALSE(j.bCompactionDue());
}

// A journal left by a process that ended without cleaning up is found, replays, can be taken
// over (its damaged tail cut away) and goes on recording.
TEST(Journal, LeftJournalIsFoundAndAdopted) {
    TempDir dir;
    const std::string folder = dir / "j";
    const std::string file = dir / "doc.txt";
    WriteRaw(file, "on disk");
    const pid_t pid = fork();
    if (pid == 0) {
        TJournal* j = new TJournal(folder);
        TDoc doc{"on disk"};
        j->bBegin(file);
        FinishSnapshot(*j, doc);
        doc.Edit(*j, 7, 0, " typed");
        j->bFlush();
        _exit(0); // as a crash: the journal object is never destroyed
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));

    std::vector<TLeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Replay.saText, "on disk typed");
    EXPECT_EQ(left[0].Replay.Header.saFileName, file);
    EXPECT_FALSE(bChangedOnDisk(left[0].Replay.Header));
    // Held by us now: a second look does not offer it again.
    EXPECT_TRUE(FindLeftJournals(folder).empty());

    // A torn record at its end, as a write cut short leaves it.
    const std::string path = left[0].saPath;
    {
        std::string bytes = saReadRaw(path);
        WriteRaw(path + ".torn", bytes + "E\x05");
        ASSERT_EQ(rename((path + ".torn").c_str(), path.c_str()), 0);
    }
    left.clear();
    left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].Replay.bDamaged);
    TDoc doc{left[0].Replay.saText};
    TJournal j(folder);
    j.Adopt(std::move(left[0]));
    doc.Edit(j, 0, 2, "O");
    ASSERT_TRUE(j.bFlush());
    const TJournalReplay r = ReplayJournal(saReadRaw(path));
    EXPECT_FALSE(r.bDamaged);
    EXPECT_EQ(r.saText, "O disk typed");
}

TEST(Journal, FileChangedOnDiskSinceTheJournalBegan) {
    TempDir dir;
    const std::string file = dir / "doc.txt";
    WriteRaw(file, "v1");
    TJournalHeader h{file, FileStampOf(file), 0};
    EXPECT_FALSE(bChangedOnDisk(h));
    WriteRaw(file, "version 2");
    EXPECT_TRUE(bChangedOnDisk(h));
    unlink(file.c_str());
    EXPECT_TRUE(bChangedOnDisk(h));
    // An unnamed document has no file to change.
    EXPECT_FALSE(bChangedOnDisk(TJournalHeader{"", {}, 0}));
}

TEST(RecoverQuestion, NamesTheDocumentTimeAndChange) {
    struct {
        std::string saName;
        bool bChanged;
        std::string saNamed;
    } cases[] = {{"/home/u/a.txt", false, "/home/u/a.txt"},
                 {"", false, "No Name"},
                 {"/home/u/b.cpp", true, "/home/u/b.cpp"}};
    for (const auto& c : cases) {
        const std::string sa = saRecoverQuestion(c.saName, 1000000000000, c.bChanged);
        EXPECT_NE(sa.find("changes to " + c.saNamed + "."), std::string::npos) << sa;
        EXPECT_NE(sa.find("Last change: 2001-09-0"), std::string::npos) << sa;
        EXPECT_EQ(sa.find("changed on disk") != std::string::npos, c.bChanged) << sa;
    }
}

} // namespace
