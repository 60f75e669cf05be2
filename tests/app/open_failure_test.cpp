// A file that opens but cannot be read to its end, read straight into the editor.
#include "app/frmeditor.h"
#include "app_support.h"
#include "platform/vare_editor.h"

#include <gtest/gtest.h>

namespace {

class OpenFailure : public ::testing::Test {
protected:
    Scratch scratch;
    DialogScript script;
};

TEST_F(OpenFailure, ReadFailingPartWayLeavesAnUnnamedEmptyDocumentThatCannotOverwriteTheOldFile) {
    const std::string path = scratch.Write("a.cpp", "int x;\n");
    TfrmEditor frm;
    script.FileAnswers = {path, std::string("/proc/self/mem")};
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
    EXPECT_EQ(saReadFile(path), "int x;\n");
}

TEST_F(OpenFailure, CommandLineFileThatCannotBeReadShowsTheLoadErrorBox) {
    script.YesNoAnswers = {-1};
    TfrmEditor started({"/proc/self/mem"});
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Unable to open file.");
    EXPECT_NE(script.Seen[0].saText.find("Error loading: /proc/self/mem"), std::string::npos);
    EXPECT_EQ(started.QazVare->saFileName, "");
    EXPECT_EQ(started.SE->Text(), "");
}

} // namespace
