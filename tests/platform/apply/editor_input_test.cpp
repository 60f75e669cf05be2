// The mouse and key switches of the settings, driven by real events on the editor and read
// back from the control: column selection with Alt, double click, right click, End, the
// hidden pointer, smart tabs, undo, the folded-code look and the hidden right margin.
#include "platform/apply/apply_settings.h"
#include "platform/apply/editor_gutter.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/highlighters.h"
#include "settings/editor_options.h"
#include "tests/platform/apply/control_reading.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using B = QsciScintillaBase;

class EditorInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.LoadDefaults();
        options.Gutter.Visible = false;
        ApplyEditorOptions(ed, options);
        // As in the main window, whose popup menu does not move the caret.
        ed.setContextMenuPolicy(Qt::CustomContextMenu);
        ed.resize(500, 300);
        ed.show();
        ed.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
        ed.setFocus();
    }

    void Apply() { ApplyEditorOptions(ed, options); }

    QWidget* Focus() {
        QWidget* w = QApplication::focusWidget();
        EXPECT_EQ(w, &ed);
        return w;
    }

    // The viewport point in the middle of the character at P_POS.
    QPoint At(long P_POS) {
        const long x = ed.SendScintilla(B::SCI_POINTXFROMPOSITION, 0UL, P_POS);
        const long y = ed.SendScintilla(B::SCI_POINTYFROMPOSITION, 0UL, P_POS);
        return {int(x) + 2, int(y + ed.SendScintilla(B::SCI_TEXTHEIGHT, 0UL) / 2)};
    }

    // A click in the folding column beside the first line.
    void ClickFoldColumnOfFirstLine() {
        long margin = 0;
        for (int m = 0; m < kMarginFolding; ++m) {
            margin += ed.SendScintilla(B::SCI_GETMARGINWIDTHN, static_cast<unsigned long>(m));
        }
        QTest::mouseClick(ed.viewport(), Qt::LeftButton, {}, QPoint(int(margin) + 4, At(0).y()));
    }

    long Caret() { return ed.SendScintilla(B::SCI_GETCURRENTPOS); }
    std::pair<long, long> Selection() {
        return {ed.SendScintilla(B::SCI_GETSELECTIONSTART),
                ed.SendScintilla(B::SCI_GETSELECTIONEND)};
    }

    // Mouse presses a double-click time apart, so none joins the one before.
    void Pause() { QTest::qWait(QApplication::doubleClickInterval() + 50); }

    TQXEditorOptions options;
    VareEditor ed;
};

TEST_F(EditorInputTest, AltDragMakesAColumnSelectionOnlyWhenSwitchedOn) {
    ed.SetText("alpha one\nbravo two\ncharlie three\n");
    for (const bool on : {true, false}) {
        options.Options.AltSetsColumnMode = on;
        Apply();
        Pause();
        ed.SendScintilla(B::SCI_GOTOPOS, 0UL);
        const long to = ed.SendScintilla(B::SCI_POSITIONFROMLINE, 2UL) + 4;
        QTest::mousePress(ed.viewport(), Qt::LeftButton, Qt::AltModifier, At(1));
        QTest::mouseMove(ed.viewport(), At(to));
        QTest::mouseRelease(ed.viewport(), Qt::LeftButton, Qt::AltModifier, At(to));
        EXPECT_EQ(ed.SendScintilla(B::SCI_SELECTIONISRECTANGLE) != 0, on) << on;
        EXPECT_EQ(ed.SelectionMode() == TSelectionMode::smColumn, on) << on;
        EXPECT_GT(Selection().second, Selection().first) << on;
    }
}

TEST_F(EditorInputTest, DoubleClickSelectsTheLineOrTheWord) {
    ed.SetText("one two\nthree four\nfive\n");
    const long four = 14;
    for (const bool on : {true, false}) {
        options.Options.DoubleClickSelectsLine = on;
        Apply();
        Pause();
        QTest::mouseClick(ed.viewport(), Qt::LeftButton, {}, At(four));
        QTest::mouseDClick(ed.viewport(), Qt::LeftButton, {}, At(four));
        const auto want = on ? std::pair<long, long>{8, 19} : std::pair<long, long>{14, 18};
        EXPECT_EQ(Selection(), want) << on;
    }
}

TEST_F(EditorInputTest, RightClickMovesTheCaretOnlyWhenSwitchedOn) {
    ed.SetText("one two three\nfour five\n");
    for (const bool on : {true, false}) {
        options.Options.RightMouseMovesCursor = on;
        Apply();
        Pause();
        ed.SendScintilla(B::SCI_GOTOPOS, 0UL);
        QTest::mouseClick(ed.viewport(), Qt::RightButton, {}, At(16));
        EXPECT_EQ(Caret(), on ? 16 : 0) << on;
    }
    // A right click inside the selection keeps it (for the popup menu's Copy).
    options.Options.RightMouseMovesCursor = true;
    Apply();
    ed.SendScintilla(B::SCI_SETSEL, 4UL, 13L);
    QTest::mouseClick(ed.viewport(), Qt::RightButton, {}, At(6));
    EXPECT_EQ(Selection(), (std::pair<long, long>{4, 13}));
}

