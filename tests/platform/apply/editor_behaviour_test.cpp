// Trailing blanks trimmed from edited lines, the change bar, and the caret kept in view.
#include "platform/apply/apply_settings.h"
#include "platform/apply/editor_gutter.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using B = QsciScintillaBase;

class EditorBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.LoadDefaults();
        ApplyEditorOptions(ed, options);
        ed.resize(400, 300);
        ed.show();
    }

    // Lets the editor paint (which reports caret moves) and run what it queued.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            ed.viewport()->repaint();
            QApplication::processEvents();
        }
    }

    void GoToLineEnd(int P_ILINE) {
        ed.SendScintilla(B::SCI_GOTOPOS, ed.SendScintilla(B::SCI_GETLINEENDPOSITION, P_ILINE));
        Settle();
    }

    // Typing, as the keyboard does it: an edit at the caret.
    void Type(const char* P_SA) {
        ed.SendScintilla(B::SCI_REPLACESEL, 0UL, P_SA);
        Settle();
    }

    TQXEditorOptions options;
    VareEditor ed;
};

TEST_F(EditorBehaviourTest, EditedLineIsTrimmedWhenTheCaretLeavesIt) {
    ed.SetText("a\nb\n");
    GoToLineEnd(0);
    Type("x   ");
    EXPECT_EQ(ed.Line(0), "ax   ") << "not while the caret is on it";
    GoToLineEnd(1);
    EXPECT_EQ(ed.Line(0), "ax");
    EXPECT_EQ(ed.Line(1), "b");
}

TEST_F(EditorBehaviourTest, EnterTrimsTheLineLeft) {
    ed.SetText("a\n");
    GoToLineEnd(0);
    Type("b  ");
    Type("\n");
    EXPECT_EQ(ed.Text(), "ab\n\n");
}

TEST_F(EditorBehaviourTest, UntouchedLinesKeepTheirBlanks) {
    ed.SetText("a   \nb  \nc\n");
    GoToLineEnd(2);
    Type("d");
    GoToLineEnd(0);
    GoToLineEnd(1);
    EXPECT_EQ(ed.Text(), "a   \nb  \ncd\n");
}

TEST_F(EditorBehaviourTest, NoTrimmingWhenSwitchedOff) {
    options.Options.TrimTrailingSpaces = false;
    ApplyEditorOptions(ed, options);
    ed.SetText("a\nb\n");
    GoToLineEnd(0);
    Type("  ");
    GoToLineEnd(1);
    EXPECT_EQ(ed.Line(0), "a  ");
}

// Undoing every step gives back the text as it was before the edit, blanks and all, however the
// caret moves afterwards; redoing every step gives back the edited and trimmed text.
struct TUndoTrimCase {
    const char* szName;
    std::string saText;
    int64_t i8Caret; // where the caret is before the edit
    std::function<void(VareEditor&)> edit;
};

void PrintTo(const TUndoTrimCase& P_CASE, std::ostream* P_OS) {
    *P_OS << P_CASE.szName;
}

class UndoTrimTest : public EditorBehaviourTest,
                     public ::testing::WithParamInterface<TUndoTrimCase> {
protected:
    void SetUp() override {
        EditorBehaviourTest::SetUp();
        ed.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
        ed.setFocus();
        QApplication::processEvents();
    }
    // Keys go where the user's keys go.
    void Key(Qt::Key P_KEY, Qt::KeyboardModifiers P_MODS = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, &ed);
        QTest::keyClick(focus, P_KEY, P_MODS);
        Settle();
    }
    void WalkTheLines() {
        Key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < ed.lines(); ++i) {
            Key(Qt::Key_Down);
        }
    }
};

