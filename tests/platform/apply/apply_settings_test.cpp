// The settings reaching the editor and its highlighter.
#include "platform/apply/apply_settings.h"
#include "platform/apply/colors.h"
#include "platform/apply/editor_behaviour.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/any_scanner.h"
#include "platform/highlighters/highlighter.h"
#include "settings/editor_options.h"
#include "tests/platform/apply/control_reading.h"

#include <QApplication>
#include <Qsci/qscilexer.h>
#include <Qsci/qscilexercpp.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

using B = QsciScintillaBase;

// Fixture whose tests each start from default options; Apply and StyleAt act on one editor the way
// the main window and the user would.
class ApplySettingsTest : public ::testing::Test {
protected:
    void SetUp() override { options.LoadDefaults(); }

    // Finds the language's settings by name in LangXDL and then reads them through lpItem, so the
    // lookup has to come right before the read.
    TQXLangOptions& Lang(const char* P_NAME) {
        EXPECT_TRUE(options.LangXDL.FoundItem_saName(P_NAME)) << P_NAME;
        return *TQXEditorOptions::LangOptionsOf(options.LangXDL.lpItem);
    }

    // What the main window does for a document of language P_NAME in editor P_ED.
    void Apply(VareEditor& P_ED, const char* P_NAME) {
        // Editor-wide options go first and the language's options on top, in the same order every
        // time Apply runs.
        ApplyEditorOptions(P_ED, options);
        ApplyLanguageOptions(P_ED, Lang(P_NAME));
    }

    // Sets the text, styles it all (an end of -1 means up to the end of the document), and returns
    // the style at the first match of P_WORD; in "BEGIN stuff finish begin", "finish" is at offset
    // 12.
    int StyleAt(VareEditor& P_ED, const std::string& P_TEXT, const std::string& P_WORD) {
        P_ED.SetText(P_TEXT);
        P_ED.SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
        return static_cast<int>(
            P_ED.SendScintilla(B::SCI_GETSTYLEAT, static_cast<unsigned long>(P_TEXT.find(P_WORD))));
    }

    TQXEditorOptions options;
};

// The size read before the change shows that 17 is a real change. The loop then checks plain lexer
// styles as well as the default and line-number styles.
TEST_F(ApplySettingsTest, FontSizeReachesTheEditorAndFollowsToAnotherLanguage) {
    VareEditor cpp;
    VareEditor text;
    InstallHighlighter(cpp, "CPP");
    Apply(cpp, "CPP");
    const long before = cpp.SendScintilla(B::SCI_STYLEGETSIZE, 0);
    options.Font.Size = 17;
    Apply(cpp, "CPP");
    EXPECT_NE(before, 17);
    for (int s : {0, 5, 11, int(B::STYLE_DEFAULT), int(B::STYLE_LINENUMBER)}) {
        EXPECT_EQ(cpp.SendScintilla(B::SCI_STYLEGETSIZE, s), 17) << s;
    }
    // The TEXT editor gets no InstallHighlighter call, so Apply alone must size its configurable
    // highlighter's Key style.
    Apply(text, "TEXT");
    EXPECT_EQ(text.SendScintilla(B::SCI_STYLEGETSIZE, int(TAnyStyle::Key)), 17);
}

// The option is stored inverted: hiding false means the always-visible flag is on.
TEST_F(ApplySettingsTest, AlwaysVisibleCaretIsOnUnlessHidden) {
    VareEditor ed;
    options.Options2.AlwaysHideVisibleCaret = false;
    ApplyEditorOptions(ed, options);
    EXPECT_TRUE(EditorBehaviourFlags(ed).bAlwaysVisibleCaret);
    options.Options2.AlwaysHideVisibleCaret = true;
    ApplyEditorOptions(ed, options);
    EXPECT_FALSE(EditorBehaviourFlags(ed).bAlwaysVisibleCaret);
}

