// Text appended to an editor by another thread: what the editor shows meanwhile, and the whole
// text, exact, with the editor's settings, at the end.
#include "platform/editor/background_append.h"
#include "platform/editor/vare_editor.h"

#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;
using B = QsciScintillaBase;

// P_UBYTES or a little more in pieces of varied sizes, with NUL and high bytes, a CR LF pair
// split between two pieces and a CR alone.
std::vector<std::string> Pieces(size_t P_UBYTES) {
    std::vector<std::string> pieces = {"\nfirst\0line\n"s, "\xff\xfe tail\r", "\nlone\rcr\n"};
    size_t total = 0;
    for (size_t i = 1; total < P_UBYTES; ++i) {
        pieces.push_back(std::string(i % 7 * 40000 + 1, static_cast<char>('a' + i % 26)) + "\n");
        total += pieces.back().size();
    }
    return pieces;
}

std::string saJoined(const std::vector<std::string>& P_PIECES) {
    std::string sa;
    for (const std::string& saPiece : P_PIECES) {
        sa += saPiece;
    }
    return sa;
}

struct SizeCase {
    const char* name;
    size_t uBytes;
};

class BackgroundAppendTest : public ::testing::TestWithParam<SizeCase> {};

// A heading, then the pieces from a second thread into an unstyled, read-only editor without
// undo whose line break is CR, with a selection in the heading: the text arrives whole and in
// order, and every one of those settings holds afterwards.
TEST_P(BackgroundAppendTest, TextArrivesExactlyAndTheEditorKeepsItsSettings) {
    VareEditor se;
    se.UseUnstyledDocument();
    se.SendScintilla(B::SCI_SETUNDOCOLLECTION, 0L);
    se.SendScintilla(B::SCI_SETEOLMODE, long{B::SC_EOL_CR});
    se.Append("heading\n");
    se.SelStart(2);
    se.SelEnd(5);
    se.ReadOnly(true);
    const std::vector<std::string> pieces = Pieces(GetParam().uBytes);

    TBackgroundAppend append(se);
    std::atomic<bool> bAdded{false};
    std::thread adder([&] {
        for (const std::string& saPiece : pieces) {
            append.Add(saPiece);
        }
        bAdded = true;
    });
    // The event loop runs meanwhile, and the editor takes text as it comes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bAdded.load(); }, 20000));
    adder.join();
    append.Finish();

    const std::string saExpected = "heading\n" + saJoined(pieces);
    ASSERT_EQ(se.GetTextLen(), static_cast<int64_t>(saExpected.size()));
    EXPECT_TRUE(se.Text() == saExpected);
    EXPECT_EQ(se.Line(2), "first\0line"s);
    EXPECT_EQ(se.Line(3), "\xff\xfe tail");
    EXPECT_EQ(se.Line(4), "lone");
    EXPECT_EQ(se.Line(5), "cr");
    // The heading, an empty line, the three lines above, "cr", one line a piece and the empty
    // last line.
    EXPECT_EQ(se.LineCount(), static_cast<int32_t>(pieces.size()) + 4);
    EXPECT_EQ(se.SelStart(), 2);
    EXPECT_EQ(se.SelEnd(), 5);
    EXPECT_TRUE(se.ReadOnly());
    EXPECT_TRUE(se.bHighlightingOff());
    EXPECT_EQ(se.EolStyle(), B::SC_EOL_CR);
    EXPECT_EQ(se.SendScintilla(B::SCI_GETUNDOCOLLECTION), 0);
    EXPECT_FALSE(se.CanUndo());
}

// Small text is shown whole as it comes; larger text is kept until the end, or fills a document
// of its own.
INSTANTIATE_TEST_SUITE_P(Sizes, BackgroundAppendTest,
                         ::testing::Values(SizeCase{"HalfAMegabyte", 500'000},
                                           SizeCase{"FourMegabytes", 4'000'000},
                                           SizeCase{"TwelveMegabytes", 12'000'000}),
                         [](const auto& info) { return std::string(info.param.name); });

// While a large text comes, the window thread shows its beginning, and only that.
TEST(BackgroundAppend, TheEditorShowsTheBeginningWhileTheTextComes) {
    VareEditor se;
    se.resize(300, 60); // a few lines on screen, the rest to scroll to
    se.UseUnstyledDocument();
    const std::vector<std::string> pieces = Pieces(12'000'000);
    const std::string saAll = saJoined(pieces);
    TBackgroundAppend append(se);
    // Some text comes and is shown, then the rest, which needs a document of its own.
    size_t first = 0;
    for (size_t i8Added = 0; i8Added < (2 << 20); i8Added += pieces[first++].size()) {
        append.Add(pieces[first]);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return se.GetTextLen() >= (1 << 20); }, 10000));
    std::thread adder([&] {
        for (size_t i = first; i < pieces.size(); ++i) {
            append.Add(pieces[i]);
        }
    });
    adder.join();
    QTest::qWait(100);
    const int64_t i8Shown = se.GetTextLen();
    EXPECT_LT(i8Shown, 2 << 20);
    EXPECT_TRUE(se.Text() == saAll.substr(0, static_cast<size_t>(i8Shown)));
    // The document of its own was made without touching the editor: every line it shows is
    // still there to scroll to.
    ASSERT_GT(se.LineCount(), 10);
    EXPECT_NE(se.SendScintilla(B::SCI_GETLINEVISIBLE, 10UL), 0);
    se.SendScintilla(B::SCI_SETFIRSTVISIBLELINE, 5UL);
    EXPECT_EQ(se.SendScintilla(B::SCI_GETFIRSTVISIBLELINE), 5);
    append.Finish();
    EXPECT_TRUE(se.Text() == saAll);
}

} // namespace
