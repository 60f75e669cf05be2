// The Run menu through the real window: real compilers, scripts and programs, no shell
// between the command line and the program.
#include "app/dialogs/frmyesno.h"
#include "app/editing/find_dialogs.h"
#include "app/editing/search_replace.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "settings/lang_options.h"
#include "tests/support/app/app_support.h"
#include "tests/support/app/window_fixture.h"
#include "tests/support/files.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs the event loop until P_DONE holds or 20 seconds have passed.
bool bWaitFor(const std::function<bool()>& P_DONE) {
    QElapsedTimer t;
    t.start();
    while (!P_DONE() && t.elapsed() < 20000) {
        QTest::qWait(20);
    }
    return P_DONE();
}

bool bExists(const std::string& P_SAPATH) {
    return std::filesystem::exists(P_SAPATH);
}

class Tools : public WindowTest {
protected:
    // Opens P_SAPATH through File/Open; the C editor's language has tool settings.
    void Open(const std::string& P_SAPATH) {
        WindowTest::Open(P_SAPATH);
        ASSERT_EQ(frm.QazVare->saFileName, P_SAPATH);
        ASSERT_NE(frm.QazVare->LangOptions, nullptr);
    }
    TQXLangOptions& Lang() { return *frm.QazVare->LangOptions; }
    std::string Pane() const { return frm.SECO->Text(); }
    // The pane as a command line, a line break and the output.
    static std::string Expected(const std::string& P_SACMD, const std::string& P_SAOUT) {
        return P_SACMD + "\n" + P_SAOUT;
    }
};

constexpr const char* kHello = "#include <stdio.h>\n"
                               "int main(void) { puts(\"hello from c\"); return 0; }\n";