// The keywords go in as "begin" and "Finish", and the text uses "BEGIN" and "finish". Both match,
// so keyword matching ignores case both ways.
TEST_F(ApplySettingsTest, LowerCaseKeywordsOfAConfigurableLanguageAreKeywords) {
    VareEditor ed;
    TQXLangOptions& text = Lang("TEXT");
    text.KeyWords.AppendItem_saName("begin");
    text.KeyWords.AppendItem_saName("Finish");
    Apply(ed, "TEXT");
    // Applying TEXT settings installs the configurable highlighter by itself.
    EXPECT_STREQ(CurrentHighlighter(ed)->Info().saName, "SynAnySyn1");
    const std::string doc = "BEGIN stuff finish begin";
    EXPECT_EQ(StyleAt(ed, doc, "BEGIN"), int(TAnyStyle::Key));
    EXPECT_EQ(StyleAt(ed, doc, "finish"), int(TAnyStyle::Key));
    EXPECT_EQ(StyleAt(ed, doc, "stuff"), int(TAnyStyle::Identifier));
    // The keyword colour is the language's KeyAttri (blue, bold).
    EXPECT_EQ(FromScintilla(ed.SendScintilla(B::SCI_STYLEGETFORE, int(TAnyStyle::Key))),
              QColor(0, 0, 255));
    EXPECT_TRUE(StyleBold(ed, int(TAnyStyle::Key)));
}

// Snapshots foreground, background and weight for all 128 lexer styles. Changing only ElementAttri
// must leave every value as it was for XML.
TEST_F(ApplySettingsTest, XmlElementAttriChangesNothingCommentAttriChangesComments) {
    VareEditor ed;
    InstallHighlighter(ed, "XML");
    Apply(ed, "XML");
    std::vector<long> before;
    for (int s = 0; s < 128; ++s) {
        before.push_back(ed.SendScintilla(B::SCI_STYLEGETFORE, s));
        before.push_back(ed.SendScintilla(B::SCI_STYLEGETBACK, s));
        before.push_back(ed.SendScintilla(B::SCI_STYLEGETWEIGHT, s));
    }
    TQXLangOptions& xml = Lang("XML");
    xml.ElementAttri.Foreground = 0x00FF00;
    xml.ElementAttri.Background = 0x0000FF;
    xml.ElementAttri.Style.Bold = false;
    Apply(ed, "XML");
    std::vector<long> after;
    for (int s = 0; s < 128; ++s) {
        after.push_back(ed.SendScintilla(B::SCI_STYLEGETFORE, s));
        after.push_back(ed.SendScintilla(B::SCI_STYLEGETBACK, s));
        after.push_back(ed.SendScintilla(B::SCI_STYLEGETWEIGHT, s));
    }
    EXPECT_EQ(before, after);

    xml.CommentAttri.Foreground = 0x123456;
    Apply(ed, "XML");
    // The style of "note" inside <!-- --> is the comment style, whatever number the XML lexer
    // gives it.
    const int comment = StyleAt(ed, "<a><!-- note --></a>", "note");
    EXPECT_EQ(FromScintilla(ed.SendScintilla(B::SCI_STYLEGETFORE, comment)),
              ColorToQColor(0x123456));
}

// Colour values are 0x00BBGGRR, so 0x00FFFF is red FF, green FF and blue 00, which is QColor(255,
// 255, 0).
TEST_F(ApplySettingsTest, CopyingRuleColoursAndStyleFlags) {
    VareEditor ed;
    InstallHighlighter(ed, "CPP");
    TQXLangOptions& cpp = Lang("CPP");
    cpp.StringAttri.Background = 0x00FFFF;
    cpp.StringAttri.Style.Italic = true;
    cpp.StringAttri.Style.Underline = true;
    // With no foreground, the keyword colour must come from options.Font.Color, which is set
    // further down.
    cpp.KeyAttri.Foreground = clNoColor;
    cpp.KeyAttri.Style.Bold = false;
    Apply(ed, "CPP");
    // "\"s\"" starts at offset 8 of the text, so StyleAt returns the string style.
    const int str = StyleAt(ed, "int x = \"s\";", "\"s\"");
    EXPECT_EQ(FromScintilla(ed.SendScintilla(B::SCI_STYLEGETBACK, str)), QColor(255, 255, 0));
    EXPECT_TRUE(ed.SendScintilla(B::SCI_STYLEGETITALIC, str));
    EXPECT_TRUE(ed.SendScintilla(B::SCI_STYLEGETUNDERLINE, str));
    // No colour is the editor font's colour, not the lexer's own; the flag false removes bold.
    options.Font.Color = 0x336699;
    Apply(ed, "CPP");
    // "int" at offset 0 is a C++ keyword, so its style takes the KeyAttri settings.
    const int key = StyleAt(ed, "int x;", "int");
    EXPECT_EQ(StyleFore(ed, key), ColorToQColor(0x336699));
    EXPECT_NE(StyleFore(ed, key), CurrentHighlighter(ed)->Lexer().defaultColor(key));
    EXPECT_FALSE(StyleBold(ed, key));
}

