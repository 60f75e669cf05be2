// The editor font given by size or height, and the look of matched brackets, read back from
// the control.
#include "platform/apply/apply_settings.h"
#include "platform/apply/colors.h"
#include "platform/apply/editor_behaviour.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/highlighters.h"
#include "settings/editor_options.h"
#include "tests/platform/apply/control_reading.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using B = QsciScintillaBase;

class FontAndBracketsTest : public ::testing::Test {
protected:
    void SetUp() override { options.LoadDefaults(); }
    TQXEditorOptions options;
};

struct TFontCase {
    int32_t iSize;
    int32_t iHeight;
    // Pixels of the screen that the character height (em) should have.
    double dEmPixels;
};

TEST_F(FontAndBracketsTest, HeightAloneGivesTheSizeAndTheSizeWins) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    const TFontCase cases[] = {
        {0, -40, 40.0},
        {12, -40, 12 * dpi / 72.0},
        {0, -13, 13.0},
    };
    for (const TFontCase& c : cases) {
        options.Font.Size = c.iSize;
        options.Font.Height = c.iHeight;
        VareEditor ed;
        InstallHighlighter(ed, "CPP");
        ApplyEditorOptions(ed, options);
        const double points = c.dEmPixels * 72.0 / dpi;
        for (int s : {0, 5, int(B::STYLE_DEFAULT), int(B::STYLE_LINENUMBER)}) {
            const long hundredths = ed.SendScintilla(B::SCI_STYLEGETSIZEFRACTIONAL, s);
            EXPECT_NEAR(hundredths / 100.0, points, 0.05)
                << c.iSize << " " << c.iHeight << " " << s;
        }
        // The lines are as tall as the font: at least the character height.
        EXPECT_GE(ed.SendScintilla(B::SCI_TEXTHEIGHT, 0UL), long(c.dEmPixels));
    }
}

TEST_F(FontAndBracketsTest, PositiveHeightIsTheCellHeight) {
    options.Font.Size = 0;
    options.Font.Height = 30;
    VareEditor ed;
    ApplyEditorOptions(ed, options);
    EXPECT_NEAR(double(ed.SendScintilla(B::SCI_TEXTHEIGHT, 0UL)), 30.0, 2.0);
}

// The matched-bracket colours of an editor control nobody configured.
std::pair<QColor, QColor> FreshBraceColours() {
    QsciScintilla fresh;
    return {StyleFore(fresh, B::STYLE_BRACELIGHT), StyleBack(fresh, B::STYLE_BRACELIGHT)};
}

TEST_F(FontAndBracketsTest, BracketColoursAreRemovableAndNoColourIsTheDefault) {
    VareEditor ed;
    InstallHighlighter(ed, "CPP");
    ApplyEditorOptions(ed, options);
    const auto fresh = FreshBraceColours();
    EXPECT_EQ(StyleFore(ed, B::STYLE_BRACELIGHT), fresh.first);
    EXPECT_EQ(StyleBack(ed, B::STYLE_BRACELIGHT), fresh.second);
    EXPECT_TRUE(StyleBold(ed, B::STYLE_BRACELIGHT));

    options.BracketMatchColor.Foreground = 0x0000FF;
    options.BracketMatchColor.Background = 0x00FF00;
    options.BracketMatchColor.Style.Bold = false;
    ApplyEditorOptions(ed, options);
    EXPECT_EQ(StyleFore(ed, B::STYLE_BRACELIGHT), QColor(255, 0, 0));
    EXPECT_EQ(StyleBack(ed, B::STYLE_BRACELIGHT), QColor(0, 255, 0));
    EXPECT_FALSE(StyleBold(ed, B::STYLE_BRACELIGHT));

    options.BracketMatchColor.Foreground = clNoColor;
    options.BracketMatchColor.Background = clNoColor;
    ApplyEditorOptions(ed, options);
    EXPECT_EQ(StyleFore(ed, B::STYLE_BRACELIGHT), fresh.first);
    EXPECT_EQ(StyleBack(ed, B::STYLE_BRACELIGHT), fresh.second);

    // The plain-text editor gets its highlighter only with the language settings, after the
    // editor settings: the bracket look survives that.
    options.BracketMatchColor.Foreground = 0x0000FF;
    VareEditor plain;
    ApplyEditorOptions(plain, options);
    ASSERT_TRUE(options.LangXDL.FoundItem_saName("TEXT"));
    ApplyLanguageOptions(plain, *TQXEditorOptions::LangOptionsOf(options.LangXDL.lpItem));
    EXPECT_EQ(StyleFore(plain, B::STYLE_BRACELIGHT), QColor(255, 0, 0));
    EXPECT_EQ(StyleFore(plain, B::STYLE_FOLDDISPLAYTEXT),
              ColorToQColor(options.FoldedCodeColor.Foreground));
    options.BracketMatchColor.Foreground = clNoColor;

    // On a dark editor the default bracket keeps the editor's background.
    options.Color = 0x202020;
    ApplyEditorOptions(ed, options);
    EXPECT_EQ(StyleBack(ed, B::STYLE_BRACELIGHT), QColor(0x20, 0x20, 0x20));
}

int CountColour(const QImage& P_IMG, const QColor& P_C) {
    int n = 0;
    for (int y = 0; y < P_IMG.height(); ++y) {
        for (int x = 0; x < P_IMG.width(); ++x) {
            n += P_IMG.pixelColor(x, y).rgb() == P_C.rgb();
        }
    }
    return n;
}

TEST_F(FontAndBracketsTest, AFrameIsDrawnBesideTheBracketColours) {
    options.BracketMatchColor.Foreground = 0x0000FF;
    options.BracketMatchColor.Background = 0x00FF00;
    options.BracketMatchColor.FrameColor = 0xFF0000;
    options.Gutter.Visible = false;
    VareEditor ed;
    ApplyEditorOptions(ed, options);
    ed.resize(300, 100);
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed));
    ed.SetText("x = (a + b);\n");
    ed.SendScintilla(B::SCI_GOTOPOS, 4UL);
    QApplication::processEvents();
    const QImage shot = ed.viewport()->grab().toImage();
    // Both brackets: their background and text colours, and the frame around them.
    EXPECT_GT(CountColour(shot, QColor(0, 255, 0)), 20);
    EXPECT_GT(CountColour(shot, QColor(255, 0, 0)), 5);
    EXPECT_GT(CountColour(shot, QColor(0, 0, 255)), 10);
    EXPECT_TRUE(StyleBold(ed, B::STYLE_BRACELIGHT));
    EXPECT_NE(ed.SendScintilla(B::SCI_INDICATORVALUEAT, kBraceFrameIndicator, 4L), 0);
    EXPECT_NE(ed.SendScintilla(B::SCI_INDICATORVALUEAT, kBraceFrameIndicator, 10L), 0);
    // The frame follows the caret away from the brackets.
    ed.SendScintilla(B::SCI_GOTOPOS, 0UL);
    QApplication::processEvents();
    EXPECT_EQ(ed.SendScintilla(B::SCI_INDICATORVALUEAT, kBraceFrameIndicator, 4L), 0);
}

} // namespace
