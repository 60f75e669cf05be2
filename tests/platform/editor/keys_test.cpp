/*
 * Checks that VirtualKeyFromQt turns a Qt key code, together with whether the key came from the
 * keypad, into its Windows virtual-key code, with one parameterized case per key. Shifted
 * punctuation takes the code of its unshifted key: Question and Slash both give 191, Exclam gives
 * 49 like 1, ParenRight gives 48 like 0, and AsciiTilde gives 192 like QuoteLeft. The keypad flag
 * changes digits and operators, so Key_0 gives 48 plain but 96 on the keypad, and an unknown key
 * gives 0.
 */
#include "platform/editor/keys.h"

#include <Qt>
#include <gtest/gtest.h>
#include <string>

namespace {

// One row of the table: the Qt key, whether it was pressed on the keypad, and the code it must map
// to.
struct KeyCase {
    int iQt;
    bool bKeypad;
    uint16_t u2VK;
};

class VirtualKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTest, MapsToTheWindowsCode) {
    const KeyCase& c = GetParam();
    // The streamed Qt key number names the failing row, since several rows expect the same code.
    EXPECT_EQ(VirtualKeyFromQt(c.iQt, c.bKeypad), c.u2VK) << "Qt key " << c.iQt;
}

// Return and keypad Enter are different Qt keys but both must give 13.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(KeyCase{Qt::Key_A, false, 65}, KeyCase{Qt::Key_Z, false, 90},
                      KeyCase{Qt::Key_0, false, 48}, KeyCase{Qt::Key_9, false, 57},
                      KeyCase{Qt::Key_Escape, false, 27}, KeyCase{Qt::Key_Return, false, 13},
                      KeyCase{Qt::Key_Enter, true, 13}, KeyCase{Qt::Key_Backspace, false, 8},
                      KeyCase{Qt::Key_Left, false, 37}, KeyCase{Qt::Key_Up, false, 38},
                      KeyCase{Qt::Key_Right, false, 39}, KeyCase{Qt::Key_Down, false, 40},
                      KeyCase{Qt::Key_PageUp, false, 33}, KeyCase{Qt::Key_PageDown, false, 34},
                      KeyCase{Qt::Key_End, false, 35}, KeyCase{Qt::Key_Home, false, 36},
                      KeyCase{Qt::Key_Insert, false, 45}, KeyCase{Qt::Key_Delete, false, 46},
                      KeyCase{Qt::Key_Print, false, 44}, KeyCase{Qt::Key_ScrollLock, false, 145},
                      KeyCase{Qt::Key_Pause, false, 19}, KeyCase{Qt::Key_F1, false, 112},
                      KeyCase{Qt::Key_F3, false, 114}, KeyCase{Qt::Key_F9, false, 120},
                      KeyCase{Qt::Key_Space, false, 32}, KeyCase{Qt::Key_Slash, false, 191},
                      KeyCase{Qt::Key_Question, false, 191}, KeyCase{Qt::Key_Minus, false, 189},
                      KeyCase{Qt::Key_Equal, false, 187}, KeyCase{Qt::Key_Backslash, false, 220},
                      KeyCase{Qt::Key_BracketRight, false, 221},
                      KeyCase{Qt::Key_BracketLeft, false, 219},
                      KeyCase{Qt::Key_Semicolon, false, 186},
                      KeyCase{Qt::Key_Apostrophe, false, 222}, KeyCase{Qt::Key_Comma, false, 188},
                      KeyCase{Qt::Key_Period, false, 190}, KeyCase{Qt::Key_QuoteLeft, false, 192},
                      KeyCase{Qt::Key_AsciiTilde, false, 192}, KeyCase{Qt::Key_Exclam, false, 49},
                      KeyCase{Qt::Key_ParenRight, false, 48}, KeyCase{Qt::Key_0, true, 96},
                      KeyCase{Qt::Key_9, true, 105}, KeyCase{Qt::Key_Asterisk, true, 106},
                      KeyCase{Qt::Key_Slash, true, 111}, KeyCase{Qt::Key_Shift, false, 16},
                      KeyCase{Qt::Key_Control, false, 17}, KeyCase{Qt::Key_unknown, false, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
        // The "Keypad" suffix keeps test names unique where one Qt key appears both plain and on
        // the keypad, as Key_0, Key_9 and Key_Slash do.
        return "Qt" + std::to_string(info.param.iQt) + (info.param.bKeypad ? "Keypad" : "");
    });

} // namespace
