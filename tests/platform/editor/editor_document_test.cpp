// The document as bytes: loading, reading back, line breaks, undo history and Change.

#include "platform/editor/line_breaks.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#include <QTemporaryFile>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using namespace std::string_literals;

// Fixture giving each test a fresh editor whose Change signals are counted in iChanges, so a test
// can tell loads, which must leave the count at zero, from edits, which must raise it.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        se = std::make_unique<VareEditor>();
        QObject::connect(se.get(), &VareEditor::Change, [this] { ++iChanges; });
    }
    std::unique_ptr<VareEditor> se;
    int iChanges = 0;
};

// One case of the round-trip suite: name becomes the test's name through the lambda given to
// INSTANTIATE_TEST_SUITE_P, and sa holds raw bytes, NULs included, which is why some cases are
// built with the s suffix.
struct RoundTripCase {
    const char* name;
    std::string sa;
};

// A text of more than one load chunk whose CR LF pair straddles the first chunk's end.
std::string LargeCrLfText() {
    // 8 << 20 is 8388608 bytes of 'x'; the last one becomes CR, and the appended tail's first byte
    // is its LF, so the CR LF pair spans offsets 8388607 and 8388608.
    std::string sa(8u << 20, 'x');
    sa[sa.size() - 1] = '\r';
    sa += "\nnext line\r\nlast";
    // Puts an LF at each multiple of 1000, stopping 20 bytes short of the end so the CR at 8388607
    // and the tail are never overwritten; about 8388 LFs against two CR LFs make LF the majority.
    for (size_t i = 1000; i < sa.size() - 20; i += 1000)
        sa[i] = '\n';
    return sa;
}

// A CR CR LF run whose CRs end the first load chunk (2 MB): the pair must stay whole, or the
// line-break count sees two lone CRs and an LF instead of a CR and two CR LFs.
std::string CrCrLfAcrossChunks() {
    // 2097151 'x' bytes put the CRs at offsets 2097151 and 2097152 and the LF at 2097153; the
    // expected breaks are one lone CR and two CR LFs.
    return std::string((2u << 20) - 1, 'x') + "\r\r\na\r\n";
}

class EditorRoundTripTest : public EditorFixture,
                            public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(EditorRoundTripTest, LoadedBytesComeBackUnchanged) {
    const std::string& sa = GetParam().sa;
    se->SetText(sa);
    // EXPECT_TRUE on == rather than EXPECT_EQ keeps gtest from printing multi-megabyte strings
    // when the check fails.
    EXPECT_TRUE(se->Text() == sa);
    // GetTextLen counts bytes, so it equals sa.size() even for NUL bytes and invalid UTF-8.
    EXPECT_EQ(se->GetTextLen(), static_cast<int64_t>(sa.size()));
    // A load is not an edit: no undo step, no Change, not modified.
    EXPECT_FALSE(se->CanUndo());
    EXPECT_FALSE(se->Modified());
    EXPECT_EQ(iChanges, 0);

    // LoadBytes runs over a document that already holds sa, so this also shows a load replacing
    // existing text adds no undo step or Change.
    se->LoadBytes(sa);
    EXPECT_TRUE(se->Text() == sa);
    EXPECT_FALSE(se->CanUndo());
    EXPECT_EQ(iChanges, 0);
}

TEST_P(EditorRoundTripTest, LoadedFileComesBackUnchanged) {
    const std::string& sa = GetParam().sa;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write(sa.data(), static_cast<qint64>(sa.size())),
              static_cast<qint64>(sa.size()));
    file.close();
    // The document is given prior text with CR LF breaks, so the checks show LoadFile replacing it
    // and setting EolStyle from the file's bytes alone.
    se->SetText("previous\r\n");
    ASSERT_TRUE(se->LoadFile(file.fileName().toStdString()));
    EXPECT_TRUE(se->Text() == sa);
    EXPECT_FALSE(se->CanUndo());
    EXPECT_FALSE(se->Modified());
    EXPECT_EQ(iChanges, 0);
    // For "Mixed" the counts are two CR LF, two LF and three lone CR; EolStyle must be whatever
    // MajorityLineBreak makes of them.
    EXPECT_EQ(se->EolStyle(), static_cast<int>(MajorityLineBreak(sa)));
}

