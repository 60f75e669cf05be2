// The edits the editor reports to OnEdit: applied in order to the text as it was, they give the
// text as it is, whatever made them (keys, commands, undo and redo), and loads report nothing.

#include "platform/editor/vare_editor.h"

#include <QTest>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// A reader giving P_PIECES, then P_IERR (or the end).
std::function<int(std::string_view&)> Pieces(std::vector<std::string> P_PIECES, int P_IERR = 0) {
    return
        [P_PIECES = std::move(P_PIECES), P_IERR, i = size_t{0}](std::string_view& P_PIECE) mutable {
            if (i == P_PIECES.size()) {
                P_PIECE = {};
                return P_IERR;
            }
            P_PIECE = P_PIECES[i++];
            return 0;
        };
}

struct TReportCase {
    const char* saName;
    std::string saStart;
    // Edits the editor; a load sets the mirror P_SALOADED too, as loads are no edits.
    std::function<void(VareEditor&, std::string& P_SALOADED)> Edit;
};

TEST(EditorEditReports, ReplayToTheText) {
    const TReportCase cases[] = {
        {"typing and erasing keys", "ab\r\ncd",
         [](VareEditor& se, std::string&) {
             se.SelStart(3);
             QTest::keyClicks(&se, "xyz");
             QTest::keyClick(&se, Qt::Key_Backspace);
             QTest::keyClick(&se, Qt::Key_Return);
             QTest::keyClick(&se, Qt::Key_Delete);
         }},
        {"a selection typed over", "hello world",
         [](VareEditor& se, std::string&) {
             se.SelStart(2);
             se.SelEnd(9);
             QTest::keyClick(&se, 'Q');
         }},
        {"commands on ranges, lines and the whole text", "one\ntwo\nthree\n",
         [](VareEditor& se, std::string&) {
             se.ReplaceRange(2, 4, "\0\xff"s);
             se.Line(1, "TWO");
             se.SelStart(1);
             se.SelText("<<");
             se.ReplaceAllText("all\r\nnew");
         }},
        {"undo and redo", "base",
         [](VareEditor& se, std::string&) {
             se.SelStart(5);
             QTest::keyClicks(&se, "123");
             se.ReplaceRange(1, 3, "");
             se.undo();
             se.undo();
             se.redo();
             QTest::keyClick(&se, '!');
         }},
        {"letters changed where they lie, undone and redone", "Ab\r\ncD\0\xff e"s,
         [](VareEditor& se, std::string&) {
             se.ConvertCase(1, 9, true);
             se.undo();
             se.redo();
             se.undo();
             se.ConvertCase(0, 4, false);
         }},
        {"pieces inserted over a selection, undone and redone", "head\ntail",
         [](VareEditor& se, std::string&) {
             se.SelStart(3);
             se.SelEnd(7);
             se.InsertPieces(Pieces({"A\0B"s, "\r\nC"}), 0);
             se.undo();
             se.redo();
             se.undo();
             se.redo();
         }},
        {"a load, then edits of the loaded text", "before",
         [](VareEditor& se, std::string& loaded) {
             se.SetText("loaded");
             loaded = "loaded";
             se.ReplaceRange(1, 1, "re");
         }},
    };
    for (const TReportCase& c : cases) {
        VareEditor se;
        se.SetText(c.saStart);
        std::string mirror = c.saStart;
        se.OnEdit = [&](int64_t pos, int64_t removed, std::string_view inserted) {
            ASSERT_LE(static_cast<size_t>(pos + removed), mirror.size()) << c.saName;
            mirror.replace(static_cast<size_t>(pos), static_cast<size_t>(removed), inserted);
        };
        c.Edit(se, mirror);
        se.ReportEdits();
        EXPECT_EQ(mirror, se.Text()) << c.saName;
    }
}

// A document handed to another editor (a change of language) takes its unreported typing along:
// the edits of both editors, to one mirror, still replay to the text.
TEST(EditorEditReports, TypingBeforeTheDocumentMovesIsReportedOnce) {
    VareEditor from;
    VareEditor to;
    from.SetText("int x;");
    std::string mirror = "int x;";
    const auto report = [&](int64_t pos, int64_t removed, std::string_view inserted) {
        ASSERT_LE(static_cast<size_t>(pos + removed), mirror.size());
        mirror.replace(static_cast<size_t>(pos), static_cast<size_t>(removed), inserted);
    };
    from.OnEdit = report;
    to.OnEdit = report;
    from.SelStart(7);
    QTest::keyClicks(&from, " y;");
    to.TakeDocument(from);
    to.SelStart(10);
    QTest::keyClicks(&to, " z;");
    from.ReportEdits();
    to.ReportEdits();
    EXPECT_EQ(mirror, "int x; y; z;");
    EXPECT_EQ(to.Text(), mirror);
    EXPECT_EQ(from.Text(), "");
}

// A read that fails part-way leaves the document, its selection, undo history and modified
// state as they were, and reports nothing.
TEST(EditorEditReports, InsertPiecesThatFailChangeNothing) {
    VareEditor se;
    se.SetText("head\ntail");
    se.SelStart(3);
    se.SelEnd(7);
    int iReports = 0;
    se.OnEdit = [&](int64_t, int64_t, std::string_view) { ++iReports; };
    QObject::connect(&se, &VareEditor::Change, [&]() { ++iReports; });
    EXPECT_EQ(se.InsertPieces(Pieces({"A\0B"s, std::string(3 << 20, 'x'), "C"}, EIO), 1 << 20),
              EIO);
    se.ReportEdits();
    QTest::qWait(0);
    EXPECT_EQ(se.Text(), "head\ntail");
    EXPECT_EQ(se.SelText(), "ad\nt");
    EXPECT_FALSE(se.CanUndo());
    EXPECT_FALSE(se.Modified());
    EXPECT_EQ(iReports, 0);
}

// Our undo steps move with the document to another editor (a change of language).
TEST(EditorEditReports, OwnUndoStepsMoveWithTheDocument) {
    VareEditor from;
    VareEditor to;
    from.SetText("abc\nxyz");
    from.ConvertCase(0, 6, true);
    from.SelStart(1);
    from.InsertPieces(Pieces({"<<"}), 2);
    to.TakeDocument(from);
    to.undo();
    EXPECT_EQ(to.Text(), "ABC\nXYz");
    to.undo();
    EXPECT_EQ(to.Text(), "abc\nxyz");
    EXPECT_FALSE(to.Modified());
    to.redo();
    to.redo();
    EXPECT_EQ(to.Text(), "<<ABC\nXYz");
}

} // namespace