TEST_P(UndoTrimTest, UndoingEveryStepGivesBackTheTextBeforeTheEdit) {
    const TUndoTrimCase& c = GetParam();
    ed.SetText(c.saText);
    ed.SelStart(c.i8Caret + 1);
    Settle();
    c.edit(ed);
    WalkTheLines();
    const std::string saEdited = ed.Text();
    ASSERT_NE(saEdited, c.saText);
    for (int i = 0; i < 20 && ed.CanUndo(); ++i) {
        Key(Qt::Key_Z, Qt::ControlModifier);
    }
    WalkTheLines();
    EXPECT_EQ(ed.Text(), c.saText);
    for (int i = 0; i < 20 && ed.CanRedo(); ++i) {
        Key(Qt::Key_Y, Qt::ControlModifier);
    }
    WalkTheLines();
    EXPECT_EQ(ed.Text(), saEdited);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoTrimTest,
    ::testing::Values(
        // Replace All changes many lines in one step and leaves blanks at the ends of some.
        TUndoTrimCase{"ReplacedOverSeveralLines", "foo a foo\r\nfoo b foo\r\nend\r\n", 0,
                      [](VareEditor& P_ED) {
                          P_ED.BeginUndoBlock();
                          P_ED.ReplaceRange(1, 21, " a \r\n b ");
                          P_ED.EndUndoBlock();
                      }},
        TUndoTrimCase{"TypedBlanks", "ab\nend\n", 2,
                      [](VareEditor&) {
                          QWidget* focus = QApplication::focusWidget();
                          QTest::keyClicks(focus, "x  ");
                      }},
        // The editor undoes an inserted file itself; the blanks before it end the line again.
        TUndoTrimCase{"InsertedPieces", "one  \nend\n", 5,
                      [](VareEditor& P_ED) {
                          const std::string saPiece = "x\ny";
                          bool bGiven = false;
                          ASSERT_EQ(P_ED.InsertPieces(
                                        [&](std::string_view& P_PIECE) {
                                            P_PIECE = bGiven ? std::string_view()
                                                             : std::string_view(saPiece);
                                            bGiven = true;
                                            return 0;
                                        },
                                        3),
                                    0);
                      }}),
    [](const auto& P_INFO) { return std::string(P_INFO.param.szName); });

TEST_F(EditorBehaviourTest, ChangeBarMarksEditsAndTurnsGreenOnSave) {
    ed.SetText("one\ntwo\nthree\n");
    const unsigned unsaved = 1u << kMarkerChangedUnsaved;
    const unsigned saved = 1u << kMarkerChangedSaved;
    EXPECT_EQ(ed.markerFindNext(0, unsaved | saved), -1) << "a load changes nothing";
    GoToLineEnd(1);
    Type("!\nnew");
    EXPECT_EQ(ed.markersAtLine(0) & (unsaved | saved), 0u);
    EXPECT_TRUE(ed.markersAtLine(1) & unsaved);
    EXPECT_TRUE(ed.markersAtLine(2) & unsaved);
    EXPECT_EQ(ed.markersAtLine(3) & unsaved, 0u);
    ed.Modified(false);
    EXPECT_TRUE(ed.markersAtLine(1) & saved);
    EXPECT_FALSE(ed.markersAtLine(1) & unsaved);
    ed.SetText("x\n");
    EXPECT_EQ(ed.markerFindNext(0, unsaved | saved), -1);
}

// Insert File reads a file into the document piece by piece and tells of the insertion once
// it is in: the change bar and the trimming must know every line it added, and count them once,
// so that no line after the insertion is taken for an edited one.
TEST_F(EditorBehaviourTest, TextReadInPiecesIsMarkedAndTrimmedLineByLine) {
    ed.SetText("one\ntwo  \n");
    GoToLineEnd(0);
    const std::vector<std::string> pieces{"x  \ny", "\nz  "};
    size_t next = 0;
    ASSERT_EQ(ed.InsertPieces(
                  [&](std::string_view& P_PIECE) {
                      P_PIECE = next < pieces.size() ? std::string_view(pieces[next++]) : "";
                      return 0;
                  },
                  9),
              0);
    Settle();
    ASSERT_EQ(ed.Text(), "onex\ny\nz  \ntwo  \n") << "the line left behind is trimmed";
    const unsigned unsaved = 1u << kMarkerChangedUnsaved;
    for (int iLine : {0, 1, 2}) {
        EXPECT_TRUE(ed.markersAtLine(iLine) & unsaved) << "line " << iLine;
    }
    EXPECT_EQ(ed.markersAtLine(3) & unsaved, 0u);
    GoToLineEnd(3);
    EXPECT_EQ(ed.Line(2), "z") << "the caret's line after the insertion is trimmed once left";
    GoToLineEnd(0);
    EXPECT_EQ(ed.Line(3), "two  ") << "a line the insertion only moved is no edited line";
}

