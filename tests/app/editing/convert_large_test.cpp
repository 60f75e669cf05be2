// Upper- and lower-casing selections of megabytes through the window (their letters change
// where they lie) and Insert File of a large file (read straight into the document): the bytes,
// caret, modified state and recovery journal after the command, Ctrl+Z, Ctrl+R and Ctrl+Z
// again, and what the editor draws.
#include "app/editing/convert.h"
#include "app/recovery/recovery.h"
#include "app/window/frmeditor.h"
#include "features/convert/conversions.h"
#include "features/recovery/journal_records.h"
#include "platform/apply/editor_gutter.h"
#include "platform/editor/journal_recorder.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"
#include "tests/support/app/window_fixture.h"
#include "tests/support/files.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Lines of mixed-case letters, digits, NUL and high bytes, P_SAEOL after each, up to about
// P_I8BYTES.
std::string saMixedLines(const std::string& P_SAEOL, int64_t P_I8BYTES) {
    const std::string saLine = "Mixed Case int\0\xff\xe4 abc XYZ 42"s + P_SAEOL;
    std::string sa;
    while (static_cast<int64_t>(sa.size()) < P_I8BYTES) {
        sa += saLine;
    }
    return sa;
}

// The part of P_IMAGE, a picture of P_SE's viewport, right of the margins (the gutter marks
// the lines changed since the load).
QImage TextArea(VareEditor& P_SE, const QImage& P_IMAGE) {
    int iMargins = 0;
    for (unsigned long i = 0; i <= 4; ++i) {
        iMargins += static_cast<int>(P_SE.SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, i));
    }
    return P_IMAGE.copy(iMargins, 0, P_IMAGE.width() - iMargins, P_IMAGE.height());
}

class LargeEdits : public WindowTest {
protected:
    // The document the recovery journal replays to, once all is written out.
    std::string Journaled() {
        frm.Recovery->Recorder().Flush();
        return ReplayJournal(saReadRaw(frm.Recovery->Recorder().Journal().Path())).saText;
    }
    // Opens P_SA as a file; with P_I8GAP >= 0 a key typed there and undone leaves the buffer's
    // gap there (the window forgets the change, so the document starts unchanged).
    void OpenWithGap(const std::string& P_SA, int64_t P_I8GAP) {
        frm.QazVare->FileChanged(false); // the last case's document goes without a question
        Open(scratch.Write("doc.txt", P_SA));
        ShowActive(frm);
        if (P_I8GAP >= 0) {
            frm.SE->SelStart(P_I8GAP + 1);
            TypeText(frm, "x");
            PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
            frm.QazVare->FileChanged(false);
        }
        ASSERT_TRUE(frm.SE->Text() == P_SA);
        ASSERT_FALSE(frm.SE->Modified());
    }
    // The state after each step: the text, caret (1-based, no selection), modified state and
    // the journal's replay.
    void ExpectState(const std::string& P_SAWANT, int64_t P_I8CARET, bool P_BMODIFIED) {
        EXPECT_TRUE(frm.SE->Text() == P_SAWANT) << "the document's bytes";
        EXPECT_EQ(frm.SE->SelStart(), P_I8CARET);
        EXPECT_FALSE(frm.SE->SelAvail());
        EXPECT_EQ(frm.SE->Modified(), P_BMODIFIED);
        EXPECT_TRUE(Journaled() == P_SAWANT) << "the journal's replay";
    }
};

