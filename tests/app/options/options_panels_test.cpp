// The settings panels of the Editor and Syntax pages: each node edits its own field, values go
// back when the node is left, and a saved file holds them.
#include "app/options/panels/option_panel.h"
#include "platform/widgets/color_box.h"
#include "settings/config_path.h"
#include "settings/editor_options.h"
#include "tests/app/options/options_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

// One edit on one node: where it is, what the user does, where it lands.
struct PanelCase {
    const char* lang; // display name on the Syntax page; null for the Editor page
    // These are the captions from the top of the page's tree down to the node to select.
    std::vector<std::string> path;
    // This is the caption of the panel control the action works on. It can differ from the node's
    // caption, as with the Gutter node and its Width control.
    const char* control;
    std::function<void(QWidget*)> act;
    // Returns true once the edit has reached its field. Several cases also check that a
    // neighbouring field did not receive the value.
    std::function<bool(const TQXEditorOptions&, const TQXLangOptions&)> landed;
};

// The lambda captures the pointer itself, so the text must outlive the returned function. Every
// call in this file passes a string literal.
std::function<void(QWidget*)> TypeIn(const char* P_SA) {
    return [P_SA](QWidget* w) { Type(static_cast<QLineEdit*>(w), P_SA); };
}
std::function<void(QWidget*)> Pick(const char* P_SA) {
    return [P_SA](QWidget* w) { Choose(static_cast<QComboBox*>(w), P_SA); };
}
// Clicks near the left edge at mid-height, where a check box's indicator sits, which flips its
// state.
void Toggle(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
}
// The memo's text is replaced with two lines, the first holding a double space. The stored word
// list must therefore split on runs of spaces and on line breaks, giving alpha, beta and gamma.
void Memo(QWidget* w) {
    auto* memo = static_cast<QPlainTextEdit*>(w);
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, "alpha  beta");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "gamma");
}

// Follows lpNext from lpFirst and compares the item names, in order, with P_WANT.
bool Words(const VFC_XDL& P_LIST, std::vector<std::string> P_WANT) {
    std::vector<std::string> got;
    for (const VFC_DLITEM* i = P_LIST.lpFirst; i; i = i->lpNext) {
        got.push_back(static_cast<const VFC_XDLITEM*>(i)->saName);
    }
    return got == P_WANT;
}

const char* const kHtml = "HTML - HyperText Markup Language";

