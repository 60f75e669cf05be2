// The document commands and their save questions.
#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "foundation/strings.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class Documents : public WindowTest {};

// --- New -------------------------------------------------------------------------------------

TEST_F(Documents, NewOnUnmodifiedDocumentAsksNothingAndEmpties) {
    Open(scratch.Write("a.cpp", "int x;\n"));
    // The opened file is unmodified, so New returns true without a question and switches to SEANY
    // with no name.
    EXPECT_TRUE(frm.bEditor_FileNew());
    EXPECT_TRUE(script.Seen.empty());
    EXPECT_EQ(frm.SE, frm.SEANY);
    EXPECT_EQ(frm.SE->Text(), "");
    EXPECT_EQ(frm.QazVare->saFileName, "");
    EXPECT_EQ(frm.windowTitle(), "No Name");
    EXPECT_EQ(saApplicationTitle(), "No Name");
    // saApplicationTitle follows the document, but the Qt application display name does not change
    // with it.
    EXPECT_NE(QGuiApplication::applicationDisplayName(), "No Name");
    EXPECT_FALSE(frm.QazVare->FileChanged());
}

TEST_F(Documents, NewOnModifiedUnnamedYesThenCancelledSaveAsKeepsTheText) {
    TypeText(frm, "draft");
    // Yes to the save question of an unnamed document opens a Save As dialog. The nullopt cancels
    // it, so New returns false and the draft stays.
    script.YesNoAnswers = {1};
    script.FileAnswers = {std::nullopt};
    EXPECT_FALSE(frm.bEditor_FileNew());
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saText, "Save changes?");
    ASSERT_EQ(script.FileRequests.size(), 1u);
    // bSave marks the request as a save dialog rather than an open one.
    EXPECT_TRUE(script.FileRequests[0].bSave);
    EXPECT_EQ(frm.SE->Text(), "draft");
    EXPECT_TRUE(frm.QazVare->FileChanged());
}

TEST_F(Documents, NewOnModifiedAnsweredNoDiscards) {
    TypeText(frm, "draft");
    script.YesNoAnswers = {0};
    EXPECT_TRUE(frm.bEditor_FileNew());
    EXPECT_EQ(frm.SE->Text(), "");
    EXPECT_FALSE(frm.QazVare->FileChanged());
}

TEST_F(Documents, NewOnModifiedQuestionClosedChangesNothing) {
    TypeText(frm, "draft");
    // -1 stands for the question being closed: it is neither Yes nor No, and New stops.
    script.YesNoAnswers = {-1};
    EXPECT_FALSE(frm.bEditor_FileNew());
    EXPECT_EQ(frm.SE->Text(), "draft");
    EXPECT_TRUE(frm.QazVare->FileChanged());
}

TEST_F(Documents, NewOnModifiedNamedYesSavesToItsFileFirst) {
    const std::string path = scratch.Write("n.txt", "old");
    Open(path);
    TypeText(frm, "new ");
    script.YesNoAnswers = {1};
    EXPECT_TRUE(frm.bEditor_FileNew());
    // Typing goes in at the cursor, which is at the start after opening, so the saved file reads
    // "new old".
    EXPECT_EQ(saReadRaw(path), "new old");
    EXPECT_EQ(frm.SE->Text(), "");
}

// --- Open ------------------------------------------------------------------------------------

TEST_F(Documents, OpenLoadsTheFileIntoItsLanguageEditorUnmodified) {
    // The extension in capitals still picks SEBAS and the language "BAS", and the CRLF stays as
    // written.
    const std::string path = scratch.Write("Prog.BAS", "10 PRINT\r\n");
    Open(path);
    EXPECT_EQ(frm.SE, frm.SEBAS);
    EXPECT_EQ(frm.SE->Text(), "10 PRINT\r\n");
    EXPECT_EQ(frm.QazVare->saCurrentLang, "BAS");
    EXPECT_EQ(frm.windowTitle(), "Prog.BAS");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    // Save stays disabled while nothing has changed.
    EXPECT_FALSE(frm.mnuFile_Save->isEnabled());
    EXPECT_TRUE(frm.SEANY->isHidden());
    EXPECT_EQ(frm.SEANY->Text(), "");
    // The dialog showed the language's filter the next time.
    script.FileAnswers = {std::nullopt};
    // The second Open's request starts at the last file and uses its language's filter, checked
    // here by "*.bas".
    frm.Editor_Open();
    ASSERT_EQ(script.FileRequests.size(), 2u);
    EXPECT_EQ(script.FileRequests[1].saFileName, path);
    EXPECT_NE(script.FileRequests[1].saFilter.find("*.bas"), std::string::npos);
}