// Shift+F9 then F9, as keys on the focused widget: a real C compiler builds a file whose name
// a shell would take apart, and the program it made runs.
TEST_F(Tools, KeysCompileWithTheCCompilerAndRunTheProgram) {
    const std::string saSource = scratch.Write("he llo;$x`y`'q'.c", kHello);
    Open(saSource);
    Lang().SaveOnCompile = true;
    Lang().UserCompile = "cc %1 -o %1.bin";
    // The program is the document's name without extension; its output goes to a file.
    Lang().UserRun = "sh -c 'exec \"$0.c.bin\" > ran.txt' %1";

    PressKey(frm, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(Pane(),
              Expected("cc '" + std::string(scratch.File("he llo;$x`y`")) + "'\\''q'\\''.c' -o '" +
                           scratch.File("he llo;$x`y`") + "'\\''q'\\''.c.bin'",
                       ""));
    EXPECT_TRUE(frm.SECO->isVisible());
    EXPECT_EQ(frm.QazVare->iCompileExitStatus, 0);
    EXPECT_TRUE(bExists(saSource + ".bin"));

    PressKey(frm, Qt::Key_F9);
    const std::string saRan = scratch.File("ran.txt");
    ASSERT_TRUE(bWaitFor([&] { return saReadRaw(saRan) == "hello from c\n"; })) << saReadRaw(saRan);
    EXPECT_TRUE(script.Seen.empty());
    EXPECT_TRUE(script.PlainMessages.empty());
}

// The temporary copy holds the editor's unsaved text next to the document, and the compiler
// gets its name (twice here: every "%1" is replaced); the document itself is not saved.
TEST_F(Tools, TemporaryCopyTakesTheEditorTextAndEveryPlaceholder) {
    const std::string saDoc = scratch.Write("x.c", "on disk\n");
    Open(saDoc);
    frm.SE->SetText("in the editor\n");
    Lang().SaveOnCompile = false;
    Lang().UserCompile = "sh -c 'cat \"$0\"; printf \"%s|%s\\n\" \"$0\" \"$1\"' %1 %1";
    ASSERT_TRUE(frm.bEditor_Compile());
    const std::string saTemp = scratch.File("!zarorevad_tempfile.c");
    EXPECT_EQ(saReadRaw(saTemp), "in the editor\n");
    EXPECT_EQ(saReadRaw(saDoc), "on disk\n");
    EXPECT_EQ(Pane(), Expected("sh -c 'cat \"$0\"; printf \"%s|%s\\n\" \"$0\" \"$1\"' " + saTemp +
                                   " " + saTemp,
                               "in the editor\n" + saTemp + "|" + saTemp + "\n"));
}

// Run with the temporary copy starts the copy's name without extension, in its folder.
TEST_F(Tools, RunWithTemporaryCopyStartsTheCopyWithoutExtension) {
    Open(scratch.Write("w.c", kHello));
    Lang().SaveOnCompile = false;
    Lang().UserCompile = "cc %1 -o !zarorevad_tempfile";
    Lang().UserRun = "sh -c 'printf \"%s\" \"$0\" > started.txt; exec \"$0\" > ran.txt' %1";
    ASSERT_TRUE(frm.bEditor_RunCompiled());
    ASSERT_TRUE(bWaitFor([&] { return saReadRaw(scratch.File("ran.txt")) == "hello from c\n"; }));
    EXPECT_EQ(saReadRaw(scratch.File("started.txt")), scratch.File("!zarorevad_tempfile"));
}

// Each hostile name reaches the program as exactly one argument, unchanged, and runs nothing.
TEST_F(Tools, HostileFileNamesArriveAsOneArgumentAndRunNothing) {
    const std::string names[] = {
        "two  blanks.c",          "quote's \"double\".c",
        "$(touch pwned).c",       "x;touch pwned.c",
        "`touch pwned`.c",        "-rf.c",
        "back\\slash %1 place.c", "*.c",
    };
    for (const std::string& saName : names) {
        SCOPED_TRACE(saName);
        const std::string saDoc = scratch.Write(saName, "text\n");
        Open(saDoc);
        Lang().SaveOnCompile = true;
        Lang().UserCompile = "printf \"[%s]\\n\" %1";
        ASSERT_TRUE(frm.bEditor_Compile());
        const std::string saPane = Pane();
        EXPECT_EQ(saPane.substr(saPane.find('\n') + 1), "[" + saDoc + "]\n");
        EXPECT_FALSE(bExists(scratch.File("pwned")));
    }
}

// A compiler that floods its error stream and reads its input still ends; only its standard
// output is shown.
TEST_F(Tools, ErrorFloodAndInputReadDoNotHang) {
    Open(scratch.Write("e.c", ""));
    Lang().UserCompile = "sh -c 'head -c 10000000 /dev/zero >&2; cat; echo done; exit 3'";
    ASSERT_TRUE(frm.bEditor_Compile());
    EXPECT_EQ(Pane(),
              Expected("sh -c 'head -c 10000000 /dev/zero >&2; cat; echo done; exit 3'", "done\n"));
    EXPECT_EQ(frm.QazVare->iCompileExitStatus, 3);
}

// The "Compiling..." notice blocks the window and its "&Stop" ends the compiler and what it
// started; Run then refuses to start the program.
TEST_F(Tools, NoticeStopEndsAChildThatNeverEnds) {
    Open(scratch.Write("n.c", ""));
    const std::string saPid = scratch.File("pid");
    Lang().UserCompile = "sh -c 'sleep 1000 & echo $! > \"$0\"; echo waiting; wait' " + saPid;
    Lang().UserRun = "sh -c 'touch started' %1";
    std::string saTitle;
    bool bModal = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* notice = qobject_cast<TfrmYesNo*>(w);
            if (notice && notice->isVisible() && !saReadRaw(saPid).empty() &&
                Pane().find("waiting") != std::string::npos) {
                saTitle = notice->windowTitle().toStdString();
                bModal = notice->isModal() && notice->bbtnNo->text() == "&Stop";
                notice->bbtnNo->click();
            }
        }
    });
    poll.start(50);
    script.YesNoAnswers = {1};
    EXPECT_FALSE(frm.bEditor_RunCompiled());
    poll.stop();
    EXPECT_EQ(saTitle, "Compiling...");
    EXPECT_TRUE(bModal);
    EXPECT_EQ(frm.QazVare->iCompileExitStatus, 128 + SIGKILL);
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saText,
              "Compiling failed - invalid exitstatus code. Unable to launch application.");
    // The grandchild went with the compiler's process group.
    const pid_t grandchild = std::atoi(saReadRaw(saPid).c_str());
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(bWaitFor([&] { return kill(grandchild, 0) != 0 && errno == ESRCH; }));
    EXPECT_FALSE(bExists(scratch.File("started")));
}

