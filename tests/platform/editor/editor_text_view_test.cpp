// Reading the document without a copy, and the reasons a file load fails.
#include "platform/editor/vare_editor.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace std::string_literals;

class TextViewFixture : public ::testing::Test {
protected:
    void SetUp() override { se = std::make_unique<VareEditor>(); }
    std::unique_ptr<VareEditor> se;
};

TEST_F(TextViewFixture, ViewHoldsTheBytesWhileTheBufferGapIsInTheMiddle) {
    const std::string sa = "first\r\nse\0cond\n\xff\xfe third\r"s + std::string(70000, 'x');
    se->SetText(sa);
    // An edit in the middle leaves the buffer's gap there.
    se->SelStart(10);
    se->SelText("INS");
    const std::string saEdited = sa.substr(0, 9) + "INS" + sa.substr(9);
    EXPECT_TRUE(se->TextView() == saEdited);
    se->undo();
    se->SelStart(20000);
    se->SelText("\n");
    EXPECT_TRUE(se->TextView() == sa.substr(0, 19999) + "\n" + sa.substr(19999));
    EXPECT_TRUE(se->TextView() == se->Text());
}

// Reading a range never moves the buffer's gap (a save may be writing the runs on either side
// of it meanwhile): before it, after it, across it, and clamped at the ends.
TEST_F(TextViewFixture, RangesAreReadWithoutMovingTheGap) {
    const std::string sa = "first\r\nse\0cond\n\xff\xfe third\r"s + std::string(70000, 'x');
    se->SetText(sa);
    se->SelStart(20);
    se->SelText("INS");
    const std::string saText = se->Text();
    const long iGap = se->SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION);
    ASSERT_GT(iGap, 10);
    const struct {
        int64_t i8From, i8To;
    } ranges[] = {{0, 5},
                  {2, iGap},
                  {iGap, iGap + 100},
                  {5, iGap + 9},
                  {iGap - 1, iGap + 1},
                  {-3, 4},
                  {60000, 1 << 30},
                  {9, 9}};
    for (const auto& r : ranges) {
        std::string saBuf;
        const int64_t from = std::clamp<int64_t>(r.i8From, 0, saText.size());
        const int64_t to = std::clamp<int64_t>(r.i8To, from, saText.size());
        EXPECT_TRUE(se->RangeView(r.i8From, r.i8To, saBuf) == saText.substr(from, to - from))
            << r.i8From << ".." << r.i8To;
    }
    // The selection's text and a line's text, both across the gap, are read the same way.
    se->SelStart(3);
    se->SelEnd(iGap + 6);
    EXPECT_EQ(se->SelText(), saText.substr(2, iGap + 3));
    EXPECT_EQ(se->Line(2), "\xff\xfe tINShird"s);
    EXPECT_EQ(se->SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION), iGap);
}

TEST_F(TextViewFixture, ViewOfAnEmptyDocumentIsEmpty) {
    se->ClearAll();
    EXPECT_TRUE(se->TextView().empty());
}

struct LoadFailureCase {
    const char* name;
    std::string (*path)(const QTemporaryDir&);
    int iErrno;
    bool bDocumentKept; // false: reading began, so the old document is gone
};

class LoadFailureTest : public TextViewFixture,
                        public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(LoadFailureTest, ReportsTheReasonAndWhatBecameOfTheDocument) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    se->SetText("kept\n");
    int iErrno = -1;
    EXPECT_FALSE(se->LoadFile(GetParam().path(dir), &iErrno));
    EXPECT_EQ(iErrno, GetParam().iErrno);
    EXPECT_EQ(se->Text(), GetParam().bDocumentKept ? "kept\n" : "");
    EXPECT_FALSE(se->Modified());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, LoadFailureTest,
    ::testing::Values(
        LoadFailureCase{"Missing",
                        [](const QTemporaryDir& d) { return d.filePath("gone").toStdString(); },
                        ENOENT, true},
        LoadFailureCase{"Folder", [](const QTemporaryDir& d) { return d.path().toStdString(); },
                        EISDIR, true},
        // Opens as a regular file, but reading its first byte fails.
        LoadFailureCase{"ReadFails", [](const QTemporaryDir&) { return "/proc/self/mem"s; }, EIO,
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
