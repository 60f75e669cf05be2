// The options dialog's frame, its extension and language pages and its three buttons, driven
// through the dialog's own controls.
#include "app/options/panels/option_panel.h"
#include "settings/config_path.h"
#include "settings/editor_options.h"
#include "tests/app/options/options_test_support.h"
#include "tests/support/files.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

namespace {

// This is the exact wording the dialog shows when an extension holds a period or a space. Two
// cases below compare it word for word.
const char* const kPeriods =
    "Periods and spaces are not allowed in file extenstions. Periods are implied.";

// Collects every row's text in row order, so a whole list can be checked with one QStringList
// comparison.
QStringList Texts(const QListWidget* P_LIST) {
    QStringList sa;
    for (int i = 0; i < P_LIST->count(); ++i) {
        sa << P_LIST->item(i)->text();
    }
    return sa;
}

// Does the same for a drop-down's entries in index order. The current selection plays no part.
QStringList Texts(const QComboBox* P_BOX) {
    QStringList sa;
    for (int i = 0; i < P_BOX->count(); ++i) {
        sa << P_BOX->itemText(i);
    }
    return sa;
}

using OptionsDialog = OptionsTest;

// Each case types an extension with Perl chosen and clicks Add. A non-null stored value is what
// the working copy must then hold. A null one means the dialog must refuse the text and show the
// given message. For example, "  foo  " is stored as foo, while "C" is refused because CPP already
// owns it.
TEST_F(OptionsDialog, ExtensionsAreTrimmedCheckedAndAddedToTheChosenLanguage) {
    Open();
    struct Case {
        const char* typed;
        std::string message;
        const char* stored; // null: nothing added
    } cases[] = {
        {"  foo  ", "", "foo"},
        {"C", "That File Extension is already in use for CPP", nullptr},
        {"Py", "That File Extension is already in use for PYTHON", nullptr},
        {"a.b", kPeriods, nullptr},
        {"a b", kPeriods, nullptr},
        {"x=y", "", "x=y"},
    };
    // Perl is chosen once, before the loop. Every accepted extension is filed under its short name
    // PERL, which the Item_saName check below verifies.
    Choose(dlg.FileExt_cboLanguage, "Perl");
    for (const Case& c : cases) {
        // The messages are cleared each round, so the check below sees only what this one click
        // produced.
        script.PlainMessages.clear();
        // This count is taken before the click: an accepted case must add exactly one item, and a
        // refused one none.
        const int before = TempOptions->ExtXDL.iItems;
        Type(dlg.vareNewExt, c.typed);
        Click(dlg.FileExt_btnAdd);
        EXPECT_EQ(script.PlainMessages, c.message.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.message})
            << c.typed;
        if (c.stored) {
            EXPECT_EQ(TempOptions->ExtXDL.iItems, before + 1);
            // A successful lookup leaves the found item current, so Item_saName then reads the
            // language that item was filed under.
            ASSERT_TRUE(TempOptions->ExtXDL.FoundItem_saValue(c.stored, true)) << c.typed;
            EXPECT_EQ(TempOptions->ExtXDL.Item_saName(), "PERL");
            // Accepted text is cleared from the edit, so the next extension starts from an empty
            // field.
            EXPECT_TRUE(dlg.vareNewExt->text().isEmpty());
        } else {
            EXPECT_EQ(TempOptions->ExtXDL.iItems, before) << c.typed;
            // The refused text stays, trimmed.
            EXPECT_EQ(dlg.vareNewExt->text(), QString(c.typed).trimmed());
        }
    }
    // The list shows Perl's existing pl alongside the two accepted entries. Nothing that was
    // refused appears in it.
    EXPECT_EQ(Texts(dlg.FileExt_Listbox), (QStringList{"foo", "pl", "x=y"}));
    // The settings in use do not see the working copy's changes.
    EXPECT_FALSE(EditorOptions->ExtXDL.FoundItem_saValue("foo"));
}