// Messages: no compiler, a temporary copy that cannot be written, a program that cannot start.
TEST_F(Tools, FailuresReportTheirMessages) {
    Open(scratch.Write("f.c", "x\n"));
    Lang().UserCompile = "  ";
    script.YesNoAnswers = {1, 1};
    EXPECT_FALSE(frm.bEditor_RunCompiled());
    ASSERT_EQ(script.Seen.size(), 2u);
    EXPECT_EQ(script.Seen[0].saCaption, "Compiler Not Specified");
    EXPECT_EQ(script.Seen[0].saText, "In order to compile, the compiler needs to be configured "
                                     "properly. Check your configuration.");
    EXPECT_EQ(script.Seen[1].saCaption, "Unable to Execute.");
    EXPECT_EQ(script.Seen[1].saText, "Compiling failed - unable to launch application.");

    Lang().UserCompile = "'" + scratch.File("no such compiler") + "' %1";
    ASSERT_TRUE(frm.bEditor_Compile());
    ASSERT_EQ(script.PlainMessages.size(), 1u);
    EXPECT_EQ(script.PlainMessages[0].rfind(
                  "Exception: Cannot start \"" + scratch.File("no such compiler") + "\"", 0),
              0u)
        << script.PlainMessages[0];
    EXPECT_EQ(Pane(), "");
    EXPECT_EQ(frm.QazVare->iCompileExitStatus, 0);

    Lang().SaveOnCompile = false;
    // A folder where the copy would go cannot be written over, not even by root.
    std::filesystem::create_directory(scratch.File("!zarorevad_tempfile.c"));
    EXPECT_FALSE(frm.bEditor_Compile());
    ASSERT_EQ(script.PlainMessages.size(), 2u);
    EXPECT_EQ(script.PlainMessages[1].rfind("Unable to save temporary file to compile: " +
                                                scratch.File("!zarorevad_tempfile.c") + " Error: ",
                                            0),
              0u)
        << script.PlainMessages[1];
}

// With SaveOnCompile an unnamed document is named through Save As first, and that name is the
// compiler's; cancelling the Save As runs nothing.
TEST_F(Tools, UnnamedDocumentGetsItsNameBeforeCompiling) {
    ASSERT_NE(frm.QazVare->LangOptions, nullptr);
    TQXLangOptions& lang = *frm.QazVare->LangOptions;
    lang.SaveOnCompile = true;
    lang.UserCompile = "cat %1";
    TypeText(frm, "unnamed");
    script.FileAnswers = {std::nullopt};
    EXPECT_FALSE(frm.bEditor_Compile());
    EXPECT_FALSE(frm.SECO->isVisible());

    const std::string saNamed = scratch.File("named.c");
    script.FileAnswers = {saNamed};
    ASSERT_TRUE(frm.bEditor_Compile());
    EXPECT_EQ(Pane(), Expected("cat " + saNamed, "unnamed"));
}

// The toggle shows and hides the pane below the editor; its text is gone after each toggle.
TEST_F(Tools, ToggleFlipsThePaneAndEmptiesIt) {
    Open(scratch.Write("t.c", ""));
    Lang().UserCompile = "echo out";
    ShowActive(frm);
    ASSERT_TRUE(frm.bEditor_Compile());
    EXPECT_EQ(Pane(), Expected("echo out", "out\n"));
    EXPECT_GT(frm.SECO->geometry().top(), frm.SE->geometry().top());
    frm.tbCompilerWindowToggle->trigger();
    EXPECT_FALSE(frm.SECO->isVisible());
    frm.tbCompilerWindowToggle->trigger();
    EXPECT_TRUE(frm.SECO->isVisible());
    EXPECT_EQ(Pane(), "");
}

