// The editor's own accessibility interface: installed for every editor and answering offsets.

#include "platform/editor/vare_accessible.h"
#include "platform/editor/vare_editor.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Characters of one, two, three and four bytes (the last outside the BMP: two UTF-16 units),
// several line breaks, and a NUL.
const std::string gText = std::string("a\xC3\xA9\r\n\xE2\x82\xAC\xF0\x9F\x98\x80z\n\0q\rend", 21);

class AccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        se = std::make_unique<VareEditor>();
        se->SetText(gText);
        iface = dynamic_cast<VareAccessible*>(QAccessible::queryAccessibleInterface(se.get()));
        ASSERT_NE(iface, nullptr);
    }
    std::unique_ptr<VareEditor> se;
    VareAccessible* iface = nullptr;
};

TEST_F(AccessibleTest, EditorGetsOurInterfaceAndAPlainControlDoesNot) {
    EXPECT_NE(iface->textInterface(), nullptr);
    EXPECT_NE(iface->editableTextInterface(), nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    QsciScintilla plain;
    EXPECT_EQ(dynamic_cast<VareAccessible*>(QAccessible::queryAccessibleInterface(&plain)),
              nullptr);
}

TEST_F(AccessibleTest, OffsetsAndPositionsAgreeWithQString) {
    const QString qs = QString::fromUtf8(gText.data(), static_cast<qsizetype>(gText.size()));
    EXPECT_EQ(iface->characterCount(), qs.size());
    EXPECT_EQ(iface->text(0, iface->characterCount()), qs);
    // Every character boundary: the UTF-16 offset of a prefix maps to its UTF-8 length.
    for (qsizetype off = 0; off <= qs.size(); ++off) {
        if (off < qs.size() && qs.at(off).isLowSurrogate())
            continue;
        const int64_t i8Bytes = qs.left(off).toUtf8().size();
        EXPECT_EQ(iface->PositionFromOffset(static_cast<int>(off)), i8Bytes) << off;
        EXPECT_EQ(iface->OffsetFromPosition(i8Bytes), off) << off;
    }
    EXPECT_EQ(iface->text(3, 5), qs.mid(3, 2));
    EXPECT_EQ(iface->PositionFromOffset(1000), static_cast<int64_t>(gText.size()));
}

TEST_F(AccessibleTest, CaretAndSelectionInOffsets) {
    se->SelStart(6); // after "a é CR LF": offset 4
    EXPECT_EQ(iface->cursorPosition(), 4);
    EXPECT_EQ(iface->selectionCount(), 0);
    iface->setSelection(0, 4, 7); // euro sign and the emoji
    EXPECT_EQ(se->SelStart(), 6);
    EXPECT_EQ(se->SelEnd(), 13);
    int s = -1, e = -1;
    iface->selection(0, &s, &e);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(e, 7);
    iface->setCursorPosition(2);
    EXPECT_EQ(se->SelStart(), 4);
}

TEST_F(AccessibleTest, OffsetsFollowEditsAndEditsWork) {
    iface->characterCount(); // the index now exists and must follow edits
    se->SelStart(1);
    se->SelText("\xE2\x82\xAC\xE2\x82\xAC");
    const std::string now = se->Text();
    const QString qs = QString::fromUtf8(now.data(), static_cast<qsizetype>(now.size()));
    EXPECT_EQ(iface->characterCount(), qs.size());
    EXPECT_EQ(iface->OffsetFromPosition(6), 2);
    iface->replaceText(0, 2, QStringLiteral("xy"));
    EXPECT_EQ(se->Text().substr(0, 3), "xya");
    iface->deleteText(0, 1);
    EXPECT_EQ(se->Text().substr(0, 2), "ya");
    iface->insertText(1, QStringLiteral("\u00e9"));
    EXPECT_EQ(se->Text().substr(0, 4), "y\xC3\xA9"
                                       "a");
}

TEST_F(AccessibleTest, StateFollowsReadOnly) {
    EXPECT_TRUE(iface->state().editable);
    se->ReadOnly(true);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().editable);
}

} // namespace