// One change on a node of every panel kind (and the pairs whose captions mislead).
std::vector<PanelCase> Cases() {
    using E = const TQXEditorOptions&;
    using L = const TQXLangOptions&;
    // The table is built anew on each call, since three tests walk it. Editor cases name a single
    // node, while Syntax cases name a group and then a child.
    return {
        {nullptr,
         {"Tab Width"},
         "Tab Width",
         TypeIn("12"),
         [](E o, L) { return o.TabWidth == 12; }},
        {nullptr,
         {"Highlighting Limit (MB)"},
         "Highlighting Limit (MB)",
         TypeIn("300"),
         [](E o, L) { return o.HighlightLimitMB == 300; }},
        {nullptr,
         {"Hide Selection"},
         "Hide Selection",
         Toggle,
         [](E o, L) { return o.HideSelection; }},
        {nullptr,
         {"Scroll Bars"},
         "Scroll Bars",
         Pick("Auto Vertical"),
         [](E o, L) { return o.ScrollBars == TQXScrollBars::AutoVertical; }},
        {nullptr,
         {"Right Edge Color"},
         "Right Edge Color",
         Pick("Red"),
         [](E o, L) { return o.RightEdgeColor == 0x0000FF; }},
        {nullptr,
         {"Selected Color"},
         "Style: Underline",
         Toggle,
         [](E o, L) { return o.SelectedColor.Style.Underline; }},
        {nullptr, {"Gutter"}, "Width", TypeIn("41"), [](E o, L) { return o.Gutter.Width == 41; }},
        {nullptr,
         {"Border Spacing"},
         "Cell Align Vertical",
         Pick("Right-Bottom"),
         [](E o, L) { return o.BorderSpacing.CellAlignVertical == TQXCellAlign::RightBottom; }},
        {nullptr,
         {"Bookmark Options"},
         "X Offset",
         TypeIn("7"),
         [](E o, L) { return o.BookMarkOptions.XOffset == 7; }},
        {nullptr, {"Font"}, "Size", TypeIn("14"), [](E o, L) { return o.Font.Size == 14; }},
        {kHtml,
         {"Colors and Attributes", "Text"},
         "Foreground",
         Pick("Navy"),
         [](E, L l) {
             // Colours are stored with blue in the high byte: Navy, with red 0, green 0 and blue
             // 128, is 0x800000. The Undefined Key check makes sure that only the Text attribute
             // took the colour.
             return l.TextAttri.Foreground == 0x800000 && l.UnDefKeyAttri.Foreground != 0x800000;
         }},
        {kHtml,
         {"Colors and Attributes", "Undefined Key"},
         "Background",
         Pick("Teal"),
         [](E, L l) {
             // Teal, with red 0, green 128 and blue 128, is 0x808000. The check on Text makes sure
             // the Background change stayed on Undefined Key.
             return l.UnDefKeyAttri.Background == 0x808000 && l.TextAttri.Background != 0x808000;
         }},
        {kHtml,
         {"External Commands", "User3"},
         "Command:",
         TypeIn("make three"),
         [](E, L l) { return l.User3Command == "make three" && l.User4Command != "make three"; }},
        {kHtml,
         {"External Commands", "User4"},
         "Name:",
         TypeIn("Fourth"),
         [](E, L l) { return l.User4Name == "Fourth" && l.User3Name != "Fourth"; }},
        {kHtml,
         {"External Commands", "Save when compiled or run"},
         "Save when compiled or run",
         Toggle,
         [](E, L l) { return !l.SaveOnCompile; }},
        {"SQL",
         {"Syntax Properies", "SQL Dialect"},
         "SQL Dialect",
         Pick("MySQL"),
         [](E, L l) { return l.SQLDialect == TQXSQLDialect::MySQL; }},
        {"SQL",
         {"Syntax Properies", "Table Names"},
         "Table Names",
         Memo,
         [](E, L l) {
             // Words compares the names in list order, so the order of the memo's lines must be
             // kept.
             return Words(l.TableNames, {"alpha", "beta", "gamma"});
         }},
        {"SQL",
         {"Syntax Properies", "Default Filter"},
         "Default Filter",
         TypeIn(" SQL|*.sql "),
         [](E, L l) { return l.DefaultFilter == " SQL|*.sql "; }},
    };
}

// This fixture applies one PanelCase through the dialog and checks where it landed. The options
// object checked can be the working copy, the settings in use or one read back from file.
class OptionPanels : public OptionsTest {
protected:
    // The Syntax page is opened and the language picked first, because its tree has nodes only
    // once a language is chosen. Editor cases go straight to the Editor page.
    void Apply(const PanelCase& P_C) {
        if (P_C.lang) {
            SelectPage(dlg, "Syntax");
            Choose(dlg.cboLanguage, P_C.lang);
        } else {
            SelectPage(dlg, "Editor");
        }
        SelectNode(P_C.lang ? dlg.Syntax_Tree : dlg.Editor_Tree, P_C.path);
        // The control is found by its caption. If it is missing, the assert ends Apply before the
        // action runs.
        QWidget* control = dlg.Panel->Control(P_C.control);
        ASSERT_NE(control, nullptr) << P_C.control;
        P_C.act(control);
    }
    // Editor cases get a static empty language, which their checks ignore. Syntax cases look the
    // language up by display name, and the successful lookup makes it current, so lpItem points at
    // it.
    bool bLanded(const PanelCase& P_C, TQXEditorOptions& P_O) {
        static const TQXLangOptions none("", "");
        const TQXLangOptions* lang = &none;
        if (P_C.lang) {
            EXPECT_TRUE(P_O.LangXDL.FoundItem_saValue(P_C.lang));
            lang = TQXEditorOptions::LangOptionsOf(P_O.LangXDL.lpItem);
        }
        return P_C.landed(P_O, *lang);
    }
};

// Each edit must stay out of the working copy while its node is shown. Switching to the Languages
// page leaves the node and stores the edit.
TEST_F(OptionPanels, EachNodeStoresIntoItsOwnFieldWhenLeft) {
    Open();
    for (const PanelCase& c : Cases()) {
        Apply(c);
        EXPECT_FALSE(bLanded(c, *TempOptions)) << c.path.back() << ": stored before leaving";
        SelectPage(dlg, "Languages");
        EXPECT_TRUE(bLanded(c, *TempOptions)) << c.path.back();
    }
}