// The margin-0 background is the palette's Button colour, converted into the control's colour
// layout.
TEST_F(ApplySettingsTest, SystemColoursComeFromThePalette) {
    VareEditor ed;
    ApplyEditorOptions(ed, options);
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETMARGINBACKN, 0),
              QColorToColor(QApplication::palette().color(QPalette::Button)));
}

// 0x0000FF is pure red in the 0x00BBGGRR layout. Once HideRightMargin is set, moving the edge
// keeps it hidden. When it is shown again, a width of 90 draws a line and a width of 0 draws none.
TEST_F(ApplySettingsTest, RightEdgeAndItsColour) {
    VareEditor ed;
    options.RightEdge = 72;
    options.RightEdgeColor = 0x0000FF;
    ApplyEditorOptions(ed, options);
    EXPECT_EQ(ed.RightEdge(), 72);
    EXPECT_EQ(ed.edgeMode(), QsciScintilla::EdgeLine);
    EXPECT_EQ(ed.edgeColor(), QColor(255, 0, 0));
    options.Options.HideRightMargin = true;
    ApplyEditorOptions(ed, options);
    EXPECT_EQ(ed.edgeMode(), QsciScintilla::EdgeNone);
    // The main window's spin box moves the margin directly; hidden stays hidden.
    ed.RightEdge(100);
    EXPECT_EQ(ed.RightEdge(), 100);
    EXPECT_EQ(ed.edgeMode(), QsciScintilla::EdgeNone);
    options.Options.HideRightMargin = false;
    ApplyEditorOptions(ed, options);
    ed.RightEdge(90);
    EXPECT_EQ(ed.edgeMode(), QsciScintilla::EdgeLine);
    ed.RightEdge(0);
    EXPECT_EQ(ed.edgeMode(), QsciScintilla::EdgeNone);
}

// One on/off option: set writes the bool into the options, and read gives back 1 or 0 from the
// control so it can be compared with long(b).
struct TSwitchCase {
    const char* saName;
    void (*set)(TQXEditorOptions&, bool);
    long (*read)(VareEditor&);
};