TEST_F(Documents, OpenOnModifiedAnsweredNoThenCancelledKeepsTheModifiedText) {
    TypeText(frm, "draft");
    // No means nothing is saved; the Open dialog is then cancelled, so the modified draft stays as
    // it is.
    script.YesNoAnswers = {0};
    script.FileAnswers = {std::nullopt};
    frm.Editor_Open();
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Save Changes?");
    // Open's question uses "Save Changes?" for both caption and text, unlike New's "Save
    // changes?".
    EXPECT_EQ(script.Seen[0].saText, "Save Changes?");
    EXPECT_EQ(frm.SE->Text(), "draft");
    EXPECT_TRUE(frm.QazVare->FileChanged());
}

TEST_F(Documents, OpenOnModifiedQuestionClosedShowsNoDialog) {
    TypeText(frm, "draft");
    // Closing the question stops Open before its file dialog.
    script.YesNoAnswers = {-1};
    frm.Editor_Open();
    EXPECT_TRUE(script.FileRequests.empty());
    EXPECT_EQ(frm.SE->Text(), "draft");
}

TEST_F(Documents, OpenOfAMissingFileShowsTheIOErrorBoxWithTheNotFoundText) {
    script.FileAnswers = {scratch.File("gone.txt")};
    // The -1 closes the IO Error box.
    script.YesNoAnswers = {-1};
    frm.Editor_Open();
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "IO Error");
    EXPECT_EQ(script.Seen[0].saText, saIOResult(2));
    // A failed open leaves the document unnamed.
    EXPECT_EQ(frm.QazVare->saFileName, "");
}

TEST_F(Documents, OpenOfAnUnreadableFileTellsWhy) {
    // This path exists yet cannot be read as a file, so the message must be present and differ
    // from the missing-file text.
    script.FileAnswers = {std::string("/proc/self/mem")};
    script.YesNoAnswers = {-1};
    EXPECT_FALSE(frm.bEditor_FileLoad());
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "IO Error");
    EXPECT_FALSE(script.Seen[0].saText.empty());
    EXPECT_NE(script.Seen[0].saText, saIOResult(2));
    EXPECT_EQ(frm.QazVare->saFileName, "");
}

// --- Open from same folder ---------------------------------------------------------------------

TEST_F(Documents, OpenSameDirStartsInTheDocumentsFolder) {
    Open(scratch.Write("first.txt", "1"));
    script.FileAnswers = {scratch.Write("second.pas", "2")};
    EXPECT_TRUE(frm.bEditor_FileOpenSameDir());
    // The dialog starts in the current document's folder. scratch.File("") is that folder followed
    // by "/".
    EXPECT_EQ(script.FileRequests.back().saFileName, scratch.File(""));
    // The .pas extension picks SEFPC.
    EXPECT_EQ(frm.SE, frm.SEFPC);
    EXPECT_EQ(frm.SE->Text(), "2");
    EXPECT_FALSE(frm.QazVare->FileChanged());
}

TEST_F(Documents, OpenSameDirAsksBeforeReplacingAModifiedDocument) {
    TypeText(frm, "draft");
    script.YesNoAnswers = {-1};
    EXPECT_FALSE(frm.bEditor_FileOpenSameDir());
    EXPECT_TRUE(script.FileRequests.empty());
    EXPECT_EQ(frm.SE->Text(), "draft");
}

TEST_F(Documents, OpenSameDirOfAMissingFileIsSilent) {
    script.FileAnswers = {scratch.File("gone.txt")};
    // No answers are queued, so any dialog would fail the script; a missing file here only makes
    // the call return false.
    EXPECT_FALSE(frm.bEditor_FileOpenSameDir());
    EXPECT_TRUE(script.Seen.empty());
}

// --- Revert ----------------------------------------------------------------------------------

TEST_F(Documents, RevertOnUnnamedDocumentDoesNothing) {
    TypeText(frm, "draft");
    // Revert needs a file name; without one it returns false and keeps the text.
    EXPECT_FALSE(frm.bEditor_FileRevert());
    EXPECT_TRUE(script.Seen.empty());
    EXPECT_EQ(frm.SE->Text(), "draft");
}

