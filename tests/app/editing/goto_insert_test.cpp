// Go to line and Insert File through the window: Ctrl+G and Ctrl+I on the focused editor, the
// dialog typed into, the caret and the document read back from the control.
#include "app/dialogs/dialog_hooks.h"
#include "app/editing/goto_line.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace std::string_literals;

namespace {

class GotoInsert : public WindowTest {
protected:
    // Ctrl+G with P_SATYPED typed into the dialog and P_IKEY pressed; the caret afterwards.
    int64_t GotoByKeys(const std::string& P_SATYPED, int P_IKEY = Qt::Key_Return) {
        int iShown = 0;
        DialogHooks().gotoLine = [&](TfrmGotoLine& dlg) {
            ++iShown;
            EXPECT_EQ(dlg.Vare1->text(), "") << "the edit box starts empty";
            EXPECT_EQ(dlg.windowTitle(), "Goto Line...");
            QTest::keyClicks(dlg.Vare1, QString::fromLatin1(P_SATYPED.c_str()));
            QTest::keyClick(dlg.Vare1, static_cast<Qt::Key>(P_IKEY));
            return dlg.iResult;
        };
        PressKey(frm, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(iShown, 1);
        return frm.SE->SelStart();
    }
};

TEST_F(GotoInsert, GoToLineFindsLineStartsWithEveryLineBreak) {
    struct Case {
        std::string saTyped;
        int key;
        int64_t i8Caret; // in every document below: 1-based byte position, per line-break kind
        int64_t i8CaretCRLF;
    };
    // Documents "one", "two", "three" joined by the line break; the caret starts at 2.
    const std::vector<Case> cases = {
        {"1", Qt::Key_Return, 1, 1},
        {"2", Qt::Key_Return, 5, 6},
        {"3", Qt::Key_Enter, 9, 11},
        {" 3", Qt::Key_Return, 9, 11},
        {"4", Qt::Key_Return, 2, 2},
        {"0", Qt::Key_Return, 2, 2},
        {"-2", Qt::Key_Return, 2, 2},
        {"abc", Qt::Key_Return, 2, 2},
        {"", Qt::Key_Return, 2, 2},
        {"2", Qt::Key_Escape, 2, 2},
        {"99999999999", Qt::Key_Return, 2, 2},
    };
    ShowActive(frm);
    for (const std::string& eol : {"\n"s, "\r\n"s, "\r"s}) {
        frm.SE->SetText("one" + eol + "two" + eol + "three");
        for (const Case& c : cases) {
            frm.SE->SelStart(2);
            frm.SE->SelEnd(3);
            const int64_t i8Want = eol.size() == 2 ? c.i8CaretCRLF : c.i8Caret;
            EXPECT_EQ(GotoByKeys(c.saTyped, c.key), i8Want)
                << "line '" << c.saTyped << "' with line break of " << eol.size() << " bytes";
            if (i8Want != 2) {
                EXPECT_FALSE(frm.SE->SelAvail()) << "the selection is cleared";
            }
        }
    }
}

TEST_F(GotoInsert, GoToLineInAnEmptyDocumentDoesNothing) {
    ShowActive(frm);
    int iShown = 0;
    DialogHooks().gotoLine = [&](TfrmGotoLine&) {
        ++iShown;
        return 0;
    };
    PressKey(frm, Qt::Key_G, Qt::ControlModifier);
    // Go to line is disabled while the document is empty, its key with it.
    EXPECT_EQ(iShown, 0);
    EXPECT_FALSE(frm.mnuVare_GotoLine->isEnabled());
    EXPECT_EQ(frm.SE->Text(), "");
    EXPECT_EQ(frm.SE->SelStart(), 1);
}

TEST_F(GotoInsert, InsertFileReplacesTheSelectionOrInsertsAtTheCaretInOneUndoStep) {
    const std::string saData = "A\0B\r\nC\xff"s;
    const std::string saFile = scratch.Write("insert.bin", saData);
    struct Case {
        int iSelect; // characters selected left of the caret
        std::string saOut;
    };
    for (const Case& c : std::vector<Case>{{0, "head" + saData}, {2, "he" + saData}}) {
        frm.SE->ClearAll();
        TypeText(frm, "head");
        for (int i = 0; i < c.iSelect; ++i) {
            PressKey(frm, Qt::Key_Left, Qt::ShiftModifier);
        }
        script.FileAnswers.push_back(saFile);
        PressKey(frm, Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(frm.SE->Text(), c.saOut);
        EXPECT_TRUE(frm.QazVare->FileChanged());
        EXPECT_TRUE(script.PlainMessages.empty());
        frm.SE->undo();
        EXPECT_EQ(frm.SE->Text(), "head") << "not one undo step";
    }
}

TEST_F(GotoInsert, InsertFileOfAnEmptyFileDeletesOnlyASelection) {
    const std::string saFile = scratch.Write("empty.txt", "");
    TypeText(frm, "head");
    script.FileAnswers.push_back(saFile);
    PressKey(frm, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(frm.SE->Text(), "head");
    PressKey(frm, Qt::Key_Left, Qt::ShiftModifier);
    script.FileAnswers.push_back(saFile);
    PressKey(frm, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(frm.SE->Text(), "hea");
}

// A name that is no file, a file that cannot be opened as one (a FIFO: it would never end) and
// one whose reading fails (a process's memory from address 0), whoever runs the test; then a
// cancelled dialog, which says nothing.
TEST_F(GotoInsert, InsertFileFailuresTellAndLeaveTheText) {
    const std::string saFifo = scratch.File("fifo");
    ASSERT_EQ(mkfifo(saFifo.c_str(), 0600), 0);
    struct Case {
        std::string saFile;
        std::string saMessage;
    };
    const std::string saMissing = scratch.File("missing.txt");
    const std::vector<Case> cases = {
        {saMissing, "File does not exist or denied via system permissions: " + saMissing},
        {saFifo, "IO Error encountered inserting file: 151 FATAL:Unknown device."},
        {"/proc/self/mem",
         "IO Error encountered inserting file: 100 IO:Error when reading from disk."},
    };
    TypeText(frm, "head");
    PressKey(frm, Qt::Key_Left, Qt::ShiftModifier);
    for (const Case& c : cases) {
        script.PlainMessages.clear();
        script.FileAnswers.push_back(c.saFile);
        PressKey(frm, Qt::Key_I, Qt::ControlModifier);
        ASSERT_EQ(script.PlainMessages.size(), 1u) << c.saFile;
        EXPECT_EQ(script.PlainMessages[0], c.saMessage);
        EXPECT_EQ(frm.SE->Text(), "head");
        EXPECT_EQ(frm.SE->SelText(), "d") << "the selection stays";
    }
    script.PlainMessages.clear();
    script.FileAnswers.push_back(std::nullopt);
    PressKey(frm, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(script.PlainMessages.empty());
    EXPECT_EQ(frm.SE->Text(), "head");
}

} // namespace