// All edits are made in one session. The last node is never left before Save, so Save must also
// store the values still shown on the panel. Every change must then appear both in the written
// file and in the settings in use.
TEST_F(OptionPanels, SavedFileHoldsAChangeOfEveryPanelKind) {
    Open();
    for (const PanelCase& c : Cases()) {
        Apply(c);
    }
    Click(dlg.Options_btnSave);
    TQXEditorOptions read;
    ASSERT_TRUE(read.bLoadEditorOptionsFromFile(nullptr, saConfigFilePath()));
    for (const PanelCase& c : Cases()) {
        // Within one session a later edit of the same node wins; the table has none.
        EXPECT_TRUE(bLanded(c, read)) << c.path.back();
        EXPECT_TRUE(bLanded(c, *EditorOptions)) << c.path.back();
    }
}

// Letters in a numeric field are stored as 0, replacing the old value.
TEST_F(OptionPanels, MalformedNumberStoresZero) {
    Open();
    Apply({nullptr, {"Max Undo"}, "Max Undo", TypeIn("abc"), {}});
    SelectPage(dlg, "Languages");
    EXPECT_EQ(TempOptions->MaxUndo, 0);
}

// Two switches are set in the working copy before the node opens, so the list's initial check
// marks can be compared with them. Space on the current item flips each one, and the flip is
// stored by caption when the page is left.
TEST_F(OptionPanels, OptionsCheckListShowsAllSwitchesSortedAndStoresByCaption) {
    Open();
    TempOptions->Options.NoCaret = false;
    TempOptions->Options2.AutoHideCursor = true;
    SelectPage(dlg, "Editor");
    SelectNode(dlg.Editor_Tree, {"Options"});
    auto* list = dlg.Panel->findChild<QListWidget*>("panelCheckList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 39);
    QStringList captions;
    for (int i = 0; i < list->count(); ++i) {
        captions << list->item(i)->text();
    }
    // Sorting a copy and comparing it with the original shows the list was already in alphabetical
    // order.
    QStringList sorted = captions;
    sorted.sort();
    EXPECT_EQ(captions, sorted);
    QListWidgetItem* auto_hide = list->findItems("Auto Hide Cursor", Qt::MatchExactly)[0];
    QListWidgetItem* no_caret = list->findItems("No Caret", Qt::MatchExactly)[0];
    EXPECT_EQ(auto_hide->checkState(), Qt::Checked);
    EXPECT_EQ(no_caret->checkState(), Qt::Unchecked);
    list->setFocus();
    list->setCurrentItem(no_caret);
    QTest::keyClick(list, Qt::Key_Space);
    list->setCurrentItem(auto_hide);
    QTest::keyClick(list, Qt::Key_Space);
    SelectPage(dlg, "Languages");
    EXPECT_TRUE(TempOptions->Options.NoCaret);
    EXPECT_FALSE(TempOptions->Options2.AutoHideCursor);
}

// The name list starts with "default", which stands for an empty name. A name that is not in the
// list is still shown and kept, and typing into the editable box stores the typed text.
TEST_F(OptionPanels, FontNameDefaultIsTheEmptyName) {
    Open();
    TempOptions->Font.Name = "Mono";
    TempOptions->Font.CharSet = TQXCharSet::VIETNAMESE;
    SelectPage(dlg, "Editor");
    SelectNode(dlg.Editor_Tree, {"Font"});
    auto* names = static_cast<QComboBox*>(dlg.Panel->Control("Name"));
    EXPECT_EQ(names->itemText(0), "default");
    EXPECT_EQ(names->currentText(), "Mono");
    auto* charsets = static_cast<QComboBox*>(dlg.Panel->Control("CharSet"));
    EXPECT_EQ(charsets->currentText(), "VIETNAMESE_CHARSET");
    // VIETNAMESE_CHARSET is the last entry, so the check also shows the list reaches its final
    // item.
    EXPECT_EQ(charsets->currentIndex(), charsets->count() - 1);
    Choose(names, "default");
    SelectPage(dlg, "Languages");
    EXPECT_EQ(TempOptions->Font.Name, "");
    SelectPage(dlg, "Editor");
    names = static_cast<QComboBox*>(dlg.Panel->Control("Name"));
    // With the name now empty, the list holds only the default entry.
    EXPECT_EQ(names->count(), 1);
    names->setFocus();
    names->lineEdit()->selectAll();
    QTest::keyClicks(names->lineEdit(), "Typed Font");
    SelectPage(dlg, "Languages");
    EXPECT_EQ(TempOptions->Font.Name, "Typed Font");
}

TEST_F(OptionPanels, FontDialogChoiceReachesThePanelAndTheSettingWhenLeft) {
    Open();
    // The font picker hook is replaced with a function that sets family, size and bold and returns
    // true. The earlier hook is put back at the end.
    const auto saved = TOptionPanel::FontPicker();
    TOptionPanel::FontPicker() = [](QFont& f, QWidget*) {
        f.setFamily("Picked");
        f.setPointSize(17);
        f.setBold(true);
        return true;
    };
    const int32_t size = TempOptions->Font.Size;
    SelectPage(dlg, "Editor");
    SelectNode(dlg.Editor_Tree, {"Font"});
    Click(dlg.Panel->findChild<QWidget*>("panelfont_btn"));
    // The picked font goes onto the panel only and reaches the setting when the page is left.
    EXPECT_EQ(TempOptions->Font.Size, size) << "stored only when left";
    SelectPage(dlg, "Languages");
    EXPECT_EQ(TempOptions->Font.Name, "Picked");
    EXPECT_EQ(TempOptions->Font.Size, 17);
    EXPECT_TRUE(TempOptions->Font.Style.Bold);
    TOptionPanel::FontPicker() = saved;
}

// A cursor number with no name selects no entry, shown as index -1. Leaving the node keeps the raw
// -5 rather than rewriting it.
TEST_F(OptionPanels, CursorWithoutNameIsShownAsNoEntryAndKept) {
    EditorOptions->Gutter.Cursor = static_cast<int16_t>(-5);
    Open();
    SelectPage(dlg, "Editor");
    SelectNode(dlg.Editor_Tree, {"Gutter"});
    EXPECT_EQ(static_cast<QComboBox*>(dlg.Panel->Control("Cursor"))->currentIndex(), -1);
    SelectPage(dlg, "Languages");
    EXPECT_EQ(TempOptions->Gutter.Cursor.Raw, -5);
}

TEST_F(OptionPanels, AttributeSampleIsDrawnWithTheAttribute) {
    Open();
    SelectPage(dlg, "Editor");
    SelectNode(dlg.Editor_Tree, {"Line Highlight Color"});
    Choose(static_cast<QComboBox*>(dlg.Panel->Control("Foreground")), "Red");
    Choose(static_cast<QComboBox*>(dlg.Panel->Control("Background")), "Yellow");
    Toggle(dlg.Panel->Control("Style: Bold"));
    QLabel* sample = dlg.Panel->Sample();
    ASSERT_NE(sample, nullptr);
    // The label is grabbed as an image. Pixel (1,1) must show the yellow background, and some
    // strongly red pixel must come from the drawn text.
    const QImage img = sample->grab().toImage();
    EXPECT_EQ(img.pixelColor(1, 1), QColor(255, 255, 0));
    bool red = false;
    for (int y = 0; y < img.height() && !red; ++y) {
        for (int x = 0; x < img.width() && !red; ++x) {
            const QColor c = img.pixelColor(x, y);
            // Anti-aliased glyph edges blend into the background, so any clearly red pixel counts,
            // not an exact match.
            red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    }
    EXPECT_TRUE(red) << "no text drawn in the foreground colour";
    EXPECT_TRUE(sample->font().bold());
}

// Custom... asks the replaceable picker for a colour. QColor(1,2,3) is stored as 0x030201, with
// blue in the high byte. A picker that returns an invalid QColor, as a cancelled colour dialog
// does, leaves the colour as it was.
TEST_F(OptionPanels, CustomColourComesFromTheColourDialog) {
    Open();
    const auto saved = ColorBox::CustomColorPicker();
    ColorBox::CustomColorPicker() = [](const QColor&, QWidget*) { return QColor(1, 2, 3); };
    SelectPage(dlg, "Editor");
    SelectNode(dlg.Editor_Tree, {"Color"});
    auto* box = static_cast<ColorBox*>(dlg.Panel->Control("Color"));
    Choose(box, "Custom...");
    SelectPage(dlg, "Languages");
    EXPECT_EQ(TempOptions->Color, 0x030201);
    ColorBox::CustomColorPicker() = [](const QColor&, QWidget*) { return QColor(); };
    SelectPage(dlg, "Editor");
    box = static_cast<ColorBox*>(dlg.Panel->Control("Color"));
    EXPECT_EQ(box->Color(), 0x030201);
    Choose(box, "Custom...");
    EXPECT_EQ(box->Color(), 0x030201) << "a cancelled colour dialog keeps the colour";
    ColorBox::CustomColorPicker() = saved;
}

} // namespace
