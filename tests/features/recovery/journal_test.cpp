// The live journal and the journal folder: files, modes, locks, compaction, left journals.
#include "features/recovery/journal.h"
#include "features/recovery/recovery_question.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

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
    // Until the first snapshot is on file, it holds the edits: none is kept besides.
    doc.Edit(j, 0, 0, std::string(3000, 'L'));
    EXPECT_FALSE(j.bPending());
    FinishSnapshot(j, doc);
    doc.Edit(j, 0, 0, "a");
    EXPECT_TRUE(j.bPending());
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

// A large insertion is not copied into a record: a new snapshot reads it from the document a
// slice at a time. Until that is in place the journal on file stays as it was just before the
// insertion (a crash replays that text), whatever is edited meanwhile; then it is current again.
TEST(Journal, ALargeInsertionBeginsANewSnapshotAndTheFileWaitsForIt) {
    TempDir dir;
    TJournal j(dir / "j");
    j.SliceBytes(100);
    j.LargeEditBytes(500);
    TDoc doc{std::string(2000, '.')};
    ASSERT_TRUE(j.bBegin(""));
    // One before the first snapshot is in place, too: that snapshot starts again.
    j.Continue(doc.Pieces());
    doc.Edit(j, 10, 0, std::string(600, 'L'));
    FinishSnapshot(j, doc);
    ASSERT_EQ(ReplayJournal(saReadRaw(j.Path())).saText, doc.sa);

    doc.Edit(j, 0, 0, "a");
    ASSERT_TRUE(j.bFlush());
    doc.Edit(j, 1, 0, "b"); // still pending: written before the snapshot begins
    const std::string before = doc.sa;
    const size_t u8Before = saReadRaw(j.Path()).size();
    doc.Edit(j, 5, 0, std::string(800, 'B'));
    EXPECT_TRUE(j.bWriting());
    ASSERT_TRUE(j.bFlush());
    EXPECT_LT(saReadRaw(j.Path()).size(), u8Before + 100) << "the insertion went into a record";
    for (int i = 0; j.bWriting(); ++i) {
        j.Continue(doc.Pieces());
        doc.Edit(j, 3 + i * 50, 2, "");   // mostly in the part written
        doc.Edit(j, 2000 - i, 0, "tail"); // in the part still to come
        ASSERT_TRUE(j.bFlush());
        if (j.bWriting()) {
            ASSERT_EQ(ReplayJournal(saReadRaw(j.Path())).saText, before);
        }
    }
    ASSERT_EQ(ReplayJournal(saReadRaw(j.Path())).saText, doc.sa);
    // Recording goes on as before once the new snapshot is in place.
    doc.Edit(j, 7, 1, "xyz");
    ASSERT_TRUE(j.bFlush());
    EXPECT_EQ(ReplayJournal(saReadRaw(j.Path())).saText, doc.sa);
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

// Another version's journal is neither offered nor removed; one of ours that replays to
// nothing is removed.
TEST(Journal, OnlyOurOwnJournalsAreOfferedOrRemoved) {
    TempDir dir;
    const std::string folder = dir / "j";
    ASSERT_TRUE(bMakeJournalFolder(folder));
    const std::string other = folder + "/5-5.vvj";
    const std::string empty = folder + "/6-6.vvj";
    WriteRaw(other, "VESKO VARE JOURNAL 1\nH");
    WriteRaw(empty, std::string(gsaJournalMagic));
    EXPECT_TRUE(FindLeftJournals(folder).empty());
    EXPECT_EQ(access(other.c_str(), F_OK), 0);
    EXPECT_EQ(access(empty.c_str(), F_OK), -1);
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

// A crash that cuts short the write of several edits leaves a journal of the text before them:
// never the selection removed without the key that replaced it.
TEST(Journal, AWriteCutShortReplaysTheTextBeforeIt) {
    TempDir dir;
    TJournal j(dir / "j");
    TDoc doc{"select me; keep"};
    ASSERT_TRUE(j.bBegin(""));
    FinishSnapshot(j, doc);
    doc.Edit(j, 15, 0, "!");
    ASSERT_TRUE(j.bFlush());
    const std::string before = saReadRaw(j.Path());
    doc.Edit(j, 0, 9, "");
    doc.Edit(j, 0, 0, "X");
    doc.Edit(j, 3, 0, "and ");
    ASSERT_TRUE(j.bFlush());
    const std::string after = saReadRaw(j.Path());
    ASSERT_EQ(ReplayJournal(after).saText, "X; and keep!");
    for (size_t cut = before.size(); cut < after.size(); ++cut) {
        EXPECT_EQ(ReplayJournal(std::string_view(after).substr(0, cut)).saText, "select me; keep!")
            << "cut at " << cut;
    }
}

// Random editing as an editor reports it (typing, erasing, replacing selections), with writes,
// compactions in slices, crashes and the next program taking the journal over: whenever the
// journal is read, it replays to the document as of its last write, and a last write cut
// short replays to the one before.
TEST(Journal, RandomEditsWritesAndTakeoversReplayToAWrittenState) {
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir dir;
        std::mt19937 rng(seed);
        const auto U = [&rng](int64_t a, int64_t b) {
            return std::uniform_int_distribution<int64_t>(a, b)(rng);
        };
        const auto newJournal = [&](const std::string& P_FOLDER) {
            auto j = std::make_unique<TJournal>(P_FOLDER);
            j->SliceBytes(64);
            j->CompactionThreshold(512);
            return j;
        };
        std::unique_ptr<TJournal> j = newJournal(dir / "0");
        TDoc doc{std::string(static_cast<size_t>(U(0, 3000)), '.')};
        std::string written;  // the document as of the journal's last write
        std::string previous; // and as of the write before
        uint64_t u8PreviousSize = 0;
        bool bWritten = false;
        int64_t caret = 0;
        const auto wrote = [&] {
            previous = std::exchange(written, doc.sa);
            bWritten = true;
            ASSERT_EQ(ReplayJournal(saReadRaw(j->Path())).saText, written);
        };
        const auto edit = [&](int64_t P_POS, int64_t P_REMOVED, const std::string& P_INS) {
            if (!j->bActive()) {
                ASSERT_TRUE(j->bBegin(""));
            }
            if (P_REMOVED > 0) {
                doc.Edit(*j, P_POS, P_REMOVED, "");
            }
            if (!P_INS.empty()) {
                doc.Edit(*j, P_POS, 0, P_INS);
            }
        };
        for (int step = 0; step < 2000; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const auto len = static_cast<int64_t>(doc.sa.size());
            caret = std::min(caret, len);
            const int64_t r = U(0, 99);
            if (r < 35) {
                edit(caret++, 0, std::string(1, static_cast<char>('a' + U(0, 25))));
            } else if (r < 45 && caret > 0) {
                edit(--caret, 1, "");
            } else if (r < 50 && caret < len) {
                edit(caret, 1, "");
            } else if (r < 60) {
                caret = U(0, len);
            } else if (r < 68) {
                const int64_t n = std::min(caret, U(0, 300));
                caret -= n;
                edit(caret, n, std::string(static_cast<size_t>(U(0, 3)), 'X'));
            } else if (r < 75) {
                u8PreviousSize = j->Path().empty() ? 0 : saReadRaw(j->Path()).size();
                if (j->bFlush() && !j->Path().empty()) {
                    wrote();
                }
            } else if (r < 80) {
                if (j->bCompactionDue()) {
                    // It writes what is recorded first.
                    u8PreviousSize = saReadRaw(j->Path()).size();
                    ASSERT_TRUE(j->bCompact());
                    wrote();
                }
            } else if (r < 95) {
                const bool bWas = j->bWriting();
                j->Continue(doc.Pieces());
                if (bWas && !j->bWriting()) {
                    u8PreviousSize = 0;
                    wrote();
                }
            } else if (bWritten && !j->Path().empty()) {
                // A crash, perhaps in the middle of the last write; the next program finds
                // the journal (here a copy in a folder of its own) and goes on with it.
                std::string bytes = saReadRaw(j->Path());
                const bool bCut = u8PreviousSize > 0 && u8PreviousSize < bytes.size() && U(0, 1);
                if (bCut) {
                    bytes.resize(static_cast<size_t>(U(static_cast<int64_t>(u8PreviousSize),
                                                       static_cast<int64_t>(bytes.size()) - 1)));
                }
                const std::string next = dir / std::to_string(step);
                ASSERT_EQ(mkdir(next.c_str(), 0700), 0);
                WriteRaw(next + "/1-1.vvj", bytes);
                j.reset();
                std::vector<TLeftJournal> left = FindLeftJournals(next);
                ASSERT_EQ(left.size(), 1u);
                ASSERT_EQ(left[0].Replay.saText, bCut ? previous : written);
                doc.sa = written = left[0].Replay.saText;
                u8PreviousSize = 0;
                j = newJournal(next);
                j->Adopt(std::move(left[0]));
            }
        }
    }
}