TEST_P(EditorRoundTripTest, BytesSurviveAnEditThatIsUndone) {
    const std::string& sa = GetParam().sa;
    se->SetText(sa);
    // Positions are 1-based, so GetTextLen()/2 + 1 is just past the middle byte: for "abc" it is
    // 2, inserting after 'a'; it may fall inside a multibyte character or a CR LF pair, and undo
    // must still restore every byte.
    se->SelStart(se->GetTextLen() / 2 + 1);
    se->SelText("inserted\n");
    EXPECT_NE(se->Text(), sa);
    se->undo();
    EXPECT_TRUE(se->Text() == sa);
}

INSTANTIATE_TEST_SUITE_P(
    AwkwardFiles, EditorRoundTripTest,
    ::testing::Values(RoundTripCase{"Empty", ""}, RoundTripCase{"NoFinalBreak", "abc"},
                      RoundTripCase{"Lf", "one\ntwo\n"}, RoundTripCase{"CrLf", "one\r\ntwo\r\n"},
                      RoundTripCase{"LoneCr", "one\rtwo\r"},
                      RoundTripCase{"Mixed", "a\r\nb\nc\rd\n\re\r\r\n"},
                      RoundTripCase{"NulBytes", "a\0b\0\0\r\n\0"s},
                      RoundTripCase{"Utf8Bom", "\xEF\xBB\xBFh\xC3\xA9llo\r\n"},
                      RoundTripCase{"Utf16LeBom", "\xFF\xFEh\0i\0\r\0\n\0"s},
                      RoundTripCase{"InvalidUtf8", "\xFF\xFE\xC3(\xE2\x82\n\xF0\x9F\x98"},
                      RoundTripCase{"LoneSurrogate", "\xED\xA0\x80x"},
                      RoundTripCase{"OnlyBreaks", "\r\n\r\n\n\r"},
                      RoundTripCase{"LargeCrLfAcrossChunks", LargeCrLfText()},
                      RoundTripCase{"CrCrLfAcrossChunks", CrCrLfAcrossChunks()}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

struct EnterCase {
    const char* name;
    std::string saDoc;
    std::string saBreak;
};

class EditorEnterTest : public EditorFixture, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EditorEnterTest, TypedEnterUsesTheDocumentsMajorityBreak) {
    const EnterCase& c = GetParam();
    se->SetText(c.saDoc);
    // GetTextLen()+1 is the 1-based position after the last byte, so Enter is typed at the very
    // end.
    se->SelStart(se->GetTextLen() + 1);
    QTest::keyClick(se.get(), Qt::Key_Return);
    EXPECT_EQ(se->Text(), c.saDoc + c.saBreak);
    EXPECT_GE(iChanges, 1);
}

// "MostlyCrLf" has two CR LFs and one LF, so Enter types CR LF; documents with no break at all get
// "\n".
INSTANTIATE_TEST_SUITE_P(Documents, EditorEnterTest,
                         ::testing::Values(EnterCase{"MostlyCrLf", "a\r\nb\r\nc\nd", "\r\n"},
                                           EnterCase{"MostlyLf", "a\nb\nc\r\nd", "\n"},
                                           EnterCase{"MostlyCr", "a\rb\rc\r\nd", "\r"},
                                           EnterCase{"NoBreaks", "abc", "\n"},
                                           EnterCase{"Empty", "", "\n"}),
                         [](const ::testing::TestParamInfo<EnterCase>& info) {
                             return info.param.name;
                         });

TEST_F(EditorFixture, ClearAllEmptiesTextAndUndoHistory) {
    se->SetText("a\r\nb\r\n");
    // Typing after a load is an edit, giving ClearAll an undo step and a modified flag to clear.
    se->SelText("typed");
    ASSERT_TRUE(se->CanUndo());
    ASSERT_TRUE(se->Modified());
    const int iBefore = iChanges;
    se->ClearAll();
    EXPECT_EQ(se->Text(), "");
    EXPECT_FALSE(se->CanUndo());
    EXPECT_FALSE(se->Modified());
    // ClearAll counts as a load: the count taken before it must not move.
    EXPECT_EQ(iChanges, iBefore);
    se->undo();
    EXPECT_EQ(se->Text(), "");
    // An emptied document is new: Enter types this platform's line break.
    QTest::keyClick(se.get(), Qt::Key_Return);
    // The cleared text had CR LF breaks, yet Enter types "\n": the old document's break style does
    // not carry over.
    EXPECT_EQ(se->Text(), "\n");
}

TEST_F(EditorFixture, FileBeyondThePathLimitLoads) {
    TempDir dir;
    const std::string sa = "deep\r\nfile\r\n";
    // saWriteDeepFile returns a path longer than PATH_MAX; the assert checks that premise before
    // LoadFile is tried.
    const std::string saPath = saWriteDeepFile(dir.Path(), "deep.txt", sa);
    ASSERT_GT(saPath.size(), size_t{PATH_MAX});
    se->SetText("previous\n");
    // Starts at -1 so the check below shows LoadFile writing 0 on success rather than leaving the
    // value untouched.
    int iErrno = -1;
    ASSERT_TRUE(se->LoadFile(saPath, &iErrno));
    EXPECT_EQ(iErrno, 0);
    EXPECT_EQ(se->Text(), sa);
    // The file holds only CR LF breaks, so the style must be SC_EOL_CRLF.
    EXPECT_EQ(se->EolStyle(), static_cast<int>(QsciScintillaBase::SC_EOL_CRLF));
}

TEST_F(EditorFixture, MissingFileLeavesTheDocumentAlone) {
    se->SetText("kept\n");
    EXPECT_FALSE(se->LoadFile("/nonexistent/dir/file.txt"));
    EXPECT_EQ(se->Text(), "kept\n");
}

TEST_F(EditorFixture, LoadIntoReadOnlyEditorWorksAndKeepsItReadOnly) {
    // SetText and ClearAll must still work on a read-only editor and must not clear the flag.
    se->ReadOnly(true);
    se->SetText("compiler output\n");
    EXPECT_EQ(se->Text(), "compiler output\n");
    EXPECT_TRUE(se->ReadOnly());
    se->ClearAll();
    EXPECT_EQ(se->Text(), "");
    EXPECT_TRUE(se->ReadOnly());
}

// Each edit a command can make raises Change and marks the document modified.
struct EditCase {
    const char* name;
    // Runs on the text "ab\r\ncd\r\n" that the test sets; saAfter is the whole text expected
    // afterwards.
    std::function<void(VareEditor&)> edit;
    std::string saAfter;
};

class EditorChangeTest : public EditorFixture, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditorChangeTest, EditRaisesChangeAndModifies) {
    se->SetText("ab\r\ncd\r\n");
    GetParam().edit(*se);
    EXPECT_EQ(se->Text(), GetParam().saAfter);
    EXPECT_GE(iChanges, 1);
    EXPECT_TRUE(se->Modified());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditorChangeTest,
    ::testing::Values(EditCase{"TypedKey",
                               [](VareEditor& e) {
                                   // Position 2 lies between 'a' and 'b', so the typed x lands
                                   // there.
                                   e.SelStart(2);
                                   QTest::keyClicks(&e, "x");
                               },
                               "axb\r\ncd\r\n"},
                      EditCase{"Backspace",
                               [](VareEditor& e) {
                                   // Backspace at position 3 removes the byte before it, 'b'.
                                   e.SelStart(3);
                                   QTest::keyClick(&e, Qt::Key_Backspace);
                               },
                               "a\r\ncd\r\n"},
                      EditCase{"SelText",
                               [](VareEditor& e) {
                                   // Positions 1 to 3 select "ab", which "XYZ" replaces.
                                   e.SelStart(1);
                                   e.SelEnd(3);
                                   e.SelText("XYZ");
                               },
                               "XYZ\r\ncd\r\n"},
                      EditCase{"SetLine", [](VareEditor& e) { e.Line(1, "line"); },
                               "ab\r\nline\r\n"},
                      EditCase{"ReplaceAll", [](VareEditor& e) { e.ReplaceAllText("new"); }, "new"},
                      EditCase{"UndoAfterEdit",
                               [](VareEditor& e) {
                                   // The flag is cleared before the edit and again after it, so
                                   // only undo can set it: returning to the start text through
                                   // undo still counts as modified.
                                   e.Modified(false);
                                   e.SelStart(1);
                                   e.SelText("q");
                                   e.Modified(false);
                                   e.undo();
                               },
                               "ab\r\ncd\r\n"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(EditorFixture, LineCountChangesAreAnnouncedAfterTheEdits) {
    int iAnnounced = 0;
    QObject::connect(se.get(), &QsciScintilla::linesChanged, [&] { ++iAnnounced; });
    se->SetText("a\nb\n");
    // Loading two-line text announces once.
    EXPECT_EQ(iAnnounced, 1);
    se->SelStart(1);
    QTest::keyClick(se.get(), Qt::Key_Return);
    QTest::keyClick(se.get(), Qt::Key_Return);
    // Two Enter presses add two lines yet give one more announcement: announcements wait for the
    // event loop and are merged.
    QCoreApplication::processEvents();
    EXPECT_EQ(iAnnounced, 2); // one burst
    QTest::keyClicks(se.get(), "xyz");
    QCoreApplication::processEvents();
    // Typing within a line leaves the count alone, so nothing is announced.
    EXPECT_EQ(iAnnounced, 2); // same line count
}

TEST_F(EditorFixture, UndoBlockMakesOneUndoStep) {
    se->SetText("abc");
    se->BeginUndoBlock();
    se->SelStart(1);
    se->SelText("1");
    se->SelStart(5);
    se->SelText("2");
    se->BeginUndoBlock(); // nested blocks join the outer one
    se->Line(0, "whole");
    se->EndUndoBlock();
    se->EndUndoBlock();
    ASSERT_EQ(se->Text(), "whole");
    se->undo();
    EXPECT_EQ(se->Text(), "abc");
    // One undo removes the whole block, and SetText left no older step behind it.
    EXPECT_FALSE(se->CanUndo());

    // Without the block the same edits are separate steps.
    se->SelStart(1);
    se->SelText("1");
    se->SelStart(5);
    se->SelText("2");
    se->undo();
    EXPECT_EQ(se->Text(), "1abc");
}

TEST_F(EditorFixture, UnbalancedEndBracketsAreIgnored) {
    // Ends with no matching begin do nothing: "y" and "z" below stay separate steps, so one undo
    // leaves "xy".
    se->EndUndoBlock();
    se->EndUpdate();
    se->SetText("x");
    se->SelStart(2);
    se->SelText("y");
    se->SelText("z");
    se->undo();
    EXPECT_EQ(se->Text(), "xy");
}

TEST_F(EditorFixture, UpdateBracketStopsPaintingUntilTheLastEnd) {
    // The brackets nest by count: painting resumes only when the last EndUpdate balances the first
    // BeginUpdate.
    se->BeginUpdate();
    se->BeginUpdate();
    EXPECT_FALSE(se->updatesEnabled());
    se->EndUpdate();
    EXPECT_FALSE(se->updatesEnabled());
    se->EndUpdate();
    EXPECT_TRUE(se->updatesEnabled());
}

TEST_F(EditorFixture, LinesExcludeTheirBreakAndKeepItWhenReplaced) {
    se->SetText("one\r\ntwo\nthree\rfour");
    // CR LF, LF and lone CR each end a line, giving four lines.
    ASSERT_EQ(se->LineCount(), 4);
    EXPECT_EQ(se->Line(0), "one");
    EXPECT_EQ(se->Line(1), "two");
    EXPECT_EQ(se->Line(2), "three");
    EXPECT_EQ(se->Line(3), "four");
    // Indices outside 0..LineCount()-1 read as empty.
    EXPECT_EQ(se->Line(4), "");
    EXPECT_EQ(se->Line(-1), "");
    se->Line(1, "2");
    se->Line(7, "ignored");
    EXPECT_EQ(se->Text(), "one\r\n2\nthree\rfour");
}

TEST_F(EditorFixture, ModifiedCanBeSetAndClearedByTheCaller) {
    se->SetText("x");
    se->Modified(true);
    EXPECT_TRUE(se->Modified());
    se->Modified(false);
    EXPECT_FALSE(se->Modified());
    se->SelText("y");
    EXPECT_TRUE(se->Modified());
    se->Modified(false);
    EXPECT_FALSE(se->Modified());
    // A load resets the flag whatever edits came before.
    se->SetText("loaded");
    EXPECT_FALSE(se->Modified());
}

TEST_F(EditorFixture, LargeLoadReportsProgressToTheEnd) {
    const std::string sa = LargeCrLfText();
    int64_t i8Last = 0;
    int iReports = 0;
    // Each report gives the full byte size as total and a done larger than the last; at least two
    // reports, ending at the size, show the text is loaded in steps.
    QObject::connect(se.get(), &VareEditor::LoadProgress, [&](int64_t done, int64_t total) {
        EXPECT_EQ(total, static_cast<int64_t>(sa.size()));
        EXPECT_GT(done, i8Last);
        i8Last = done;
        ++iReports;
    });
    se->SetText(sa);
    EXPECT_GE(iReports, 2);
    EXPECT_EQ(i8Last, static_cast<int64_t>(sa.size()));
    EXPECT_EQ(se->EolStyle(), static_cast<int>(QsciScintillaBase::SC_EOL_LF));
}

// A large file's new document is handed to PrepareLoaded on the loading thread, whole, before the
// editor shows it, and the editor shows it with what that set.
TEST_F(EditorFixture, LargeFileIsPreparedOnTheLoadingThreadBeforeItIsShown) {
    using B = QsciScintillaBase;
    TempDir dir;
    const std::string sa = LargeCrLfText();
    WriteRaw(dir / "large.txt", sa);
    std::thread::id preparedOn;
    long iLength = -1;
    long iLastLine = -1;
    // The callback gets a control other than se, on another thread; it records the length and last
    // line and stores line state 42 there, which must reappear in the shown editor.
    se->PrepareLoaded = [&](QsciScintillaBase& P_CONTROL) {
        preparedOn = std::this_thread::get_id();
        EXPECT_NE(&P_CONTROL, se.get());
        iLength = P_CONTROL.SendScintilla(B::SCI_GETLENGTH);
        iLastLine = P_CONTROL.SendScintilla(B::SCI_GETLINECOUNT) - 1;
        P_CONTROL.SendScintilla(B::SCI_SETLINESTATE, static_cast<unsigned long>(iLastLine), 42L);
    };
    ASSERT_TRUE(se->LoadFile(dir / "large.txt"));
    // A non-default id proves the callback ran at all, the next check that it ran off the test
    // thread.
    EXPECT_NE(preparedOn, std::thread::id());
    EXPECT_NE(preparedOn, std::this_thread::get_id());
    EXPECT_EQ(iLength, static_cast<long>(sa.size()));
    // The shown editor has the same line count and the stored state, so the prepared document is
    // the one displayed.
    EXPECT_EQ(iLastLine, se->SendScintilla(B::SCI_GETLINECOUNT) - 1);
    EXPECT_EQ(se->SendScintilla(B::SCI_GETLINESTATE, static_cast<unsigned long>(iLastLine)), 42);
    EXPECT_TRUE(se->Text() == sa);
}

} // namespace