TEST_F(EditorInputTest, EnhancedEndStopsAfterTheLastNonBlankFirst) {
    ed.SetText("  abc   \nx\n");
    for (const bool on : {true, false}) {
        options.Options2.EnhanceEndKey = on;
        Apply();
        ed.SendScintilla(B::SCI_GOTOPOS, 0UL);
        QTest::keyClick(Focus(), Qt::Key_End);
        EXPECT_EQ(Caret(), on ? 5 : 8) << on;
        QTest::keyClick(Focus(), Qt::Key_End);
        EXPECT_EQ(Caret(), 8) << on;
        QTest::keyClick(Focus(), Qt::Key_End);
        EXPECT_EQ(Caret(), on ? 5 : 8) << on;
    }
    // Shift+End selects to the same places.
    options.Options2.EnhanceEndKey = true;
    Apply();
    ed.SendScintilla(B::SCI_GOTOPOS, 1UL);
    QTest::keyClick(Focus(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (std::pair<long, long>{1, 5}));
}

TEST_F(EditorInputTest, TypingHidesThePointerUntilTheMouseMoves) {
    ed.SetText("text\n");
    for (const bool on : {true, false}) {
        options.Options2.AutoHideCursor = on;
        Apply();
        QTest::mouseMove(ed.viewport(), At(2));
        const Qt::CursorShape shown = ed.viewport()->cursor().shape();
        EXPECT_NE(shown, Qt::BlankCursor);
        QTest::keyClicks(Focus(), "ab");
        EXPECT_EQ(ed.viewport()->cursor().shape() == Qt::BlankCursor, on) << on;
        QTest::mouseMove(ed.viewport(), At(3));
        EXPECT_EQ(ed.viewport()->cursor().shape(), shown) << on;
    }
}

TEST_F(EditorInputTest, SmartTabLinesUpWithTheWordsAbove) {
    options.WantTabs = true;
    options.Options.TabsToSpaces = true;
    for (const bool on : {true, false}) {
        options.Options.SmartTabs = on;
        Apply();
        ed.SetText("int  value = 1;\n\n");
        ed.SendScintilla(B::SCI_GOTOPOS, 16UL);
        QTest::keyClick(Focus(), Qt::Key_Tab);
        EXPECT_EQ(ed.Line(1), on ? "     " : "        ") << on;
        QTest::keyClick(Focus(), Qt::Key_Tab);
        EXPECT_EQ(ed.Line(1), on ? "           " : "                ") << on;
    }
    // With tabs for indentation the gap fills with tabs, then blanks.
    options.Options.SmartTabs = true;
    options.Options.TabsToSpaces = false;
    options.TabWidth = 4;
    Apply();
    ed.SetText("first      second\n\n");
    ed.SendScintilla(B::SCI_GOTOPOS, 18UL);
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(ed.Line(1), "\t\t   ");
}

TEST_F(EditorInputTest, MaxUndoZeroKeepsNoUndoButStillTracksChanges) {
    options.MaxUndo = 0;
    Apply();
    ed.SetText("a\nb\n");
    ed.SendScintilla(B::SCI_GOTOPOS, 1UL);
    QTest::keyClicks(Focus(), "xy");
    EXPECT_EQ(ed.Line(0), "axy");
    EXPECT_FALSE(ed.CanUndo());
    EXPECT_TRUE(ed.Modified());
    QApplication::processEvents();
    EXPECT_TRUE(ed.markersAtLine(0) & (1u << kMarkerChangedUnsaved));

    options.MaxUndo = 1024;
    Apply();
    ed.SetText("a\n");
    QTest::keyClicks(Focus(), "z");
    EXPECT_TRUE(ed.CanUndo());
}

TEST_F(EditorInputTest, FoldedLinesShowTheFoldedCodeLook) {
    options.Gutter.Visible = true;
    options.FoldedCodeColor.Foreground = 0x0000FF;
    options.FoldedCodeColor.FrameColor = 0x0000FF;
    InstallHighlighter(ed, "CPP");
    Apply();
    EXPECT_EQ(StyleFore(ed, B::STYLE_FOLDDISPLAYTEXT), QColor(255, 0, 0));
    EXPECT_EQ(StyleBack(ed, B::STYLE_FOLDDISPLAYTEXT), QColor(255, 255, 255));
    ed.SetText("int f() {\n    return 1;\n}\n");
    ed.SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
    ClickFoldColumnOfFirstLine();
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETFOLDEXPANDED, 0UL), 0);
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETLINEVISIBLE, 1UL), 0);
    QApplication::processEvents();
    // The text after the folded line, in its colour, right of the line's own text.
    const QImage shot = ed.viewport()->grab().toImage();
    const int lineEnd = At(9).x();
    const int lineHeight = int(ed.SendScintilla(B::SCI_TEXTHEIGHT, 0UL));
    int red = 0;
    for (int y = 0; y < lineHeight; ++y) {
        for (int x = lineEnd; x < shot.width(); ++x) {
            red += shot.pixelColor(x, y) == QColor(255, 0, 0);
        }
    }
    EXPECT_GT(red, 10);
}

// Styling tells the editor's listeners nothing per line about fold levels; a folded block whose
// first line stops starting one is still unfolded, so that no line stays hidden for good.
TEST_F(EditorInputTest, AFoldedBlockThatLosesItsFoldPointIsUnfolded) {
    options.Gutter.Visible = true;
    InstallHighlighter(ed, "CPP");
    Apply();
    int iFoldReports = 0;
    QObject::connect(&ed, &QsciScintillaBase::SCN_MODIFIED,
                     [&](int, int P_ITYPE, const char*, int) {
                         iFoldReports += (P_ITYPE & B::SC_MOD_CHANGEFOLD) != 0;
                     });
    ed.SetText("int f() {\n    return 1;\n}\nint g;\n");
    ed.SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
    EXPECT_EQ(iFoldReports, 0);
    ClickFoldColumnOfFirstLine();
    ASSERT_EQ(ed.SendScintilla(B::SCI_GETLINEVISIBLE, 1UL), 0);
    // The brace goes: line 1 is no longer inside a block.
    ed.ReplaceRange(9, 10, "");
    ed.SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
    EXPECT_EQ(ed.Line(0), "int f() ");
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETLINEVISIBLE, 1UL), 1);
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETLINEVISIBLE, 2UL), 1);
}

} // namespace
