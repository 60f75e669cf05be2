// The status labels, the window's keys and column data entry, driven by key and mouse events on
// the focused widget of the real window and read back from its editor and labels.
#include "app/window/frmeditor.h"
#include "features/column/column_mode.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"
#include "tests/support/app/window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using B = QsciScintillaBase;

class EditingWindow : public WindowTest {
public:
    void SetUp() override { ShowActive(frm); }

    QString Label(const char* P_NAME) {
        QLabel* l = frm.findChild<QLabel*>(P_NAME);
        EXPECT_NE(l, nullptr) << P_NAME;
        return l ? l->text() : QString();
    }

    // The viewport point in the middle of the character at the 0-based position P_POS.
    QPoint At(long P_POS) {
        VareEditor& se = *frm.SE;
        const long x = se.SendScintilla(B::SCI_POINTXFROMPOSITION, 0UL, P_POS);
        const long y = se.SendScintilla(B::SCI_POINTYFROMPOSITION, 0UL, P_POS);
        return {int(x) + 1, int(y + se.SendScintilla(B::SCI_TEXTHEIGHT, 0UL) / 2)};
    }

    QWidget* Viewport() {
        EXPECT_TRUE(EditorHasFocus());
        return frm.SE->viewport();
    }

    void Click(long P_POS) {
        // Far enough from the last press that no double click is made of it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(P_POS));
    }

    // A column dragged with Alt held from P_FROM to P_TO; the next key turns column mode on.
    void ColumnByMouse(long P_FROM, long P_TO) {
        EditorOptions->Options.AltSetsColumnMode = true;
        frm.ApplyOptions();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::AltModifier, At(P_FROM));
        QTest::mouseMove(Viewport(), At(P_TO));
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::AltModifier, At(P_TO));
        ASSERT_EQ(frm.SE->SelectionMode(), TSelectionMode::smColumn);
        PressKey(frm, Qt::Key_Shift, Qt::ShiftModifier);
    }

    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < frm.SE->LineCount(); ++i) {
            lines.push_back(frm.SE->Line(i));
        }
        return lines;
    }
};

TEST_F(EditingWindow, TypingIntoAColumnEditsEveryLineOneUndoStepPerCharacter) {
    frm.SE->SetText("ab\ncd\nef");
    ColumnByMouse(1, 7);
    EXPECT_EQ(Label("lblcolumnmodevalue"), "true");
    ASSERT_EQ(script.PlainMessages.size(), 1u);
    EXPECT_EQ(script.PlainMessages[0], gsaColumnModeExplanation);
    EXPECT_TRUE(EditorOptions->bColumnModeMsgRead);

    TypeText(frm, "x");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"axb", "cxd", "exf"}));
    EXPECT_EQ(frm.SE->CaretXY().x, 3);
    EXPECT_EQ(frm.SE->CaretXY().y, 1);
    // What the key types on the user's layout goes in.
    QTest::keyClick(QApplication::focusWidget(), '!', Qt::ShiftModifier);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ax!b", "cx!d", "ex!f"}));
    EXPECT_EQ(Label("lblcolmodestartxyvalue"), "4,1");
    EXPECT_EQ(Label("lblcolmodeendxyvalue"), "4,3");
    PressKey(frm, Qt::Key_F2);
    PressKey(frm, Qt::Key_Backspace);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"axb", "cxd", "exf"}));
    EXPECT_EQ(Label("lblKeyValue"), "8");

    // Each column character is one undo step (Ctrl leaves column mode).
    PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Label("lblcolumnmodevalue"), "false");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ax!b", "cx!d", "ex!f"}));
    PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
    PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "cd", "ef"}));
}

TEST_F(EditingWindow, ShortAndLongLinesTakeTheCharacterInTheColumn) {
    const std::string long_line(100000, 'L');
    frm.SE->SetText("abcd\n\n" + long_line + "\nabcd");
    ColumnByMouse(3, 6 + long(long_line.size()) + 1 + 3);
    TypeText(frm, "Q");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"abcQd", "   Q", "LLLQ" + long_line.substr(3), "abcQd"}));
}