TEST_F(LargeEdits, CaseConversionsChangeExactlyTheLettersAndUndoRedoExactly) {
    constexpr int64_t i8Big = gi8CaseInPlaceBytes + 1000;
    struct Case {
        const char* saName;
        std::string saDoc;
        int64_t i8From; // 0-based selection
        int64_t i8To;
        int64_t i8Gap; // where the buffer's gap is (-1: at the end, as a load leaves it)
        bool bUpper;
    };
    const std::string saLF = saMixedLines("\n", i8Big + 300000);
    const std::string saCRLF = saMixedLines("\r\n", i8Big + 300000);
    const std::string saCR = saMixedLines("\r", i8Big + 300000);
    const std::string saNoLetters =
        "Head\n" + std::string(static_cast<size_t>(i8Big), '\0') + "7\xff\r\n" + "Tail\n";
    const auto len = [](const std::string& P_SA) { return static_cast<int64_t>(P_SA.size()); };
    const std::vector<Case> cases = {
        {"start, before the gap", saLF, 0, i8Big, -1, true},
        {"middle, after the gap", saLF, 1000, 1000 + i8Big, 0, true},
        {"end, after the gap", saLF, len(saLF) - i8Big, len(saLF), 0, false},
        {"across the gap", saCRLF, 5000, len(saCRLF) - 5000, 600001, true},
        {"CR document across the gap", saCR, 7, 7 + i8Big + 3, 200000, false},
        {"the whole CR LF document", saCRLF, 0, len(saCRLF), 100, false},
        {"no letters", saNoLetters, 5, len(saNoLetters) - 5, -1, true},
        // A small selection is replaced: the same behaviour.
        {"small selection", saCRLF, 10, 40, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saName);
        OpenWithGap(c.saDoc, c.i8Gap);
        if (c.i8Gap >= 0) {
            ASSERT_EQ(static_cast<int64_t>(frm.SE->TextPieces().first.size()), c.i8Gap);
        }
        const std::string saSel =
            c.saDoc.substr(static_cast<size_t>(c.i8From), static_cast<size_t>(c.i8To - c.i8From));
        const std::string saWant =
            c.saDoc.substr(0, static_cast<size_t>(c.i8From)) +
            (c.bUpper ? saConvertUpperCase(saSel) : saConvertLowerCase(saSel)) +
            c.saDoc.substr(static_cast<size_t>(c.i8To));
        frm.SE->SelStart(c.i8From + 1);
        frm.SE->SelEnd(c.i8To + 1);
        PressKey(frm, c.bUpper ? Qt::Key_U : Qt::Key_L, Qt::ControlModifier);
        ExpectState(saWant, c.i8To + 1, true);
        EXPECT_TRUE(frm.QazVare->FileChanged());
        EXPECT_TRUE(frm.mnuFile_Save->isEnabled());
        // The change bar marks every line the conversion reached, and none before it (the
        // key typed to place the gap marks its line). It catches up a few thousand lines a turn.
        const auto lineOf = [&](int64_t P_I8POS) {
            return static_cast<int>(frm.SE->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                          static_cast<unsigned long>(P_I8POS)));
        };
        const int iFirst = lineOf(c.i8From);
        const int iLast = lineOf(c.i8To);
        const unsigned unsaved = 1u << kMarkerChangedUnsaved;
        for (int iTurn = 0; iTurn < 1000 && (frm.SE->markersAtLine(iLast) & unsaved) == 0;
             ++iTurn) {
            QApplication::processEvents();
        }
        for (int iLine : {iFirst, (iFirst + iLast) / 2, iLast}) {
            EXPECT_TRUE(frm.SE->markersAtLine(iLine) & unsaved) << "line " << iLine;
        }
        if (iFirst > 0 && c.i8Gap < 0) {
            EXPECT_FALSE(frm.SE->markersAtLine(iFirst - 1) & unsaved) << "line " << iFirst - 1;
        }
        PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
        ExpectState(c.saDoc, c.i8To + 1, false);
        EXPECT_FALSE(frm.SE->CanUndo()) << "one undo step";
        PressKey(frm, Qt::Key_R, Qt::ControlModifier);
        ExpectState(saWant, c.i8To + 1, true);
        PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
        ExpectState(c.saDoc, c.i8To + 1, false);
        // A new edit after undo: nothing is left to redo.
        TypeText(frm, "k");
        PressKey(frm, Qt::Key_R, Qt::ControlModifier);
        EXPECT_TRUE(frm.SE->Text() == c.saDoc.substr(0, static_cast<size_t>(c.i8To)) + "k" +
                                          c.saDoc.substr(static_cast<size_t>(c.i8To)));
    }
}

TEST_F(LargeEdits, ReadOnlyDocumentsRefuseCaseConversions) {
    const std::string saDoc = saMixedLines("\n", gi8CaseInPlaceBytes + 5000);
    for (const int64_t i8Sel : {int64_t{20}, gi8CaseInPlaceBytes + 10}) {
        OpenWithGap(saDoc, -1);
        frm.SE->ReadOnly(true);
        frm.SE->SelStart(1);
        frm.SE->SelEnd(i8Sel + 1);
        PressKey(frm, Qt::Key_U, Qt::ControlModifier);
        EXPECT_TRUE(frm.SE->Text() == saDoc) << i8Sel;
        EXPECT_FALSE(frm.SE->CanUndo());
        EXPECT_FALSE(frm.SE->Modified());
        EXPECT_FALSE(frm.QazVare->FileChanged());
        frm.SE->ReadOnly(false);
    }
}

