// Key, mouse and focus events the main window wires.

#include "platform/editor/vare_editor.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Fixture shows the editor and waits until it is exposed, so mouse events land on painted text and
// gutter.
class EditorEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        se = std::make_unique<VareEditor>();
        se->resize(400, 300);
        se->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(se.get()));
    }
    std::unique_ptr<VareEditor> se;
};

TEST_F(EditorEventsTest, KeyDownSeesVirtualCodesAndCanSwallowTheKey) {
    std::vector<uint16_t> downs, ups;
    std::vector<QString> presses;
    // key arrives by reference: a handler that sets it to 0 swallows the key, so the editor types
    // nothing.
    QObject::connect(se.get(), &VareEditor::KeyDown, [&](uint16_t& key, Qt::KeyboardModifiers) {
        downs.push_back(key);
        // Codes are upper-case virtual codes: typing q arrives as 'Q'.
        if (key == 'Q')
            key = 0; // handled by the window: the editor must not type it
    });
    QObject::connect(se.get(), &VareEditor::KeyUp,
                     [&](uint16_t key, Qt::KeyboardModifiers) { ups.push_back(key); });
    QObject::connect(se.get(), &VareEditor::KeyPress,
                     [&](const QString& ch) { presses.push_back(ch); });
    QTest::keyClicks(se.get(), "aqb");
    EXPECT_EQ(se->Text(), "ab");
    // KeyDown and KeyUp see all three keys, but KeyPress only the two the editor typed.
    EXPECT_EQ(downs, (std::vector<uint16_t>{'A', 'Q', 'B'}));
    EXPECT_EQ(ups, (std::vector<uint16_t>{'A', 'Q', 'B'}));
    EXPECT_EQ(presses, (std::vector<QString>{"a", "b"}));
}

TEST_F(EditorEventsTest, MouseEventsCarryPositionAndClickFollowsRelease) {
    std::vector<std::string> seen;
    int32_t iDownX = -1, iDownY = -1;
    QObject::connect(se.get(), &VareEditor::MouseDown,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, Qt::MouseButtons, int x, int y) {
                         seen.push_back("down");
                         iDownX = x;
                         iDownY = y;
                     });
    QObject::connect(se.get(), &VareEditor::MouseUp,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, Qt::MouseButtons, int, int) {
                         seen.push_back("up");
                     });
    QObject::connect(se.get(), &VareEditor::Click, [&] { seen.push_back("click"); });
    QObject::connect(se.get(), &VareEditor::DblClick, [&] { seen.push_back("dblclick"); });
    // Coordinates are in the viewport, so MouseDown gets exactly 150 and 20.
    QTest::mouseClick(se->viewport(), Qt::LeftButton, {}, QPoint(150, 20));
    // Click comes only after the release, as the last event.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(iDownX, 150);
    EXPECT_EQ(iDownY, 20);
    seen.clear();
    QTest::mouseDClick(se->viewport(), Qt::LeftButton, {}, QPoint(150, 20));
    // Only presence is checked: a double click also brings its own presses and releases.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "dblclick"), seen.end());
}

TEST_F(EditorEventsTest, PressInTheGutterReportsTheLine) {
    se->SetText("one\ntwo\nthree\n");
    // Margin 0 is 40 pixels wide, so x = 5 falls inside the gutter.
    se->setMarginWidth(0, 40);
    int32_t iLine = 0;
    QObject::connect(se.get(), &VareEditor::GutterClick,
                     [&](int32_t, int32_t, int32_t line) { iLine = line; });
    const int iLineHeight =
        static_cast<int>(se->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
    // One line height plus 2 pixels is inside the second line, which GutterClick reports as 2, so
    // lines count from 1.
    QTest::mouseClick(se->viewport(), Qt::LeftButton, {}, QPoint(5, iLineHeight + 2));
    EXPECT_EQ(iLine, 2);
    iLine = 0;
    // A press at x = 150 is outside the gutter and must not raise GutterClick.
    QTest::mouseClick(se->viewport(), Qt::LeftButton, {}, QPoint(150, 2));
    EXPECT_EQ(iLine, 0);
}

TEST_F(EditorEventsTest, FocusRaisesEnterAndExit) {
    std::vector<std::string> seen;
    QObject::connect(se.get(), &VareEditor::Enter, [&] { seen.push_back("enter"); });
    QObject::connect(se.get(), &VareEditor::Exit, [&] { seen.push_back("exit"); });
    // Focus events are sent directly, so the test does not depend on the window system granting
    // focus.
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(se.get(), &in);
    QApplication::sendEvent(se.get(), &out);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));
}

} // namespace
