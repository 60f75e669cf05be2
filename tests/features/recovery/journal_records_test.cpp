// The journal's records on their own: encoding, replay, and replay of damaged journals.
#include "features/recovery/gap_text.h"
#include "features/recovery/journal_records.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace std::string_literals;

// A journal of P_SABASE followed by P_EDITS, and the text after each of its edits.
struct TBuilt {
    std::string saJournal;
    std::vector<size_t> RecordEnds;  // end offset of the snapshot, then of each edit record
    std::vector<std::string> States; // text after the snapshot, then after each edit
};

TBuilt Build(const std::string& P_SABASE, const std::vector<TJournalEdit>& P_EDITS) {
    TBuilt b;
    b.saJournal = std::string(gsaJournalMagic);
    AppendHeaderRecord(b.saJournal, TJournalHeader{"/tmp/a \xff name.txt", {12, 34, 56}, 1000});
    AppendSnapshotRecords(b.saJournal, 2000, TTextPieces{P_SABASE, {}});
    b.RecordEnds.push_back(b.saJournal.size());
    std::string state = P_SABASE;
    b.States.push_back(state);
    for (const TJournalEdit& e : P_EDITS) {
        AppendEditRecord(b.saJournal, std::span(&e, 1));
        // A record of another document (outside this text) is written all the same.
        if (e.i8Pos + e.i8Removed > static_cast<int64_t>(state.size())) {
            continue;
        }
        state.replace(static_cast<size_t>(e.i8Pos), static_cast<size_t>(e.i8Removed), e.saInserted);
        b.RecordEnds.push_back(b.saJournal.size());
        b.States.push_back(state);
    }
    return b;
}

struct TReplayCase {
    const char* saName;
    std::string saBase;
    std::vector<TJournalEdit> Edits;
};

TEST(JournalRecords, ReplaysEveryEditToTheBytes) {
    const std::vector<TReplayCase> cases = {
        {"empty document, nothing typed", "", {}},
        {"typing into an empty document", "", {{0, 0, "abc", 3001}, {3, 0, "\r\n", 3002}}},
        {"NUL, invalid UTF-8 and every line break survive",
         "a\0b\r\nc\rd\n\xc3\x28\xff"s,
         {{1, 0, "\0\0"s, 3001}, {0, 2, "\xfe\r"s, 3002}, {10, 1, "\n\r\n"s, 3003}}},
        {"delete all, insert all", "old text", {{0, 8, "", 3001}, {0, 0, "new", 3002}}},
        {"edits at both ends and the middle",
         "0123456789",
         {{10, 0, "E", 3001}, {0, 0, "S", 3002}, {6, 2, "mid", 3003}, {0, 13, "", 3004}}},
    };
    for (const TReplayCase& c : cases) {
        const TBuilt b = Build(c.saBase, c.Edits);
        const TJournalReplay r = ReplayJournal(b.saJournal);
        EXPECT_TRUE(r.bValid) << c.saName;
        EXPECT_FALSE(r.bDamaged) << c.saName;
        EXPECT_EQ(r.saText, b.States.back()) << c.saName;
        EXPECT_EQ(r.u8GoodEnd, b.saJournal.size()) << c.saName;
        EXPECT_EQ(r.Header.saFileName, "/tmp/a \xff name.txt") << c.saName;
        EXPECT_EQ(r.Header.Stamp, (TFileStamp{12, 34, 56})) << c.saName;
        EXPECT_EQ(r.Header.i8BeganMs, 1000) << c.saName;
        EXPECT_EQ(r.i8LastChangeMs, c.Edits.empty() ? 2000 : c.Edits.back().i8TimeMs) << c.saName;
    }
}

// Every cut of the journal, and every single flipped byte, replays exactly the records before
// the damage.
TEST(JournalRecords, DamagedTailRecoversEverythingBeforeIt) {
    const TBuilt b = Build("base\0text"s, {{0, 0, "abc", 1}, {2, 3, "\n", 2}, {5, 0, "xyz", 3}});
    for (size_t cut = b.RecordEnds.front(); cut < b.saJournal.size(); ++cut) {
        const TJournalReplay r = ReplayJournal(std::string_view(b.saJournal).substr(0, cut));
        size_t k = 0;
        while (k + 1 < b.RecordEnds.size() && b.RecordEnds[k + 1] <= cut) {
            ++k;
        }
        ASSERT_TRUE(r.bValid) << "cut at " << cut;
        EXPECT_EQ(r.saText, b.States[k]) << "cut at " << cut;
        EXPECT_EQ(r.u8GoodEnd, b.RecordEnds[k]) << "cut at " << cut;
        EXPECT_EQ(r.bDamaged, cut != b.RecordEnds[k]) << "cut at " << cut;
    }
    for (size_t at = b.RecordEnds.front(); at < b.saJournal.size(); ++at) {
        std::string damaged = b.saJournal;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        const TJournalReplay r = ReplayJournal(damaged);
        size_t k = 0;
        while (b.RecordEnds[k + 1] <= at) {
            ++k;
        }
        EXPECT_EQ(r.saText, b.States[k]) << "byte " << at;
        EXPECT_TRUE(r.bDamaged) << "byte " << at;
    }
}

