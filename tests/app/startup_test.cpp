// The window right after start-up, with and without a document on the command line.
#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "foundation/strings.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"
#include "tests/support/app/window_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The tests use its scratch folder and its script, which records each question the window asks and
// supplies the answers.
class Startup : public ScriptedTest {};

TEST_F(Startup, WithoutArgumentShowsAnEmptyPlainTextDocument) {
    TfrmEditor frm;
    EXPECT_EQ(frm.windowTitle(), "Vesko Text Editor");
    EXPECT_EQ(frm.SE, frm.SEANY);
    EXPECT_FALSE(frm.SEANY->isHidden());
    EXPECT_TRUE(frm.SECO->isHidden());
    EXPECT_EQ(frm.SE->Text(), "");
    EXPECT_EQ(frm.QazVare->saCurrentLang, "TEXT");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_FALSE(frm.mnuFile_Save->isEnabled());
    EXPECT_FALSE(frm.tbSave->isEnabled());
    EXPECT_TRUE(frm.mnuRun->menuAction()->isVisible());
    EXPECT_EQ(frm.pos(), QPoint(200, 200));
    int shown = 0;
    // Exactly one language editor may be visible.
    for (VareEditor* se : frm.LanguageEditors) {
        shown += se->isHidden() ? 0 : 1;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(script.Seen.empty());
}

TEST_F(Startup, WithAnExistingFileOpensItInItsLanguageEditor) {
    const std::string path = scratch.Write("hello.cpp", "int main() {}\r\n");
    TfrmEditor frm({path});
    // The .cpp name picks the C++ editor; the plain-text editor stays hidden and empty.
    EXPECT_EQ(frm.SE, frm.SECPP);
    EXPECT_FALSE(frm.SECPP->isHidden());
    EXPECT_TRUE(frm.SEANY->isHidden());
    EXPECT_EQ(frm.SEANY->Text(), "");
    // The CRLF line end is kept byte for byte.
    EXPECT_EQ(frm.SE->Text(), "int main() {}\r\n");
    EXPECT_EQ(frm.QazVare->saFileName, path);
    EXPECT_EQ(frm.QazVare->saCurrentLang, "CPP");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_FALSE(frm.mnuFile_Save->isEnabled());
    EXPECT_EQ(frm.windowTitle(), "hello.cpp");
    EXPECT_EQ(saApplicationTitle(), "hello.cpp");
    // Qt's display name stays out of it: window systems would append it to every title.
    EXPECT_NE(QGuiApplication::applicationDisplayName(), "hello.cpp");
    EXPECT_TRUE(script.Seen.empty());
}

// A name relative to the folder the program starts in is kept in full, so the commands that get
// it later (compile, run: "%1" without its extension) cannot take it for a program on the search
// path or for an option.
TEST_F(Startup, ARelativeNameIsKeptInFull) {
    const std::string path = scratch.Write("-date.cpp", "int main() {}\n");
    const std::filesystem::path before = std::filesystem::current_path();
    // In the scratch folder the name is relative; the old folder comes back before any check, so a
    // failure does not leave the process elsewhere.
    std::filesystem::current_path(scratch.File(""));
    TfrmEditor frm({"-date.cpp"});
    std::filesystem::current_path(before);
    EXPECT_EQ(frm.QazVare->saFileName, path);
    EXPECT_EQ(frm.SE->Text(), "int main() {}\n");
    EXPECT_EQ(frm.windowTitle(), "-date.cpp");
}

TEST_F(Startup, WithAMissingFileStartsEmptyWithoutAMessage) {
    TfrmEditor frm({scratch.File("nowhere.cpp")});
    EXPECT_EQ(frm.SE, frm.SEANY);
    EXPECT_EQ(frm.QazVare->saFileName, "");
    EXPECT_EQ(frm.windowTitle(), "Vesko Text Editor");
    EXPECT_TRUE(script.Seen.empty());
}

TEST_F(Startup, WithAFolderStartsEmptyWithoutAMessage) {
    TfrmEditor frm({scratch.File("")});
    EXPECT_EQ(frm.QazVare->saFileName, "");
    EXPECT_TRUE(script.Seen.empty());
}

TEST_F(Startup, WithAnUnreadableFileShowsTheErrorBoxAndStaysEmpty) {
    // Reading this file fails even for the superuser.
    const std::string path = "/proc/self/mem";
    // The error box is answered with -1.
    script.YesNoAnswers = {-1};
    TfrmEditor frm({path});
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Unable to open file.");
    const std::string& text = script.Seen[0].saText;
    // The message is "IOError: <description>\r\nError loading: <path>"; a break after position 9
    // shows that the description is not empty.
    const size_t crlf = text.find("\r\n");
    ASSERT_NE(crlf, std::string::npos);
    EXPECT_EQ(text.substr(0, 9), "IOError: ");
    EXPECT_GT(crlf, 9u) << "the I/O result's description follows";
    EXPECT_EQ(text.substr(crlf + 2), "Error loading: " + path);
    EXPECT_EQ(frm.SE->Text(), "");
    EXPECT_EQ(frm.QazVare->saFileName, "");
    EXPECT_EQ(frm.windowTitle(), "Vesko Text Editor");
}

TEST_F(Startup, ReadsTheConfigurationFile) {
    {
        // The options go out of scope before the window is built, so the window sees only what was
        // written to the file.
        TQXEditorOptions options;
        options.LoadDefaults();
        options.saDefaultLang = "SQL";
        options.RightEdge = 120;
        // The window is expected to find the file at config/dideduravir.cfg in the scratch folder.
        QDir().mkpath(QString::fromStdString(scratch.File("config")));
        ASSERT_TRUE(
            options.bSaveEditorOptionsToFile(nullptr, scratch.File("config/dideduravir.cfg")));
    }
    TfrmEditor frm;
    EXPECT_EQ(frm.QazVare->saCurrentLang, "SQL");
    EXPECT_EQ(frm.SE, frm.SESQL);
    // The right edge of 120 reaches the editor from the file as well.
    EXPECT_EQ(frm.SE->RightEdge(), 120);
    EXPECT_TRUE(script.Seen.empty());
}

} // namespace