// This test walks every button through each condition that enables it. On the extensions page, Add
// needs both a chosen language and non-blank text, and Delete needs a selected row. On the
// languages page, Add needs non-blank text and Delete needs a selected language.
TEST_F(OptionsDialog, ButtonsAreEnabledOnlyWithWhatTheyNeed) {
    Open();
    EXPECT_FALSE(dlg.FileExt_btnAdd->isEnabled());
    EXPECT_FALSE(dlg.FileExt_btnDelete->isEnabled());
    // Text alone is not enough here, because no language has been chosen yet.
    Type(dlg.vareNewExt, "zz");
    EXPECT_FALSE(dlg.FileExt_btnAdd->isEnabled()) << "no language chosen";
    Choose(dlg.FileExt_cboLanguage, "C++");
    EXPECT_TRUE(dlg.FileExt_btnAdd->isEnabled());
    // Spaces alone count as blank text, so Add turns off again.
    Type(dlg.vareNewExt, "   ");
    EXPECT_FALSE(dlg.FileExt_btnAdd->isEnabled()) << "blank text";
    // C++ shows c, cpp and h, so row 1 is cpp.
    EXPECT_EQ(Texts(dlg.FileExt_Listbox), (QStringList{"c", "cpp", "h"}));
    dlg.FileExt_Listbox->setCurrentRow(1);
    EXPECT_TRUE(dlg.FileExt_btnDelete->isEnabled());
    // Deleting removes cpp from the working copy as well as from the list. No row is left
    // selected, so Delete turns off.
    Click(dlg.FileExt_btnDelete);
    EXPECT_EQ(Texts(dlg.FileExt_Listbox), (QStringList{"c", "h"}));
    EXPECT_FALSE(TempOptions->ExtXDL.FoundItem_saValue("cpp"));
    EXPECT_FALSE(dlg.FileExt_btnDelete->isEnabled());

    SelectPage(dlg, "Languages");
    EXPECT_FALSE(dlg.Language_btnAdd->isEnabled());
    EXPECT_FALSE(dlg.Language_btnDelete->isEnabled());
    Type(dlg.Language_vareNew, " ");
    EXPECT_FALSE(dlg.Language_btnAdd->isEnabled());
    Type(dlg.Language_vareNew, "ABC");
    EXPECT_TRUE(dlg.Language_btnAdd->isEnabled());
    dlg.Language_List->setCurrentRow(0);
    EXPECT_TRUE(dlg.Language_btnDelete->isEnabled());
}

// The test first tries refused short names and a duplicate, then adds a language that must appear
// in all four language lists. Deleting that language keeps the extensions still filed under its
// short name. Adding the same short name again brings them back under the new display text.
TEST_F(OptionsDialog, AddedLanguageIsListedEverywhereAndDeletedKeepingItsExtensions) {
    Open();
    SelectPage(dlg, "Languages");
    // Each of these three names holds one character the short-name rule forbids, so each gets the
    // same message.
    for (const char* bad : {"A.B", "A B", "A=B"}) {
        script.PlainMessages.clear();
        Type(dlg.Language_vareNew, bad);
        Click(dlg.Language_btnAdd);
        EXPECT_EQ(script.PlainMessages,
                  std::vector<std::string>{
                      "Periods, Equal signs and Spaces are not allowed in language shortname."});
    }
    script.PlainMessages.clear();
    Type(dlg.Language_vareNew, "cpp");
    Click(dlg.Language_btnAdd);
    // The typed cpp matches the existing CPP although the case differs. The message names the
    // owner by its short name and description.
    EXPECT_EQ(script.PlainMessages,
              std::vector<std::string>{"That Language is already in use for CPP:C++"});

    const int languages = TempOptions->LangXDL.iItems;
    // The padding is trimmed, giving the short name ABC with an empty description.
    Type(dlg.Language_vareNew, " ABC ");
    Click(dlg.Language_btnAdd);
    ASSERT_EQ(TempOptions->LangXDL.iItems, languages + 1);
    TQXLangOptions* abc = Lang("ABC");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->saName, "ABC");
    EXPECT_EQ(abc->saValue, "");
    EXPECT_TRUE(Texts(dlg.Language_List).contains("ABC"));
    // The syntax page's chooser, the extensions page's chooser and the default-highlight list all
    // gain the new entry at once.
    EXPECT_TRUE(Texts(dlg.cboLanguage).contains("ABC"));
    EXPECT_TRUE(Texts(dlg.FileExt_cboLanguage).contains("ABC"));
    EXPECT_TRUE(Texts(dlg.Language_cboDefaultHighlight).contains("ABC"));

    SelectPage(dlg, "File Extentions");
    Choose(dlg.FileExt_cboLanguage, "ABC");
    Type(dlg.vareNewExt, "abx");
    Click(dlg.FileExt_btnAdd);

    SelectPage(dlg, "Languages");
    dlg.Language_List->setCurrentRow(static_cast<int>(Texts(dlg.Language_List).indexOf("ABC")));
    // Deleting the language removes it from every list, but the abx extension stays filed under
    // ABC in the working copy.
    Click(dlg.Language_btnDelete);
    EXPECT_EQ(Lang("ABC"), nullptr);
    EXPECT_FALSE(Texts(dlg.cboLanguage).contains("ABC"));
    ASSERT_TRUE(TempOptions->ExtXDL.FoundItem_saValue("abx"));
    EXPECT_EQ(TempOptions->ExtXDL.Item_saName(), "ABC");

    // Adding ABC again with the description Again makes Again the name shown in the choosers. The
    // orphaned abx then appears under it.
    Type(dlg.Language_vareNew, "ABC");
    Type(dlg.Language_vareNewDesc, "Again");
    Click(dlg.Language_btnAdd);
    SelectPage(dlg, "File Extentions");
    Choose(dlg.FileExt_cboLanguage, "Again");
    EXPECT_EQ(Texts(dlg.FileExt_Listbox), QStringList{"abx"});
}

