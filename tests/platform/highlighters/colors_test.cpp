/*
 * Checks conversion between the settings' integer colors and QColor. The integer keeps red in its
 * low byte and blue in its third. clNoColor and values with higher bits set come out invalid,
 * while system-color constants resolve through the application's active palette.
 */
#include "platform/apply/colors.h"
#include "settings/attri.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

TEST(Colors, RgbIsBlueGreenRed) {
    EXPECT_EQ(ColorToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorToQColor(0xFF0000), QColor(0, 0, 255));
    // 59900 is 0xE9FC, so red is 0xFC, green 0xE9 and blue 0.
    EXPECT_EQ(ColorToQColor(59900), QColor(0xFC, 0xE9, 0x00));
    EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(Colors, NoColorAndOtherSpecialValuesAreInvalid) {
    EXPECT_FALSE(ColorToQColor(clNoColor).isValid());
    EXPECT_FALSE(ColorToQColor(0x20000000).isValid());
    EXPECT_FALSE(ColorToQColor(static_cast<int32_t>(0x800000FF)).isValid());
}

TEST(Colors, SystemColorsComeFromThePalette) {
    const QPalette p = QGuiApplication::palette();
    EXPECT_EQ(ColorToQColor(clHighlight), p.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(ColorToQColor(clHighlightText), p.color(QPalette::Active, QPalette::HighlightedText));
    EXPECT_EQ(ColorToQColor(clBtnFace), p.color(QPalette::Active, QPalette::Button));
    // Only the special system constants count as system colors; plain white does not.
    EXPECT_TRUE(bIsSystemColor(clBtnFace));
    EXPECT_FALSE(bIsSystemColor(0xFFFFFF));
}

} // namespace