TEST_F(Documents, RevertOnUnmodifiedReloadsSilently) {
    const std::string path = scratch.Write("r.txt", "one");
    Open(path);
    // The file changes on disk after opening, and Revert of the unmodified document reloads it
    // without asking.
    scratch.Write("r.txt", "two");
    EXPECT_TRUE(frm.bEditor_FileRevert());
    EXPECT_TRUE(script.Seen.empty());
    EXPECT_EQ(frm.SE->Text(), "two");
}

struct RevertCase {
    int32_t answer;
    bool reverted;
};

class RevertModified : public Documents, public ::testing::WithParamInterface<RevertCase> {};

TEST_P(RevertModified, AsksAndOnlyYesReloads) {
    const std::string path = scratch.Write("r.cpp", "disk");
    Open(path);
    TypeText(frm, "edit ");
    script.YesNoAnswers = {GetParam().answer};
    EXPECT_EQ(frm.bEditor_FileRevert(), GetParam().reverted);
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Revert?");
    EXPECT_EQ(script.Seen[0].saText,
              "You have changes pending. Are you sure you wish to reload the current file from "
              "disk?");
    // Typing went in before "disk", so a kept edit reads "edit disk".
    EXPECT_EQ(frm.SE->Text(), GetParam().reverted ? "disk" : "edit disk");
    EXPECT_EQ(frm.QazVare->FileChanged(), !GetParam().reverted);
    // The .cpp document stays in SECPP after reloading.
    EXPECT_EQ(frm.SE, frm.SECPP);
}

// 1 is Yes, 0 is No and -1 a closed question; only Yes reverts.
INSTANTIATE_TEST_SUITE_P(Answers, RevertModified,
                         ::testing::Values(RevertCase{1, true}, RevertCase{0, false},
                                           RevertCase{-1, false}));

// --- Save and Save As --------------------------------------------------------------------------

TEST_F(Documents, SaveOfANamedDocumentWritesItsBytesAndClearsModified) {
    const std::string path = scratch.Write("s.txt", "a\r\nb\n");
    Open(path);
    TypeText(frm, "z");
    EXPECT_TRUE(frm.mnuFile_Save->isEnabled());
    EXPECT_TRUE(frm.Editor_Save());
    // The z goes in before the first byte, and the mixed CRLF and LF breaks are written back
    // unchanged.
    EXPECT_EQ(saReadRaw(path), "za\r\nb\n");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_FALSE(frm.mnuFile_Save->isEnabled());
    EXPECT_EQ(frm.windowTitle(), "s.txt");
}

TEST_F(Documents, SaveOfAnUnnamedDocumentRunsSaveAs) {
    TypeText(frm, "hello");
    script.FileAnswers = {scratch.File("out.cpp")};
    EXPECT_TRUE(frm.Editor_Save());
    // Save on an unnamed document goes through the file dialog, and the chosen .cpp name then
    // decides the editor.
    EXPECT_EQ(saReadRaw(scratch.File("out.cpp")), "hello");
    // The new extension moved the text into the C++ editor, unmodified.
    EXPECT_EQ(frm.SE, frm.SECPP);
    EXPECT_EQ(frm.SE->Text(), "hello");
    EXPECT_EQ(frm.SEANY->Text(), "");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_EQ(frm.windowTitle(), "out.cpp");
}

struct OverwriteCase {
    int32_t answer;
    bool saved;
};

class SaveAsOverwrite : public Documents, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(SaveAsOverwrite, OnlyYesReplacesTheExistingFile) {
    const std::string target = scratch.Write("exists.txt", "precious");
    TypeText(frm, "new text");
    script.FileAnswers = {target};
    script.YesNoAnswers = {GetParam().answer};
    EXPECT_EQ(frm.bEditor_FileSaveAs(), GetParam().saved);
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "File exists. Overwrite?");
    // The message text names the full target path.
    EXPECT_EQ(script.Seen[0].saText, target + " exists. Overwrite?");
    EXPECT_EQ(saReadRaw(target), GetParam().saved ? "new text" : "precious");
    EXPECT_EQ(frm.QazVare->FileChanged(), !GetParam().saved);
    // A refused overwrite leaves the document unnamed; only a save that went ahead takes the new
    // name.
    EXPECT_EQ(frm.QazVare->saFileName, GetParam().saved ? target : "");
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAsOverwrite,
                         ::testing::Values(OverwriteCase{1, true}, OverwriteCase{0, false},
                                           OverwriteCase{-1, false}));

