// Reading the document without a copy, and the reasons a file load fails.
#include "platform/editor/vare_editor.h"

#include <QTemporaryDir>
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
