// The language and editor a document gets, and what moves with the text between editors.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"
#include "tests/support/app/window_fixture.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

class LanguageModes : public WindowTest {
protected:
    // Opens a new scratch file P_SANAME holding "text".
    void OpenNew(const std::string& P_SANAME) { Open(scratch.Write(P_SANAME, "text")); }
};

// The file name to open, the expected saCurrentLang and the objectName of the editor expected to
// show it.
struct ModeCase {
    const char* file;
    const char* lang;
    const char* editor;
};

class LanguageOfFile : public LanguageModes, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LanguageOfFile, ExtensionSelectsLanguageAndEditor) {
    OpenNew(GetParam().file);
    EXPECT_EQ(frm.QazVare->saCurrentLang, GetParam().lang);
    EXPECT_EQ(saCurrentEditorName(frm), GetParam().editor);
    EXPECT_EQ(frm.SE->Text(), "text");
    EXPECT_FALSE(frm.SE->isHidden());
    // Only one editor holds the document at a time; each of the others is hidden and empty.
    for (VareEditor* se : frm.LanguageEditors) {
        if (se != frm.SE) {
            EXPECT_TRUE(se->isHidden()) << se->objectName().toStdString();
            EXPECT_EQ(se->Text(), "") << se->objectName().toStdString();
        }
    }
}

// Extensions match whatever their case (NOTES.TXT, p.PY), only the last extension counts
// (pkg.tar.pas), and names without an extension or ending in a dot fall back to TEXT.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageOfFile,
    ::testing::Values(ModeCase{"a.cpp", "CPP", "SECPP"}, ModeCase{"NOTES.TXT", "TEXT", "SEANY"},
                      ModeCase{"Makefile", "TEXT", "SEANY"}, ModeCase{"trailing.", "TEXT", "SEANY"},
                      ModeCase{"pkg.tar.pas", "FPC", "SEFPC"}, ModeCase{"x.bas", "BAS", "SEBAS"},
                      ModeCase{"p.PY", "PYTHON", "SEPY"}, ModeCase{"q.sql", "SQL", "SESQL"}));

TEST_F(LanguageModes, NewBringsTheDocumentBackToTheDefaultLanguage) {
    OpenNew("a.cpp");
    EXPECT_TRUE(frm.bEditor_FileNew());
    EXPECT_EQ(frm.QazVare->saCurrentLang, "TEXT");
    EXPECT_EQ(frm.SE, frm.SEANY);
    EXPECT_TRUE(frm.SECPP->isHidden());
}

TEST_F(LanguageModes, TextMovesBetweenEditorsWithoutChangingTheModifiedFlag) {
    TypeText(frm, "unsaved");
    ASSERT_TRUE(frm.QazVare->FileChanged());
    // Setting the name directly and calling ApplyOptions makes the editor choice again from the
    // new extension without saving anything.
    frm.QazVare->saFileName = scratch.File("later.java");
    frm.ApplyOptions();
    EXPECT_EQ(frm.SE, frm.SEJAVA);
    EXPECT_EQ(frm.SE->Text(), "unsaved");
    EXPECT_TRUE(frm.QazVare->FileChanged());
    EXPECT_TRUE(frm.mnuFile_Save->isEnabled());

    // Clearing the flag first shows that it moves unchanged with the text: false stays false, and
    // Save stays disabled.
    frm.QazVare->FileChanged(false);
    frm.QazVare->saFileName = scratch.File("later.xml");
    frm.ApplyOptions();
    EXPECT_EQ(frm.SE, frm.SEXML);
    EXPECT_EQ(frm.SE->Text(), "unsaved");
    EXPECT_EQ(frm.SEJAVA->Text(), "");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_FALSE(frm.mnuFile_Save->isEnabled());
}

TEST_F(LanguageModes, ALowerCaseLanguageNameFindsItsSettingsButUsesThePlainEditor) {
    // The extension "zzz" is mapped to a lower-case "cpp", which finds the C++ settings but does
    // not pick SECPP.
    EditorOptions->ExtXDL.AppendItem_saName_N_saValue("cpp", "zzz");
    OpenNew("odd.zzz");
    EXPECT_EQ(frm.QazVare->saCurrentLang, "cpp");
    EXPECT_NE(frm.QazVare->LangOptions, nullptr);
    EXPECT_EQ(frm.SE, frm.SEANY);
    EXPECT_TRUE(frm.mnuRun->menuAction()->isVisible());
}