// The edits written out together (a selection replaced by a key: its removal, then the
// insertion) replay all or none: a journal cut or damaged anywhere in their record, or one of
// them not fitting the text, leaves the text they began from, never one in between.
TEST(JournalRecords, EditsWrittenTogetherReplayAllOrNone) {
    const TBuilt b = Build("one two", {{0, 3, "ONE", 1}});
    const TJournalEdit together[] = {{4, 3, "", 3002}, {4, 0, "X", 3003}, {5, 0, "\0"s, 3004}};
    std::string sa = b.saJournal;
    AppendEditRecord(sa, together);
    const TJournalReplay whole = ReplayJournal(sa);
    EXPECT_EQ(whole.saText, "ONE X\0"s);
    EXPECT_EQ(whole.i8LastChangeMs, 3004);
    for (size_t cut = b.saJournal.size(); cut < sa.size(); ++cut) {
        EXPECT_EQ(ReplayJournal(std::string_view(sa).substr(0, cut)).saText, "ONE two")
            << "cut at " << cut;
        std::string damaged = sa;
        damaged[cut] = static_cast<char>(damaged[cut] ^ 0x01);
        EXPECT_EQ(ReplayJournal(damaged).saText, "ONE two") << "byte " << cut;
    }
    // The second edit reaches past the text the first leaves.
    const TJournalEdit misfit[] = {{0, 4, "", 5}, {2, 4, "", 6}};
    std::string bad = b.saJournal;
    AppendEditRecord(bad, misfit);
    const TJournalReplay r = ReplayJournal(bad);
    EXPECT_EQ(r.saText, "ONE two");
    EXPECT_TRUE(r.bDamaged);
}

// A snapshot in pieces, with edits of the part written so far between them.
TEST(JournalRecords, SnapshotInPiecesWithEditsBetween) {
    const std::string saDoc = "0123456789";
    const TTextPieces doc{std::string_view(saDoc).substr(0, 4), std::string_view(saDoc).substr(4)};
    std::string sa(gsaJournalMagic);
    AppendHeaderRecord(sa, TJournalHeader{"", {}, 5});
    AppendPieceRecord(sa, doc, 0, 3);
    const TJournalEdit inWritten[] = {{1, 1, "", 6}, {0, 0, "ab", 7}};
    AppendEditRecord(sa, inWritten);
    AppendPieceRecord(sa, doc, 3, 10);
    const size_t beforeEnd = sa.size();
    AppendSnapshotEndRecord(sa, 8, 11);
    const TJournalEdit after{11, 0, "!", 9};
    AppendEditRecord(sa, std::span(&after, 1));
    const TJournalReplay r = ReplayJournal(sa);
    EXPECT_TRUE(r.bValid);
    EXPECT_EQ(r.saText, "ab023456789!");
    EXPECT_EQ(r.i8LastChangeMs, 9);

    // An end whose length is not the text's, or no end: no snapshot.
    std::string wrong = sa.substr(0, beforeEnd);
    AppendSnapshotEndRecord(wrong, 8, 12);
    EXPECT_FALSE(ReplayJournal(wrong).bValid);
    EXPECT_FALSE(ReplayJournal(sa.substr(0, beforeEnd)).bValid);
}

TEST(JournalRecords, JournalsThatCannotReplay) {
    const TBuilt good = Build("text", {{0, 0, "a", 1}});
    struct {
        const char* saName;
        std::string saJournal;
        bool bValid;
        std::string saText;
    } cases[] = {
        {"empty file", "", false, ""},
        {"another file", "not a journal", false, ""},
        {"header without snapshot", good.saJournal.substr(0, good.RecordEnds[0] - 20), false, ""},
        // An edit beyond the text is a record of another document: replay stops before it.
        {"edit outside the text", Build("text", {{0, 0, "a", 1}, {9, 0, "b", 2}}).saJournal, true,
         "atext"},
        {"deletion past the end", Build("text", {{2, 3, "", 1}}).saJournal, true, "text"},
    };
    for (const auto& c : cases) {
        const TJournalReplay r = ReplayJournal(c.saJournal);
        EXPECT_EQ(r.bValid, c.bValid) << c.saName;
        if (c.bValid) {
            EXPECT_EQ(r.saText, c.saText) << c.saName;
        }
    }
}

// The gap text against std::string over random nearby and far edits.
TEST(GapText, AgreesWithPlainReplacement) {
    std::mt19937 rng(7);
    std::string plain(1000, 'x');
    TGapText gap(plain);
    for (int i = 0; i < 5000; ++i) {
        const auto len = static_cast<int64_t>(plain.size());
        const int64_t pos = std::uniform_int_distribution<int64_t>(0, len)(rng);
        const int64_t removed =
            std::uniform_int_distribution<int64_t>(0, std::min<int64_t>(len - pos, 20))(rng);
        const std::string ins(std::uniform_int_distribution<size_t>(0, 30)(rng),
                              static_cast<char>('a' + i % 26));
        ASSERT_TRUE(gap.bReplace(pos, removed, ins));
        plain.replace(static_cast<size_t>(pos), static_cast<size_t>(removed), ins);
        ASSERT_EQ(gap.Length(), static_cast<int64_t>(plain.size()));
    }
    EXPECT_FALSE(gap.bReplace(static_cast<int64_t>(plain.size()), 1, ""));
    EXPECT_FALSE(gap.bReplace(-1, 0, "a"));
    EXPECT_EQ(gap.Take(), plain);
}

} // namespace
