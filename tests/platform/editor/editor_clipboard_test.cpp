// Copy, cut and paste with the keys, through the system clipboard: the bytes pasted are the
// bytes copied, whatever they are, and a column stays a column; text from other programs
// arrives as UTF-8, and they get the copied text as UTF-8 text.
#include "platform/editor/vare_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        se = std::make_unique<VareEditor>();
        se->resize(400, 300);
        se->show();
        se->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(se.get()));
        se->setFocus();
        QApplication::processEvents();
    }
    // Keys go where the user's keys go.
    static void Key(Qt::Key P_KEY, Qt::KeyboardModifiers P_MODS = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, P_KEY, P_MODS);
    }
    std::unique_ptr<VareEditor> se;
};

class ClipboardBytesTest : public ClipboardTest,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(ClipboardBytesTest, CopiedAndCutBytesArePastedAsTheyWere) {
    const std::string& bytes = GetParam();
    se->SetText(bytes + "\nend");
    ASSERT_EQ(QApplication::focusWidget(), se.get());

    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_End, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(se->Text(), bytes + "\nend" + bytes);

    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_End, Qt::ShiftModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(se->Text(), "\nend" + bytes + bytes);
}

INSTANTIATE_TEST_SUITE_P(Bytes, ClipboardBytesTest,
                         ::testing::Values(std::string("caf\xE9 na\xEFve"),      // Latin-1
                                           std::string("\xFF\xFE"),              // never UTF-8
                                           std::string("cut \xC3"),              // cut short
                                           std::string("\xE2\x82\xAC and \x80"), // mixed
                                           std::string("plain")));

TEST_F(ClipboardTest, AColumnOfBytesIsPastedAsAColumn) {
    // Two lines of the same width: the editor's default font is proportional, and bytes that
    // are not UTF-8 show as boxes of differing widths.
    se->SetText("ab\xE9"
                "d\nab\xE9"
                "d\n");
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    ASSERT_EQ(se->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 2);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_End);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(se->Text(), "ab\xE9"
                          "d\xE9\nab\xE9"
                          "d\xE9\n");
}

TEST_F(ClipboardTest, OtherProgramsTradeText) {
    // They get the text as UTF-8, a byte that is not UTF-8 as a replacement character.
    se->SetText("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xFF");
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xEF\xBF\xBD"));
    EXPECT_EQ(copied->data("text/plain"),
              QByteArray("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xEF\xBF\xBD"));

    QApplication::clipboard()->setText(QString::fromUtf8("\xC3\xBC"
                                                         "ber"));
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(se->Text(), "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xFF\xC3\xBC"
                          "ber");
}

} // namespace