TEST_F(EditingWindow, NavigationKeysAndAPlainClickLeaveColumnMode) {
    struct Leave {
        const char* name;
        void (*act)(EditingWindow&);
    };
    const Leave cases[] = {
        {"Esc", [](EditingWindow& t) { PressKey(t.frm, Qt::Key_Escape); }},
        {"Down", [](EditingWindow& t) { PressKey(t.frm, Qt::Key_Down); }},
        {"click", [](EditingWindow& t) { t.Click(0); }},
    };
    frm.SE->SetText("ab\ncd\nef");
    for (const Leave& c : cases) {
        ColumnByMouse(1, 7);
        ASSERT_EQ(Label("lblcolumnmodevalue"), "true") << c.name;
        c.act(*this);
        EXPECT_FALSE(frm.ColumnMode.bColumnMode) << c.name;
        EXPECT_EQ(frm.ColumnMode.iColStartX, 0) << c.name;
        EXPECT_EQ(Label("lblcolumnmodevalue"), "false") << c.name;
    }
    // The explanation came once.
    EXPECT_EQ(script.PlainMessages.size(), 1u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "cd", "ef"}));
}

struct KeyCase {
    int key;
    Qt::KeyboardModifiers mods;
    const char* keyLabel;
    const char* shiftLabel;
};

class KeyLabels : public EditingWindow, public ::testing::WithParamInterface<KeyCase> {};

// Read while the keys are held: letting go of them is a key event of its own.
TEST_P(KeyLabels, ShowTheVirtualKeyAndTheShiftState) {
    ASSERT_TRUE(EditorHasFocus());
    QWidget* focus = frm.SE;
    QTest::keyPress(focus, Qt::Key(GetParam().key), GetParam().mods);
    EXPECT_EQ(Label("lblKeyValue"), GetParam().keyLabel);
    EXPECT_EQ(Label("lblShiftStateValue"), GetParam().shiftLabel);
    QTest::keyRelease(focus, Qt::Key(GetParam().key), GetParam().mods);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyLabels,
                         ::testing::Values(KeyCase{Qt::Key_A, {}, "65", ""},
                                           KeyCase{Qt::Key_F3, {}, "114", ""},
                                           KeyCase{Qt::Key_A,
                                                   Qt::ShiftModifier | Qt::ControlModifier, "65",
                                                   "SHIFT CTRL "},
                                           KeyCase{Qt::Key_Left, Qt::AltModifier, "37", "ALT "},
                                           KeyCase{Qt::Key_F, Qt::ControlModifier, "70", "CTRL "}));

TEST_F(EditingWindow, TypedCharacterEndsInTheKeyPressLabel) {
    TypeText(frm, "a");
    EXPECT_EQ(Label("lblKeyPressValue"), "a");
    EXPECT_EQ(Label("lblSelStartValue"), "2");
}

TEST_F(EditingWindow, TheWindowsKeysAreNotTheEditorsToo) {
    // The editor control's own meanings of these keys (cut line, lower case, ...) are gone:
    // the keys are the window's commands, so only the window's case commands change the text.
    const std::pair<int, const char*> cases[] = {{Qt::Key_L, "hello\nworld"},
                                                 {Qt::Key_U, "HELLO\nWORLD"}};
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        for (const auto& [key, saExpected] : cases) {
            frm.SE->SetText("Hello\nWorld");
            frm.SE->selectAll();
            PressKey(frm, key, mods);
            EXPECT_EQ(frm.SE->Text(), saExpected) << key;
        }
    }
}

TEST_F(EditingWindow, RedoRunsFromItsKeyWhateverElseIsHeld) {
    TypeText(frm, "abc");
    frm.SE->undo();
    ASSERT_EQ(frm.SE->Text(), "");
    PressKey(frm, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(frm.SE->Text(), "abc");
}

TEST_F(EditingWindow, LabelsFollowAMouseSelection) {
    frm.SE->SetText("one two\nthree");
    Click(0);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(4));
    QTest::mouseMove(Viewport(), At(11));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(11));
    EXPECT_EQ(Label("lblSelStartValue"), "5");
    EXPECT_EQ(Label("lblSelEndValue"), "12");
    EXPECT_EQ(Label("lblsellenvalue"), "7");
    EXPECT_EQ(Label("lblselavailvalue"), "true");
    EXPECT_EQ(Label("lblselectionmodevalue"), "normal");
    const QPoint pt = At(11);
    EXPECT_EQ(Label("lblMouseValue"), QString("%1,%2").arg(pt.x()).arg(pt.y()));
    // The selection enables the commands that need one; none leaves them off.
    EXPECT_TRUE(frm.mnuVare_Cut->isEnabled());
    EXPECT_TRUE(frm.tbCopy->isEnabled());
    Click(2);
    EXPECT_EQ(Label("lblselavailvalue"), "false");
    EXPECT_EQ(Label("lblsellenvalue"), "0");
    EXPECT_FALSE(frm.mnuVare_Cut->isEnabled());
    EXPECT_FALSE(frm.tbCopy->isEnabled());
    EXPECT_TRUE(frm.mnuVare_SelectAll->isEnabled());
}

} // namespace
