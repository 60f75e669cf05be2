// Files that cannot be read: what becomes of the document, its name and the window's caption.
#include "app/window/frmeditor.h"
#include "foundation/strings.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class OpenFailure : public ScriptedTest {
public:
    // A name that opens as a regular file whose reading fails after its first bytes were asked
    // for, that is once the editor has emptied itself for the text.
    std::string BrokenFile(const std::string& P_SANAME) {
        const std::string path = scratch.File(P_SANAME);
        EXPECT_TRUE(QFile::link("/proc/self/mem", QString::fromStdString(path)));
        return path;
    }
    std::string Regular(const std::string& P_SANAME) { return scratch.Write(P_SANAME, "new\n"); }
    std::string Missing(const std::string& P_SANAME) { return scratch.File(P_SANAME); }
    std::string Folder(const std::string&) { return scratch.File(""); }
    std::string Fifo(const std::string& P_SANAME) {
        const std::string path = scratch.File(P_SANAME);
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }
};

TEST_F(OpenFailure, ReadFailingPartWayLeavesAnUnnamedEmptyDocumentThatCannotOverwriteTheOldFile) {
    const std::string path = scratch.Write("a.cpp", "int x;\n");
    TfrmEditor frm;
    script.FileAnswers = {path, BrokenFile("broken.cpp")};
    script.YesNoAnswers = {-1};
    ASSERT_TRUE(frm.bEditor_FileLoad());
    EXPECT_FALSE(frm.bEditor_FileLoad());
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "IO Error");
    EXPECT_FALSE(script.Seen[0].saText.empty());
    EXPECT_EQ(frm.SE->Text(), "");
    EXPECT_EQ(frm.QazVare->saFileName, "");
    EXPECT_EQ(frm.windowTitle(), "No Name");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    // Saving now asks for a name instead of writing the empty remains over a.cpp.
    script.FileAnswers = {std::nullopt};
    EXPECT_FALSE(frm.Editor_Save());
    ASSERT_EQ(script.FileRequests.size(), 3u);
    EXPECT_TRUE(script.FileRequests[2].bSave);
    EXPECT_EQ(saReadRaw(path), "int x;\n");
}

// Failures that never touch the document: it keeps its text, name, caption, editor and
// modified flag, and Save still writes to its own file.
struct KeptCase {
    const char* name;
    std::string (OpenFailure::*make)(const std::string&);
    const char* file;
};

class OpenFailureKeepsTheDocument : public OpenFailure,
                                    public ::testing::WithParamInterface<KeptCase> {};

TEST_P(OpenFailureKeepsTheDocument, ForOpenAndOpenFromSameFolder) {
    const std::string path = scratch.Write("a.cpp", "int x;\n");
    const std::string bad = (this->*GetParam().make)(GetParam().file);
    TfrmEditor frm;
    script.FileAnswers = {path};
    ASSERT_TRUE(frm.bEditor_FileLoad());
    frm.SE->SelText("edited ");
    for (bool bSameFolder : {false, true}) {
        script.FileAnswers = {bad};
        script.YesNoAnswers = {0, -1}; // do not save; close the error box
        QElapsedTimer t;
        t.start();
        if (bSameFolder) {
            EXPECT_FALSE(frm.bEditor_FileOpenSameDir());
        } else {
            frm.Editor_Open();
        }
        EXPECT_LT(t.elapsed(), 5000) << "waited on the file";
        EXPECT_EQ(script.Seen.back().saCaption, "IO Error");
        EXPECT_EQ(frm.SE, frm.SECPP);
        EXPECT_EQ(frm.SE->Text(), "edited int x;\n");
        EXPECT_EQ(frm.QazVare->saFileName, path);
        EXPECT_EQ(frm.windowTitle(), "a.cpp");
        EXPECT_TRUE(frm.QazVare->FileChanged());
    }
    ASSERT_TRUE(frm.Editor_Save());
    EXPECT_EQ(saReadRaw(path), "edited int x;\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureKeepsTheDocument,
    ::testing::Values(KeptCase{"Fifo", &OpenFailure::Fifo, "pipe.py"},
                      KeptCase{"FifoOfTheSameLanguage", &OpenFailure::Fifo, "pipe.cpp"},
                      // Read into the editor of its own language, which is not the current one.
                      KeptCase{"ReadFailingInAnotherEditor", &OpenFailure::BrokenFile,
                               "broken.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenFailure, CommandLineFileThatCannotBeReadShowsTheLoadErrorBox) {
    script.YesNoAnswers = {-1};
    TfrmEditor started({"/proc/self/mem"});
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Unable to open file.");
    EXPECT_NE(script.Seen[0].saText.find("Error loading: /proc/self/mem"), std::string::npos);
    EXPECT_EQ(started.QazVare->saFileName, "");
    EXPECT_EQ(started.SE->Text(), "");
    // Still the start-up caption: nothing was loaded.
    EXPECT_EQ(started.windowTitle(), "Vesko Text Editor");
}

TEST_F(OpenFailure, CommandLineFifoIsRefusedAtOnce) {
    const std::string fifo = Fifo("pipe.txt");
    script.YesNoAnswers = {-1};
    QElapsedTimer t;
    t.start();
    TfrmEditor started({fifo});
    EXPECT_LT(t.elapsed(), 5000) << "waited on the FIFO";
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Unable to open file.");
    EXPECT_NE(script.Seen[0].saText.find("Error loading: " + fifo), std::string::npos);
    // The same reason the file functions give for anything that is not a regular file.
    EXPECT_NE(script.Seen[0].saText.find("IOError: " + saIOResult(151)), std::string::npos)
        << script.Seen[0].saText;
    EXPECT_EQ(started.QazVare->saFileName, "");
    EXPECT_EQ(started.SE, started.SEANY);
    EXPECT_EQ(started.windowTitle(), "Vesko Text Editor");
}

// The editor's own load says whether it replaced the text, so the window knows whether the
// document survived.
struct EditorLoadCase {
    const char* name;
    std::string (OpenFailure::*make)(const std::string&);
    bool bLoaded;
    bool bReplaced;
};

class EditorLoadFile : public OpenFailure, public ::testing::WithParamInterface<EditorLoadCase> {};

TEST_P(EditorLoadFile, TellsWhetherTheTextWasReplaced) {
    VareEditor se;
    se.SetText("old\n");
    const std::string path = (this->*GetParam().make)("file");
    int iErrno = -1;
    bool bReplaced = !GetParam().bReplaced;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(se.LoadFile(path, &iErrno, &bReplaced), GetParam().bLoaded);
    EXPECT_LT(t.elapsed(), 5000) << "waited on the file";
    EXPECT_EQ(bReplaced, GetParam().bReplaced);
    EXPECT_EQ(iErrno != 0, !GetParam().bLoaded) << iErrno;
    if (!GetParam().bReplaced) {
        EXPECT_EQ(se.Text(), "old\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, EditorLoadFile,
    ::testing::Values(EditorLoadCase{"Regular", &OpenFailure::Regular, true, true},
                      EditorLoadCase{"Missing", &OpenFailure::Missing, false, false},
                      EditorLoadCase{"Folder", &OpenFailure::Folder, false, false},
                      EditorLoadCase{"Fifo", &OpenFailure::Fifo, false, false},
                      EditorLoadCase{"ReadFailsPartWay", &OpenFailure::BrokenFile, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