// The default-highlight list must show the display text of the language whose short name is the
// saved default. The lambda looks that text up in the settings in use.
TEST_F(OptionsDialog, DefaultLanguageChoiceGoesIntoTheWorkingCopy) {
    Open();
    SelectPage(dlg, "Languages");
    EXPECT_EQ(dlg.Language_cboDefaultHighlight->currentText().toStdString(), [] {
        EditorOptions->LangXDL.FoundItem_saName(EditorOptions->saDefaultLang, true);
        return EditorOptions->LangXDL.Item_saValue();
    }());
    // Choosing Python stores its short name PYTHON in the working copy at once, without any button
    // press.
    Choose(dlg.Language_cboDefaultHighlight, "Python");
    EXPECT_EQ(TempOptions->saDefaultLang, "PYTHON");
}

// Changes on two pages reach the working copy, with the tab width landing once its page is left.
// Yet Cancel returns 0, and the settings in use serialise to the same text as before.
TEST_F(OptionsDialog, CancelLeavesTheSettingsInUseUntouched) {
    // Comparing the settings as file text catches a change in any field without checking the
    // fields one by one.
    const std::string before = saConfigText(*EditorOptions, scratch);
    Open();
    Choose(dlg.FileExt_cboLanguage, "Perl");
    Type(dlg.vareNewExt, "plx");
    Click(dlg.FileExt_btnAdd);
    SelectPage(dlg, "Editor");
    SelectNode(dlg.Editor_Tree, {"Tab Width"});
    Type(static_cast<QLineEdit*>(dlg.Panel->Control("Tab Width")), "3");
    // Leaving the Editor page stores the typed tab width into the working copy.
    SelectPage(dlg, "Languages");
    EXPECT_EQ(TempOptions->TabWidth, 3);
    Click(dlg.Options_btnCancel);
    EXPECT_EQ(dlg.iResult, 0);
    EXPECT_EQ(saConfigText(*EditorOptions, scratch), before);
}

// ShowModal runs its own event loop, so the user's steps are queued on a zero timer and run inside
// that loop. Options_btnApply ends the loop with 1 and copies the working copy into the settings
// in use.
TEST_F(OptionsDialog, OkStoresTheShownPanelCopiesBackAndReturnsOne) {
    QTimer::singleShot(0, [this] {
        SelectPage(dlg, "Editor");
        SelectNode(dlg.Editor_Tree, {"Right Edge"});
        Type(static_cast<QLineEdit*>(dlg.Panel->Control("Right Edge")), "100");
        Click(dlg.Options_btnApply);
    });
    EXPECT_EQ(dlg.ShowModal(), 1);
    EXPECT_EQ(EditorOptions->RightEdge, 100);
}

// Even with nothing changed, Options_btnApply still closes the dialog with 1.
TEST_F(OptionsDialog, OkWithoutChangesReturnsOne) {
    QTimer::singleShot(0, [this] { Click(dlg.Options_btnApply); });
    EXPECT_EQ(dlg.ShowModal(), 1);
}