// The change bar marks the lines of a long insertion over several turns of the event loop. Keys
// typed, a save or a move to another editor before it is done must leave every line marked where
// it is then, not where it was.
TEST_F(EditorBehaviourTest, LongInsertionsAreMarkedWhereTheirLinesAreWhenTheTextChangesAgain) {
    constexpr long kLines = 100000;
    std::string saInserted;
    for (long i = 0; i < kLines; ++i) {
        saInserted += "l\n";
    }
    const unsigned unsaved = 1u << kMarkerChangedUnsaved;
    const unsigned saved = 1u << kMarkerChangedSaved;
    // Lines 1 to kLines + 1 are to be marked; one turn marks only some of them.
    const auto Insert = [&] {
        ed.SetText("top\nend\n");
        ed.SendScintilla(B::SCI_GOTOLINE, 1UL);
        ed.SendScintilla(B::SCI_REPLACESEL, 0UL, saInserted.c_str());
        QApplication::processEvents();
    };
    // Lets the bar go on until line P_ILINE is marked (a bounded number of turns).
    const auto CatchUp = [&](long P_ILINE) {
        for (int i = 0; i < 1000 && (ed.markersAtLine(static_cast<int>(P_ILINE)) & unsaved) == 0;
             ++i) {
            QApplication::processEvents();
        }
        Settle();
    };
    const auto ExpectMarked = [&](VareEditor& P_ED, long P_IFIRST, long P_ILAST, unsigned P_MARK) {
        EXPECT_EQ(P_ED.markerFindNext(0, P_MARK), P_IFIRST);
        EXPECT_EQ(P_ED.markerFindPrevious(P_ILAST + 5, P_MARK), P_ILAST);
        for (long i = P_IFIRST; i <= P_ILAST; i += 997) {
            EXPECT_TRUE(P_ED.markersAtLine(static_cast<int>(i)) & P_MARK) << "line " << i;
        }
    };
    ed.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    ed.setFocus();

    // A new line after the first moves them all down by one.
    Insert();
    ed.SendScintilla(B::SCI_GOTOPOS, 3UL);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    CatchUp(kLines + 2);
    ASSERT_EQ(ed.Line(kLines + 2), "end");
    ExpectMarked(ed, 0, kLines + 2, unsaved);

    // Two lines deleted at the top move them up by two.
    Insert();
    ed.SendScintilla(B::SCI_GOTOPOS, 0UL);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    CatchUp(kLines - 1);
    ASSERT_EQ(ed.Line(kLines - 1), "end");
    ExpectMarked(ed, 0, kLines - 1, unsaved);

    // Saved before the bar caught up: every line changed turns saved, then the two lines the
    // key changed are the only unsaved ones.
    Insert();
    ed.Modified(false);
    ed.SendScintilla(B::SCI_GOTOPOS, 3UL);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(ed.markerFindNext(0, unsaved), 0);
    EXPECT_EQ(ed.markerFindNext(2, unsaved), -1);
    ExpectMarked(ed, 2, kLines + 2, saved);

    // Moved to another editor (as a change of language does) before the bar caught up.
    Insert();
    VareEditor other;
    ApplyEditorOptions(other, options);
    other.TakeDocument(ed);
    Settle();
    ExpectMarked(other, 1, kLines + 1, unsaved);
}