TEST_F(LanguageModes, RunMenuFollowsWhetherTheLanguageHasSettings) {
    // This language has no LangOptions entry, so LangOptions stays null and the Run menu is
    // hidden.
    EditorOptions->ExtXDL.AppendItem_saName_N_saValue("NOSETTINGS", "nos");
    OpenNew("a.nos");
    EXPECT_EQ(frm.QazVare->saCurrentLang, "NOSETTINGS");
    EXPECT_EQ(frm.QazVare->LangOptions, nullptr);
    EXPECT_EQ(frm.SE, frm.SEANY);
    EXPECT_FALSE(frm.mnuRun->menuAction()->isVisible());
    // Back to a language with settings: the Run menu returns.
    OpenNew("b.cpp");
    EXPECT_NE(frm.QazVare->LangOptions, nullptr);
    EXPECT_TRUE(frm.mnuRun->menuAction()->isVisible());
}

TEST_F(LanguageModes, UserCommandItemsShowNameOrCommandAndHideEmptyCommands) {
    ASSERT_TRUE(EditorOptions->LangXDL.FoundItem_saName("TEXT"));
    TQXLangOptions* text = TQXEditorOptions::LangOptionsOf(EditorOptions->LangXDL.lpItem);
    // With an empty name the item shows its command, the ampersand in "&Second" stays in the text,
    // and the item with an empty command is hidden.
    text->User1Name = "";
    text->User1Command = "wc -l %1";
    text->User2Name = "&Second";
    text->User2Command = "true";
    text->User3Command = "";
    frm.ApplyOptions();
    EXPECT_EQ(frm.mnuRun_User1->text(), "wc -l %1");
    EXPECT_TRUE(frm.mnuRun_User1->isVisible());
    EXPECT_EQ(frm.mnuRun_User2->text(), "&Second");
    EXPECT_TRUE(frm.mnuRun_User2->isVisible());
    EXPECT_FALSE(frm.mnuRun_User3->isVisible());
}

TEST_F(LanguageModes, DiagnosticModeShowsAMissingExtensionsMapWithoutTouchingTheDocument) {
    frm.QazVare->bDebug = true;
    TypeText(frm, "my precious text");
    frm.QazVare->saFileName = scratch.File("x.nowhere");
    // Begin, Step1, Step2 (not found), the map, Step3.
    script.YesNoAnswers = {-1, -1, -1, -1, -1};
    frm.ApplyOptions();
    ASSERT_EQ(script.Seen.size(), 5u);
    for (const TSeenDialog& d : script.Seen) {
        EXPECT_EQ(d.saCaption, "Information");
    }
    EXPECT_EQ(script.Seen[0].saText, "ApplyOptions - Begin");
    EXPECT_EQ(script.Seen[1].saText, "ApplyOptions - (Step1) CurrentLang: TEXT");
    // The extension is reported in upper case, and when it is missing from ExtXDL the language
    // stays TEXT.
    EXPECT_EQ(script.Seen[2].saText, "ApplyOptions - (Step2) Ext: NOWHERE Not found in ExtXDL.");
    EXPECT_NE(script.Seen[3].saText.find("cpp"), std::string::npos);
    EXPECT_EQ(script.Seen[4].saText, "ApplyOptions - (Step3) Filename:" + frm.QazVare->saFileName +
                                         " Ext: NOWHERE CurrentLang: TEXT");
    // The diagnostic dialogs leave the typed text untouched.
    EXPECT_EQ(frm.SE->Text(), "my precious text");
}

TEST_F(LanguageModes, EmptyDefaultLanguageStaysEmptyOutsideDiagnosticMode) {
    // With no default language the plain editor is used, and the Run menu is hidden because an
    // empty language has no settings.
    EditorOptions->saDefaultLang = "";
    frm.ApplyOptions();
    EXPECT_EQ(frm.QazVare->saCurrentLang, "");
    EXPECT_EQ(frm.SE, frm.SEANY);
    EXPECT_FALSE(frm.mnuRun->menuAction()->isVisible());
}

} // namespace