TEST_F(Documents, NewStopsWhenItsSaveAsIsRefusedTheOverwrite) {
    const std::string target = scratch.Write("exists.txt", "precious");
    TypeText(frm, "draft");
    // The 1 answers Yes to the save question. The 0 then refuses the overwrite question that Save
    // As asks, and that refusal stops New.
    script.YesNoAnswers = {1, 0};
    script.FileAnswers = {target};
    EXPECT_FALSE(frm.bEditor_FileNew());
    EXPECT_EQ(frm.SE->Text(), "draft");
    EXPECT_EQ(saReadRaw(target), "precious");
}

TEST_F(Documents, FailedSaveKeepsTheDocumentModifiedAndSaysWhy) {
    TypeText(frm, "text");
    // The folder does not exist, so writing into it fails.
    const std::string target = scratch.File("no-such-folder/x.txt");
    script.FileAnswers = {target};
    // The -1 closes the error box.
    script.YesNoAnswers = {-1};
    EXPECT_FALSE(frm.bEditor_FileSaveAs());
    EXPECT_TRUE(frm.QazVare->FileChanged());
    EXPECT_TRUE(frm.mnuFile_Save->isEnabled());
    EXPECT_EQ(frm.SE->Text(), "text");
    // The newly chosen name stays.
    EXPECT_EQ(frm.QazVare->saFileName, target);
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Unable to save file.");
}

// --- Document Info ---------------------------------------------------------------------------

TEST_F(Documents, DocInfoOfAnUnnamedDocument) {
    TypeText(frm, "12345");
    script.YesNoAnswers = {1};
    frm.Editor_DocInfo();
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "Document Info: ");
    // Five typed characters and no file name, so the Filename line ends empty.
    EXPECT_EQ(script.Seen[0].saText, "Filename: \nCharacters: 5\n");
    EXPECT_FALSE(script.Seen[0].bNoVisible);
    // The info box shows only its Yes button, captioned "&Yes" with its mnemonic.
    EXPECT_EQ(script.Seen[0].saYesCaption, "&Yes");
}

TEST_F(Documents, DocInfoCountsLineBreaksAsTheirBytes) {
    const std::string path = scratch.Write("d.txt", "a\r\nb\nc\r");
    Open(path);
    script.YesNoAnswers = {1};
    frm.Editor_DocInfo();
    ASSERT_EQ(script.Seen.size(), 1u);
    // "a\r\nb\nc\r" is seven bytes: three letters plus CRLF counted as 2, LF as 1 and CR as 1.
    EXPECT_EQ(script.Seen[0].saText, "Filename: " + path + "\nCharacters: 7\n");
}

// --- Configuration file as a document ----------------------------------------------------------

TEST_F(Documents, OpenConfigWithoutAFileExplainsWhereItWouldBe) {
    frm.mnuTool_OpenConfigClick();
    ASSERT_EQ(script.PlainMessages.size(), 1u);
    // rfind with position 0 returns 0 only when the message starts with this sentence.
    EXPECT_EQ(script.PlainMessages[0].rfind("Configuration file doesn't exist. ", 0), 0u);
    // The path shown lies under XDG_CONFIG_HOME, which Scratch pointed at its own config folder.
    EXPECT_NE(script.PlainMessages[0].find("Here is the file that will be used by ZarorEvad: " +
                                           scratch.File("config/dideduravir.cfg")),
              std::string::npos);
    EXPECT_EQ(frm.QazVare->saFileName, "");
}

TEST_F(Documents, OpenConfigLoadsTheFileAsTheDocument) {
    // A fresh scratch folder has no config folder, so it is created before the file is written.
    QDir().mkpath(QString::fromStdString(scratch.File("config")));
    const std::string path = scratch.Write("config/dideduravir.cfg", "global.TabWidth=4\r\n");
    frm.mnuTool_OpenConfigClick();
    EXPECT_EQ(frm.QazVare->saFileName, path);
    EXPECT_EQ(frm.SE->Text(), "global.TabWidth=4\r\n");
    EXPECT_EQ(frm.windowTitle(), "dideduravir.cfg");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    // The configuration file opens as plain text, in the language "TEXT".
    EXPECT_EQ(frm.QazVare->saCurrentLang, "TEXT");
}

TEST_F(Documents, OpenConfigAsksToSaveAModifiedDocument) {
    TypeText(frm, "draft");
    script.YesNoAnswers = {-1};
    frm.mnuTool_OpenConfigClick();
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saText, "Save Changes?");
    // Closing the save question stops the command before it looks for the file, so no plain
    // message appears.
    EXPECT_TRUE(script.PlainMessages.empty());
    EXPECT_EQ(frm.SE->Text(), "draft");
}

} // namespace