// Many edits in one go (as Replace All makes) while the bar still has a long insertion to mark:
// each edit's lines and the insertion's are marked where they end up, and no others.
TEST_F(EditorBehaviourTest, ManyEditsInOneGoWhileTheBarCatchesUpAreMarkedWhereTheyEnd) {
    constexpr long kLines = 50000;
    std::string saText = "top\n";
    for (int i = 0; i < 40; ++i) {
        saText += "u\n";
    }
    ed.SetText(saText + "end\n");
    // Which lines should be marked, line by line, following the same edits.
    std::vector<bool> want(43, false);
    ed.SendScintilla(B::SCI_GOTOLINE, 41UL);
    std::string saInserted;
    for (long i = 0; i < kLines; ++i) {
        saInserted += "l\n";
    }
    ed.SendScintilla(B::SCI_REPLACESEL, 0UL, saInserted.c_str());
    want.insert(want.begin() + 41, kLines, true);
    want[41 + kLines] = true; // the line the insertion ends on
    QApplication::processEvents();
    // Twenty insertions of two lines above it, each at the start of a line: the two new lines
    // and the line moved down by them are marked.
    for (long i = 0; i < 20; ++i) {
        const long line = 1 + i * 4;
        ed.SendScintilla(B::SCI_GOTOLINE, static_cast<unsigned long>(line));
        ed.SendScintilla(B::SCI_REPLACESEL, 0UL, "a\nb\n");
        want.insert(want.begin() + line, 2, true);
        want[static_cast<size_t>(line) + 2] = true;
    }
    const unsigned unsaved = 1u << kMarkerChangedUnsaved;
    const long last = static_cast<long>(want.size()) - 2;
    for (int i = 0; i < 1000 && (ed.markersAtLine(static_cast<int>(last)) & unsaved) == 0; ++i) {
        QApplication::processEvents();
    }
    Settle();
    ASSERT_EQ(ed.SendScintilla(B::SCI_GETLINECOUNT), static_cast<long>(want.size()));
    long wrong = 0;
    for (size_t l = 0; l < want.size(); ++l) {
        const bool marked = (ed.markersAtLine(static_cast<int>(l)) & unsaved) != 0;
        if (marked != want[l] && wrong++ < 5) {
            ADD_FAILURE() << "line " << l << (want[l] ? " unmarked" : " marked");
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(EditorBehaviourTest, TextMovedIntoAnEmptyEditorMarksNoChange) {
    // The main window moves a document between editors as one undoable replacement.
    ed.ReplaceAllText("one\ntwo   \nthree\n");
    Settle();
    EXPECT_EQ(ed.markerFindNext(0, (1u << kMarkerChangedUnsaved) | (1u << kMarkerChangedSaved)),
              -1);
    GoToLineEnd(2);
    EXPECT_EQ(ed.Line(1), "two   ");
}

TEST_F(EditorBehaviourTest, CaretStaysInTheViewWhileScrolling) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "line\n";
    }
    ed.SetText(text);
    ed.SendScintilla(B::SCI_GOTOPOS, 0UL);
    Settle();
    ed.setFirstVisibleLine(500);
    Settle();
    int line = 0;
    int index = 0;
    ed.getCursorPosition(&line, &index);
    EXPECT_GE(line, 500);

    options.Options2.AlwaysHideVisibleCaret = true;
    ApplyEditorOptions(ed, options);
    ed.SendScintilla(B::SCI_GOTOPOS, 0UL);
    Settle();
    ed.setFirstVisibleLine(500);
    Settle();
    ed.getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
}

// The caret follows the view a moment after a scroll is drawn: a key pressed before then (here
// Ctrl+A right after Ctrl+Down) keeps what it did.
TEST_F(EditorBehaviourTest, KeysRightAfterAScrollAreKept) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "line\n";
    }
    ed.SetText(text);
    ed.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    ed.setFocus();
    ed.SendScintilla(B::SCI_GOTOPOS, 0UL);
    Settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
    ed.viewport()->repaint();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETSELECTIONSTART), 0);
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETSELECTIONEND), static_cast<long>(text.size()));
}

} // namespace