// The Replace dialog makes the pane read-only against typing; a compile's output still fills it.
TEST_F(Tools, OutputFillsThePaneThatTheReplaceDialogMadeReadOnly) {
    Open(scratch.Write("r.c", "x\n"));
    Lang().UserCompile = "echo out";
    ShowActive(frm);
    PressKey(frm, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(frm.SearchReplace->RD->isVisible());
    frm.SearchReplace->RD->close();
    ASSERT_TRUE(frm.SECO->ReadOnly());
    ASSERT_TRUE(frm.bEditor_Compile());
    EXPECT_EQ(Pane(), Expected("echo out", "out\n"));
    EXPECT_TRUE(frm.SECO->ReadOnly());
}

// A user command from the toolbar gets the document's file; Ctrl+B hands the browser the
// absolute path of the page.
TEST_F(Tools, UserCommandAndBrowserGetTheFile) {
    const std::string saDoc = scratch.Write("-page.html", "<p>x</p>\n");
    Open(saDoc);
    const std::string saOut = scratch.File("user.out");
    Lang().User2Command = "sh -c 'printf \"%s\" \"$0\" > \"$1\"' %1 " + saOut;
    frm.tbUser2->trigger();
    EXPECT_EQ(saReadRaw(saOut), saDoc);

    const std::string saRecorder = scratch.Write(
        "recorder", "#!/bin/sh\nfor a; do printf '[%s]' \"$a\"; done > \"$0.args\"\n");
    chmod(saRecorder.c_str(), 0755);
    setenv("BROWSER", saRecorder.c_str(), 1);
    Lang().SaveOnCompile = true;
    PressKey(frm, Qt::Key_B, Qt::ControlModifier);
    unsetenv("BROWSER");
    ASSERT_TRUE(bWaitFor([&] { return bExists(saRecorder + ".args"); }));
    EXPECT_TRUE(bWaitFor([&] { return saReadRaw(saRecorder + ".args") == "[" + saDoc + "]"; }))
        << saReadRaw(saRecorder + ".args");
}

// A double-click on a compiler's error line about the document moves the caret to its place;
// a line about another file leaves the caret alone.
TEST_F(Tools, DoubleClickOnAnErrorLineMovesTheCaret) {
    Open(scratch.Write("bad.c", "int main(void) {\n  return 0;\n  foo bar;\n}\n"));
    Lang().SaveOnCompile = true;
    Lang().UserCompile = "sh -c 'cc -c \"$0\" -o /dev/null 2>&1; echo other.c:1:1: x' %1";
    ShowActive(frm);
    ASSERT_TRUE(frm.bEditor_Compile());
    auto doubleClickLine = [&](const std::string& P_SAPART) {
        int32_t line = -1;
        for (int32_t i = 0; i < frm.SECO->LineCount(); ++i) {
            if (frm.SECO->Line(i).find(P_SAPART) != std::string::npos) {
                line = i;
                break;
            }
        }
        ASSERT_GE(line, 0) << Pane();
        const long pos = frm.SECO->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const QPoint pt(
            frm.SECO->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos) + 2,
            frm.SECO->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos) + 2);
        QTest::mouseDClick(frm.SECO->viewport(), Qt::LeftButton, {}, pt);
    };
    frm.SE->CaretXY(TVarePoint{1, 1});
    doubleClickLine("other.c:1:1");
    EXPECT_EQ(frm.SE->CaretXY().y, 1);
    doubleClickLine(":3:3: error");
    EXPECT_EQ(frm.SE->CaretXY().x, 3);
    EXPECT_EQ(frm.SE->CaretXY().y, 3);
}

// An output far larger than the screen (12 MB: the pane takes it in a document filled while
// it comes) arrives byte for byte, and a double-click on its error line still finds the place.
TEST_F(Tools, LargeOutputFillsThePaneExactlyAndItsErrorLinesLeadToTheirPlace) {
    const std::string saDoc = scratch.Write("big.c", "a\nb\nc\n");
    Open(saDoc);
    Lang().SaveOnCompile = true;
    Lang().UserCompile =
        "sh -c 'echo \"$0:2:1: error: here\"; yes \"filler line\" | head -c 12000000' %1";
    ShowActive(frm);
    ASSERT_TRUE(frm.bEditor_Compile());
    std::string saFiller;
    while (saFiller.size() < 12'000'000) {
        saFiller += "filler line\n";
    }
    saFiller.resize(12'000'000);
    const std::string saPane = Pane();
    const size_t afterCommand = saPane.find('\n') + 1;
    EXPECT_EQ(saPane.substr(0, 6), "sh -c ");
    EXPECT_TRUE(saPane.substr(afterCommand) == saDoc + ":2:1: error: here\n" + saFiller)
        << saPane.size() << " bytes";

    const long pos = frm.SECO->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1UL);
    const QPoint pt(
        frm.SECO->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos) + 2,
        frm.SECO->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos) + 2);
    QTest::mouseDClick(frm.SECO->viewport(), Qt::LeftButton, {}, pt);
    EXPECT_EQ(frm.SE->CaretXY().y, 2);
}

} // namespace