// Save writes the file and copies the working copy back, but keeps the dialog open with iResult
// set to 1. The later Cancel closes the dialog with 0, yet what Save copied back stays in place.
TEST_F(OptionsDialog, SaveWritesTheFileAndCopiesBackThenCancelReportsZero) {
    QTimer::singleShot(0, [this] {
        Choose(dlg.FileExt_cboLanguage, "Perl");
        Type(dlg.vareNewExt, "plx");
        Click(dlg.FileExt_btnAdd);
        Click(dlg.Options_btnSave);
        EXPECT_EQ(dlg.iResult, 1);
        EXPECT_TRUE(dlg.isVisible());
        Click(dlg.Options_btnCancel);
    });
    EXPECT_EQ(dlg.ShowModal(), 0);
    const std::string path = saConfigFilePath();
    EXPECT_EQ(script.PlainMessages,
              std::vector<std::string>{"Your settings saved successfully to: " + path});
    EXPECT_TRUE(EditorOptions->ExtXDL.FoundItem_saValue("plx"));
    // Loading the file into a fresh options object shows that the extension reached disk together
    // with its language.
    TQXEditorOptions read;
    ASSERT_TRUE(read.bLoadEditorOptionsFromFile(nullptr, path));
    ASSERT_TRUE(read.ExtXDL.FoundItem_saValue("plx"));
    EXPECT_EQ(read.ExtXDL.Item_saName(), "PERL");
}

// A directory where the configuration file should be makes the write fail. The dialog must then
// report the path, keep iResult at 0 and stay open. The directory and the settings in use must be
// left as they were.
TEST_F(OptionsDialog, FailedSaveLeavesFileAndSettingsInUseUnchanged) {
    const std::string path = saConfigFilePath();
    // A folder where the file should be: nothing can be written there.
    std::filesystem::create_directories(path);
    const std::string before = saConfigText(*EditorOptions, scratch);
    Open();
    Choose(dlg.FileExt_cboLanguage, "Perl");
    Type(dlg.vareNewExt, "plx");
    Click(dlg.FileExt_btnAdd);
    script.PlainMessages.clear();
    Click(dlg.Options_btnSave);
    // The failure report must be the last message shown.
    ASSERT_FALSE(script.PlainMessages.empty());
    EXPECT_EQ(script.PlainMessages.back(), "Unable to save configuration to: " + path);
    EXPECT_EQ(dlg.iResult, 0);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(saConfigText(*EditorOptions, scratch), before);
}

// Before a language is picked, the Syntax page shows the chooser and a help label but no panel,
// and its tree is empty. Picking SQL fills three top-level nodes, and the third holds SQL Dialect
// as its third child.
TEST_F(OptionsDialog, SyntaxPageWithoutLanguageIsWideThenNarrowsToTheLanguagesTree) {
    Open();
    SelectPage(dlg, "Syntax");
    EXPECT_TRUE(dlg.cboLanguage->isVisible());
    EXPECT_TRUE(dlg.lblLanguage->isVisible());
    EXPECT_FALSE(dlg.Panel->isVisible());
    EXPECT_TRUE(dlg.Syntax_lblHelp->isVisible());
    EXPECT_EQ(dlg.Syntax_Tree->topLevelItemCount(), 0);
    Choose(dlg.cboLanguage, "SQL");
    ASSERT_EQ(dlg.Syntax_Tree->topLevelItemCount(), 3);
    EXPECT_EQ(dlg.Syntax_Tree->topLevelItem(2)->child(2)->text(0), "SQL Dialect");
    // Selecting a node swaps the help label for the settings panel. Moving to Languages then hides
    // both the chooser and the panel.
    SelectNode(dlg.Syntax_Tree, {"Syntax Properies", "SQL Dialect"});
    EXPECT_TRUE(dlg.Panel->isVisible());
    EXPECT_FALSE(dlg.Syntax_lblHelp->isVisible());
    SelectPage(dlg, "Languages");
    EXPECT_FALSE(dlg.cboLanguage->isVisible());
    EXPECT_FALSE(dlg.Panel->isVisible());
}

// The menu action opens its own dialog modally, and the zero timer fires inside that modal loop,
// where activeModalWidget finds the dialog. After Apply, the new right edge reaches both the
// settings and the main window's spin box, and TempOptions is null again.
TEST_F(OptionsDialog, ToolsOptionsOpensTheDialogAndAppliesItsResult) {
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TfrmOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        SelectPage(*d, "Editor");
        SelectNode(d->Editor_Tree, {"Right Edge"});
        Type(static_cast<QLineEdit*>(d->Panel->Control("Right Edge")), "99");
        Click(d->Options_btnApply);
    });
    frm.mnuTools_Options->trigger();
    EXPECT_EQ(EditorOptions->RightEdge, 99);
    EXPECT_EQ(frm.sedtRightEdge->value(), 99);
    EXPECT_EQ(TempOptions, nullptr);
}

} // namespace