// The editor's picture after a conversion equals the picture of the converted text loaded
// afresh: the letters of lines whose layouts the control keeps, and the colours of the C
// highlighter (its keywords are case-sensitive).
TEST_F(LargeEdits, TheEditorDrawsTheConvertedText) {
    using B = QsciScintillaBase;
    std::string saDoc;
    while (static_cast<int64_t>(saDoc.size()) < gi8CaseInPlaceBytes + 1000) {
        saDoc += "int main; return x; /* note */\n";
    }
    const int32_t iLimitMB = EditorOptions->HighlightLimitMB;
    // The last document (above the highlighting limit: 1 MB) keeps no styles, so nothing is
    // styled again that would make the control check its layouts.
    for (const char* saName : {"plain.txt", "prog.c", "unstyled.txt"}) {
        SCOPED_TRACE(saName);
        const bool bUnstyled = saName == std::string("unstyled.txt");
        EditorOptions->HighlightLimitMB = bUnstyled ? 1 : iLimitMB;
        frm.QazVare->FileChanged(false);
        Open(scratch.Write(saName, saDoc));
        ShowActive(frm);
        VareEditor& se = *frm.SE;
        ASSERT_EQ(se.bHighlightingOff(), bUnstyled);
        se.SendScintilla(B::SCI_SETCARETSTYLE, B::CARETSTYLE_INVISIBLE);
        se.SendScintilla(B::SCI_SETLAYOUTCACHE, B::SC_CACHE_DOCUMENT);
        // The top of the document on screen: laid out and styled.
        const QImage before = se.viewport()->grab().toImage();
        se.SelStart(1);
        se.SelEnd(se.GetTextLen() + 1);
        PressKey(frm, Qt::Key_U, Qt::ControlModifier);
        const int64_t i8Caret = se.SelStart();
        se.SendScintilla(B::SCI_SETFIRSTVISIBLELINE, 0UL);
        const QImage converted = se.viewport()->grab().toImage();
        const std::string saConverted = se.Text();
        ASSERT_TRUE(saConverted == saConvertUpperCase(saDoc));
        se.SetText(saConverted);
        se.SelStart(i8Caret);
        se.SendScintilla(B::SCI_SETFIRSTVISIBLELINE, 0UL);
        const QImage fresh = se.viewport()->grab().toImage();
        EXPECT_NE(TextArea(se, before), TextArea(se, fresh)) << "the test shows nothing";
        EXPECT_EQ(TextArea(se, converted), TextArea(se, fresh));
    }
    EditorOptions->HighlightLimitMB = iLimitMB;
}

// A keystroke macro recorded around a conversion replays the same for a small and a large
// selection: the control records the typed key, not the conversion.
TEST_F(LargeEdits, MacrosRecordedAroundACaseConversionReplayAlike) {
    const std::string saDoc = saMixedLines("\n", gi8CaseInPlaceBytes + 5000);
    for (const int64_t i8Sel : {int64_t{20}, gi8CaseInPlaceBytes + 10}) {
        SCOPED_TRACE(i8Sel);
        OpenWithGap(saDoc, -1);
        frm.SE->SelStart(1);
        frm.SE->SelEnd(i8Sel + 1);
        PressKey(frm, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        PressKey(frm, Qt::Key_U, Qt::ControlModifier);
        TypeText(frm, "z");
        PressKey(frm, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        const std::string saSel = saDoc.substr(0, static_cast<size_t>(i8Sel));
        ASSERT_TRUE(frm.SE->Text() ==
                    saConvertUpperCase(saSel) + "z" + saDoc.substr(static_cast<size_t>(i8Sel)));
        OpenWithGap(saDoc, -1);
        frm.SE->SelStart(1);
        frm.SE->SelEnd(i8Sel + 1);
        PressKey(frm, Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_TRUE(frm.SE->Text() == "z" + saDoc.substr(static_cast<size_t>(i8Sel)));
    }
}

TEST_F(LargeEdits, InsertFileOfALargeFileIsOneUndoStep) {
    const std::string saData = saMixedLines("\r\n", 3 << 20) + "\0end"s;
    const std::string saFile = scratch.Write("insert.bin", saData);
    const std::string saDoc = "head\ntail\n";
    struct Case {
        int64_t i8From; // 0-based selection
        int64_t i8To;
    };
    for (const Case& c : std::vector<Case>{{2, 2}, {2, 7}, {0, 10}, {10, 10}}) {
        SCOPED_TRACE(std::to_string(c.i8From) + ".." + std::to_string(c.i8To));
        OpenWithGap(saDoc, -1);
        frm.SE->SelStart(c.i8From + 1);
        frm.SE->SelEnd(c.i8To + 1);
        const std::string saWant = saDoc.substr(0, static_cast<size_t>(c.i8From)) + saData +
                                   saDoc.substr(static_cast<size_t>(c.i8To));
        const int64_t i8After = c.i8From + static_cast<int64_t>(saData.size()) + 1;
        script.FileAnswers.push_back(saFile);
        PressKey(frm, Qt::Key_I, Qt::ControlModifier);
        EXPECT_TRUE(script.PlainMessages.empty());
        ExpectState(saWant, i8After, true);
        EXPECT_TRUE(frm.QazVare->FileChanged());
        PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
        ExpectState(saDoc, c.i8To + 1, false);
        EXPECT_FALSE(frm.SE->CanUndo()) << "one undo step";
        PressKey(frm, Qt::Key_R, Qt::ControlModifier);
        ExpectState(saWant, i8After, true);
        PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
        ExpectState(saDoc, c.i8To + 1, false);
    }
}

} // namespace