// Where the control keeps the opposite sense, read inverts it: TabsToSpaces uses
// !indentationsUseTabs, ScrollPastEOF uses !ENDATLASTLINE, and NoCaret means a caret width of 0.
// The gutter counts as visible only if margins 1 and 4 both have width.
const TSwitchCase kSwitches[] = {
    {"AutoIndent", [](TQXEditorOptions& o, bool b) { o.Options.AutoIndent = b; },
     [](VareEditor& e) { return long(e.autoIndent()); }},
    {"TabsToSpaces", [](TQXEditorOptions& o, bool b) { o.Options.TabsToSpaces = b; },
     [](VareEditor& e) { return long(!e.indentationsUseTabs()); }},
    {"ScrollPastEOF", [](TQXEditorOptions& o, bool b) { o.Options.ScrollPastEOF = b; },
     [](VareEditor& e) { return long(!e.SendScintilla(B::SCI_GETENDATLASTLINE)); }},
    {"ScrollPastEOL", [](TQXEditorOptions& o, bool b) { o.Options.ScrollPastEOL = b; },
     [](VareEditor& e) { return long(e.SendScintilla(B::SCI_GETVIRTUALSPACEOPTIONS) != 0); }},
    {"ShowSpecialChars", [](TQXEditorOptions& o, bool b) { o.Options.ShowSpecialChars = b; },
     [](VareEditor& e) { return long(e.eolVisibility()); }},
    {"SmartTabDelete", [](TQXEditorOptions& o, bool b) { o.Options.SmartTabDelete = b; },
     [](VareEditor& e) { return long(e.backspaceUnindents()); }},
    {"BracketHighlight", [](TQXEditorOptions& o, bool b) { o.Options.BracketHighlight = b; },
     [](VareEditor& e) { return long(e.braceMatching() != QsciScintilla::NoBraceMatch); }},
    {"NoCaret", [](TQXEditorOptions& o, bool b) { o.Options.NoCaret = b; },
     [](VareEditor& e) { return long(e.SendScintilla(B::SCI_GETCARETWIDTH) == 0); }},
    {"GutterVisible", [](TQXEditorOptions& o, bool b) { o.Gutter.Visible = b; },
     [](VareEditor& e) { return long(e.marginWidth(1) > 0 && e.marginWidth(4) > 0); }},
    {"TrimTrailingSpaces", [](TQXEditorOptions& o, bool b) { o.Options.TrimTrailingSpaces = b; },
     [](VareEditor& e) { return long(EditorBehaviourFlags(e).bTrimTrailingSpaces); }},
    {"WantTabs", [](TQXEditorOptions& o, bool b) { o.WantTabs = b; },
     [](VareEditor& e) { return long(EditorBehaviourFlags(e).bWantTabs); }},
};

class SwitchTest : public ::testing::TestWithParam<TSwitchCase> {};

// Each case uses fresh default options. The true, false, true order checks that the option turns
// off and also turns back on after being off.
TEST_P(SwitchTest, SettingTurnsTheBehaviourOnAndOff) {
    const TSwitchCase& c = GetParam();
    TQXEditorOptions o;
    o.LoadDefaults();
    VareEditor ed;
    for (bool b : {true, false, true}) {
        c.set(o, b);
        ApplyEditorOptions(ed, o);
        EXPECT_EQ(c.read(ed), long(b)) << c.saName << " " << b;
    }
}

// Test names come from saName, so each saName has to be unique and usable as a test name.
INSTANTIATE_TEST_SUITE_P(Options, SwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.saName); });

// Tab width and indent width are set to different values so that neither one can stand in for the
// other. Background 0x202020 reads the same in either byte order.
TEST_F(ApplySettingsTest, TabWidthBlockIndentAndBackground) {
    VareEditor ed;
    InstallHighlighter(ed, "PYTHON");
    options.TabWidth = 3;
    options.BlockIndent = 5;
    options.Color = 0x202020;
    Apply(ed, "PYTHON");
    EXPECT_EQ(ed.tabWidth(), 3);
    EXPECT_EQ(ed.indentationWidth(), 5);
    // Plain papers follow the editor's background.
    EXPECT_EQ(FromScintilla(ed.SendScintilla(B::SCI_STYLEGETBACK, 0)), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(FromScintilla(ed.SendScintilla(B::SCI_STYLEGETBACK, B::STYLE_DEFAULT)),
              QColor(0x20, 0x20, 0x20));
}

TEST_F(ApplySettingsTest, AttachingToALoadedDocumentStylesOnlyLater) {
    VareEditor ed;
    ed.SetText(std::string(200000, 'x') + "\n/* c */\n");
    InstallHighlighter(ed, "CPP");
    // Nothing styled yet: the editor styles what it shows, and the rest when idle.
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETENDSTYLED), 0);
    // Idle styling covers the whole document, but the test styles everything at once with
    // SCI_COLOURISE instead of waiting for idle time.
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETIDLESTYLING), long(B::SC_IDLESTYLING_ALL));
    ed.SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
    EXPECT_EQ(ed.SendScintilla(B::SCI_GETSTYLEAT, 200003), long(QsciLexerCPP::Comment));
}

} // namespace
