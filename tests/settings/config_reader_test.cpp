// The reader's grammar, each case a small configuration file on disk.
#include "test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// One reader case: a test name, the exact bytes of the file, and a check run on the loaded tree.
struct GrammarCase {
    const char* saName;
    std::string saFile;
    std::function<void(TQXEditorOptions&)> Check;
};

// Lets googletest print a case by its name in failure output instead of dumping its fields.
void PrintTo(const GrammarCase& P_CASE, std::ostream* P_OS) {
    *P_OS << P_CASE.saName;
}

class ReaderGrammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(ReaderGrammar, Reads) {
    ScratchDir dir;
    const std::string saPath = dir.File("dideduravir.cfg");
    // The file is written raw, so line ends and control characters reach the reader unchanged.
    WriteRaw(saPath, GetParam().saFile);
    TQXEditorOptions E;
    // Collects any message shown while loading; every case here must load quietly, with no message
    // at all.
    CapturedMessages shown;
    ASSERT_TRUE(E.bLoadEditorOptionsFromFile(nullptr, saPath));
    EXPECT_TRUE(shown.Messages.empty());
    GetParam().Check(E);
}

// Looks a language up by name and records a failure when it is absent; the static empty language
// is returned then, so the check reads fresh values rather than going through a null pointer.
TQXLangOptions& Lang(TQXEditorOptions& E, const std::string& P_SANAME) {
    TQXLangOptions* L = FindLang(E, P_SANAME);
    EXPECT_NE(L, nullptr) << P_SANAME;
    static TQXLangOptions missing("", "");
    return L != nullptr ? *L : missing;
}

// Walks the list from lpFirst along lpNext and reads each node as a VFC_XDLITEM, giving the names
// in list order.
std::vector<std::string> ItemNames(const VFC_XDL& P_LIST) {
    std::vector<std::string> names;
    for (const VFC_DLITEM* p = P_LIST.lpFirst; p != nullptr; p = p->lpNext) {
        names.push_back(static_cast<const VFC_XDLITEM*>(p)->saName);
    }
    return names;
}

using V = std::vector<std::string>;

const GrammarCase kGrammar[] = {
    {"EmptyFileGivesAnEmptyConstructedTree", "",
     [](TQXEditorOptions& E) {
         // An empty file adds no language or extension and leaves every field as a freshly
         // constructed tree has it, so loading does not put in the factory settings.
         EXPECT_EQ(E.LangXDL.iItems, 0);
         EXPECT_EQ(E.ExtXDL.iItems, 0);
         EXPECT_EQ(saDump(E), saDump(TQXEditorOptions()));
     }},
    {"KeysIgnoreLetterCase", "GLOBAL.TABWIDTH=4\r\n",
     [](TQXEditorOptions& E) { EXPECT_EQ(E.TabWidth, 4); }},
    {"BlanksAroundTheEqualSignMatchNothing", "global.TabWidth = 4\r\n",
     [](TQXEditorOptions& E) { EXPECT_EQ(E.TabWidth, 8); }},
    {"CommentLinesAreIgnored",
     ";global.TabWidth=4\n//global.TabWidth=5\n  ; global.BlockIndent=9\n",
     [](TQXEditorOptions& E) {
         // 8 and 2 are the fresh values, so neither commented line was applied, including the one
         // with blanks before the semicolon.
         EXPECT_EQ(E.TabWidth, 8);
         EXPECT_EQ(E.BlockIndent, 2);
     }},
    {"LinesAreTrimmedOfControlCharacters",
     " \t global.TabWidth=4 \t\r\n\x01global.BlockIndent=3\x1f",
     [](TQXEditorOptions& E) {
         // Blanks, tabs and control characters such as 0x01 and 0x1f are cut from both ends of a
         // line before the key is matched and the number read.
         EXPECT_EQ(E.TabWidth, 4);
         EXPECT_EQ(E.BlockIndent, 3);
     }},
    {"LineWithoutEqualSignIsIgnored", "global.TabWidth\n=4\nlang.CPP\n",
     [](TQXEditorOptions& E) {
         // A line needs both a key and an equal sign; "lang.CPP" alone does not create the
         // language.
         EXPECT_EQ(E.TabWidth, 8);
         EXPECT_EQ(E.LangXDL.iItems, 0);
     }},
    {"MalformedNumberReadsAsZero", "global.TabWidth=4x\nglobal.MaxUndo=99999999999\n",
     [](TQXEditorOptions& E) {
         // "4x" is not a whole number and 99999999999 is beyond the 32-bit range; both give 0
         // rather than a partial or wrapped value.
         EXPECT_EQ(E.TabWidth, 0);
         EXPECT_EQ(E.MaxUndo, 0);
     }},
    {"LastLineForAKeyWins", "global.TabWidth=4\nglobal.TabWidth=6\n",
     [](TQXEditorOptions& E) { EXPECT_EQ(E.TabWidth, 6); }},
    {"NegativeColoursRoundTrip", "global.Color=-2147483633\n",
     [](TQXEditorOptions& E) { EXPECT_EQ(E.Color, static_cast<int32_t>(0x8000000F)); }},
    {"ValueIsTakenAsItStands", "global.Font.Name= Mono Sans\nglobal.defaultlang=cpp\n",
     [](TQXEditorOptions& E) {
         // Nothing after the equal sign is trimmed or upper-cased, so the leading blank of the
         // font name and the lower case of "cpp" stay.
         EXPECT_EQ(E.Font.Name, " Mono Sans");
         EXPECT_EQ(E.saDefaultLang, "cpp");
     }},
    {"FirstExtensionLineWins", "global.ext=CPP=c\nglobal.ext=PAS=c\nglobal.ext=SH=C\n",
     [](TQXEditorOptions& E) {
         // Each ext line is ext=LANGUAGE=extension; CPP claims "c" first, and the later lines for
         // "c" and "C" are dropped, so extensions are compared without regard to case.
         ASSERT_EQ(E.ExtXDL.iItems, 1);
         E.ExtXDL.MoveFirst();
         EXPECT_EQ(E.ExtXDL.Item_saName(), "CPP");
         EXPECT_EQ(E.ExtXDL.Item_saValue(), "c");
     }},
    {"ExtensionsKeepFileOrder", "global.ext=TEXT=txt\nGLOBAL.EXT=CPP=c\nglobal.ext=CPP\n",
     [](TQXEditorOptions& E) {
         // The upper-case key is still an ext line, a line with no second equal sign adds nothing,
         // and ext lines create no languages.
         EXPECT_EQ(ItemNames(E.ExtXDL), (V{"TEXT", "CPP"}));
         EXPECT_EQ(E.LangXDL.iItems, 0);
     }},
    {"FontStyleFlagsComeAndGo",
     "global.Font.Style.bold=True\nglobal.Font.Style.italic=True\nglobal.Font.Style.italic=False\n",
     [](TQXEditorOptions& E) {
         // Each style line sets or clears one flag, so the later False takes italic off again.
         EXPECT_TRUE(E.Font.Style.Bold);
         EXPECT_FALSE(E.Font.Style.Italic);
     }},
    {"EnumerationNamesIgnoreCase",
     "global.ScrollBars=autoboth\nglobal.Gutter.Cursor=handpoint\nglobal.Font.CharSet=easteurope\n"
     "global.Font.Pitch=VARIABLE\nglobal.Font.Quality=CleartypeNatural\n"
     "global.DefaultSelectionMode=column\nglobal.BracketHighlightStyle=leftofcursor\n"
     "global.Borderspacing.CellAlignVertical=center\nglobal.BorderStyle=none\n"
     "lang.X.StringDelim=doublequote\nlang.X.SQLDialect=mssql2k\n",
     [](TQXEditorOptions& E) {
         // Enumeration values are read by name in any letter case and stored as the fixed numbers
         // the reader gives those names; the lang.X lines also create language X.
         EXPECT_EQ(E.ScrollBars, 6);
         EXPECT_EQ(E.Gutter.Cursor, -21);
         EXPECT_EQ(E.Font.CharSet, 238);
         EXPECT_EQ(E.Font.Pitch, 1);
         EXPECT_EQ(E.Font.Quality, 6);
         EXPECT_EQ(E.DefaultSelectionMode, 2);
         EXPECT_EQ(E.BracketHighlightStyle, 0);
         EXPECT_EQ(E.BorderSpacing.CellAlignVertical, 3);
         EXPECT_EQ(E.BorderStyle, 0);
         EXPECT_EQ(Lang(E, "X").StringDelim, 1);
         EXPECT_EQ(Lang(E, "X").SQLDialect, 7);
     }},
    {"UnknownEnumerationNamesChangeNothing",
     "global.ScrollBars=None\nglobal.ScrollBars=sideways\nglobal.Gutter.Cursor=\n"
     "global.BorderStyle=Sizeable\nglobal.Font.CharSet=GREEK\nglobal.Font.CharSet=0\n",
     [](TQXEditorOptions& E) {
         // ScrollBars takes 0 from None and keeps it after "sideways"; the empty Cursor keeps its
         // fresh -4; CharSet takes 161 from GREEK and the plain number 0 does not replace it.
         EXPECT_EQ(E.ScrollBars, 0);
         EXPECT_EQ(E.Gutter.Cursor, -4);
         EXPECT_EQ(E.BorderStyle, 1);
         EXPECT_EQ(E.Font.CharSet, 161);
     }},
    {"LanguageFromAnyOfItsLines", "lang.MyLang.value=Mine\nlang.CPP=\nlang.mylang.desc=About\n",
     [](TQXEditorOptions& E) {
         // A language is created by the first line naming it, whatever the subkey, with its name
         // upper-cased, so "mylang" reaches the same item and list order follows first appearance.
         EXPECT_EQ(ItemNames(E.LangXDL), (V{"MYLANG", "CPP"}));
         E.LangXDL.MoveFirst();
         // The value and desc lines set the list item; the value also reaches the language's own
         // options.
         EXPECT_EQ(E.LangXDL.Item_saValue(), "Mine");
         EXPECT_EQ(E.LangXDL.Item_saDesc(), "About");
         EXPECT_EQ(Lang(E, "MYLANG").saValue, "Mine");
         EXPECT_EQ(Lang(E, "MYLANG").saName, "MYLANG");
         E.LangXDL.MoveLast();
         EXPECT_EQ(E.LangXDL.Item_saValue(), "");
         // "lang.CPP=" created CPP with nothing but fresh values.
         TQXEditorOptions fresh;
         // Builds a reference tree holding only a fresh CPP and compares both dumps from the first
         // CPP line on, so the read CPP must carry fresh values throughout.
         fresh.LangXDL.AppendItem_saName("CPP");
         fresh.LangXDL.Item_lpPTR(new TQXLangOptions("CPP", ""));
         const std::string saFresh = saDump(fresh, false);
         const std::string saRead = saDump(E, false);
         EXPECT_EQ(saRead.substr(saRead.find("lang.CPP.")),
                   saFresh.substr(saFresh.find("lang.CPP.")));
     }},
    {"UidAndUserAreNotRead", "lang.A.uid=99\nlang.A.user=5\nlang.B.uid=1\n",
     [](TQXEditorOptions& E) {
         // UIDs are handed out 1, 2 in creation order and the user byte stays 0 whatever the file
         // says.
         E.LangXDL.MoveFirst();
         EXPECT_EQ(E.LangXDL.Item_UID(), 1);
         EXPECT_EQ(E.LangXDL.Item_i8User(), 0);
         E.LangXDL.MoveNext();
         EXPECT_EQ(E.LangXDL.Item_UID(), 2);
     }},
    {"WordListsAppend", "lang.DBP.Keywords=A B C \nlang.DBP.Keywords=D\tE  F\nlang.dbp.keywords=\n",
     [](TQXEditorOptions& E) {
         // Each Keywords line splits on blanks and tabs, drops empty pieces and appends to what
         // earlier lines added; an empty value adds nothing.
         EXPECT_EQ(Words(Lang(E, "DBP").KeyWords), (V{"A", "B", "C", "D", "E", "F"}));
     }},
    {"EveryWordListReads",
     "lang.S.Constants=c c\nlang.S.Objects=o\nlang.S.SecondKeyWords=s\nlang.S.TableNames=t u\n",
     [](TQXEditorOptions& E) {
         // A word list keeps repeated words, so "c c" gives two entries.
         EXPECT_EQ(Words(Lang(E, "S").Constants), (V{"c", "c"}));
         EXPECT_EQ(Words(Lang(E, "S").Objects), (V{"o"}));
         EXPECT_EQ(Words(Lang(E, "S").SecondKeyWords), (V{"s"}));
         EXPECT_EQ(Words(Lang(E, "S").TableNames), (V{"t", "u"}));
     }},
    {"TextValuesKeepTrailingBlanksButNotTheLineEnd",
     "global.Font.Name=Mono \t\r\nlang.X.value=Mine \nlang.X.desc=d\x1f \r\n"
     "lang.X.userrun=run \r\r\nglobal.Font.Size=12 \t\r\nlang.X.Keywords=k \x01\n",
     [](TQXEditorOptions& E) {
         // Text values lose only the line end, CR LF or a lone LF, and keep trailing blanks, tabs
         // and control characters; with "\r\r\n" one CR stays. The number and the word list still
         // drop their trailing blanks.
         EXPECT_EQ(E.Font.Name, "Mono \t");
         EXPECT_EQ(Lang(E, "X").saValue, "Mine ");
         E.LangXDL.MoveFirst();
         EXPECT_EQ(E.LangXDL.Item_saDesc(), "d\x1f ");
         EXPECT_EQ(Lang(E, "X").UserRun, "run \r");
         EXPECT_EQ(E.Font.Size, 12);
         EXPECT_EQ(Words(Lang(E, "X").KeyWords), (V{"k"}));
     }},
    {"OnlyTheFirstEqualSignSeparates", "lang.X.IdentifierChars=a=b\n",
     [](TQXEditorOptions& E) { EXPECT_EQ(Lang(E, "X").IdentifierChars, "a=b"); }},
    {"SubkeysIgnoreLetterCase",
     "LANG.x.KEYATTRI.STYLE.BOLD=yes\nlang.X.keyattri.foreground=255\nlang.X.USERRUN=run %1\n",
     [](TQXEditorOptions& E) {
         // The lang prefix, the language name and each subkey part match in any case; the value
         // "run %1" keeps its blank.
         EXPECT_TRUE(Lang(E, "X").KeyAttri.Style.Bold);
         EXPECT_EQ(Lang(E, "X").KeyAttri.Foreground, 255);
         EXPECT_EQ(Lang(E, "X").UserRun, "run %1");
     }},
    {"EveryLanguageAcceptsEverySubkey",
     "lang.PAS.Comments.CStyle=TRUE\nlang.TEXT.SQLDialect=Oracle\nlang.CPP.HexAttri.Foreground=5\n",
     [](TQXEditorOptions& E) {
         // The reader accepts any subkey for any language, including subkeys the writer leaves out
         // for some languages.
         EXPECT_TRUE(Lang(E, "PAS").Comments.CStyle);
         EXPECT_EQ(Lang(E, "TEXT").SQLDialect, 4);
         EXPECT_EQ(Lang(E, "CPP").HexAttri.Foreground, 5);
     }},
    {"UnknownKeysAreIgnored",
     "global.Nonsense=1\nfoo=bar\nlang.X.Nonsense=1\nlang.=1\nlang..value=x\nglobal.ext=\n",
     [](TQXEditorOptions& E) {
         // An unknown subkey still creates its language, as X here; an empty language name creates
         // none, and an empty ext line adds no extension.
         EXPECT_EQ(ItemNames(E.LangXDL), (V{"X"}));
         EXPECT_EQ(E.ExtXDL.iItems, 0);
     }},
    {"LastLineWithoutLineEndIsRead", "global.TabWidth=4\r\nglobal.BlockIndent=7",
     [](TQXEditorOptions& E) {
         // The last line is read even when the file ends without a line end.
         EXPECT_EQ(E.TabWidth, 4);
         EXPECT_EQ(E.BlockIndent, 7);
     }},
};

// Each case is named by its saName, so these must stay valid googletest names.
INSTANTIATE_TEST_SUITE_P(Reader, ReaderGrammar, ::testing::ValuesIn(kGrammar),
                         [](const auto& P_INFO) { return std::string(P_INFO.param.saName); });

// One spelling of a switch value and the result the reader must give for it.
struct BoolCase {
    const char* saValue;
    bool bExpected;
};

class ReaderBooleans : public ::testing::TestWithParam<BoolCase> {};

// Both a switch that starts true and one that starts false must take the value read.
TEST_P(ReaderBooleans, ReadLikeBVal) {
    ScratchDir dir;
    const std::string saPath = dir.File("c.cfg");
    const std::string saValue = GetParam().saValue;
    // Both switches get the same spelling in one file.
    WriteRaw(saPath, "global.Options.AutoIndent=" + saValue +
                          "\nglobal.Options.AltSetsColumnMode=" + saValue + "\n");
    TQXEditorOptions E;
    ASSERT_TRUE(E.bLoadEditorOptionsFromFile(nullptr, saPath));
    EXPECT_EQ(E.Options.AutoIndent, GetParam().bExpected);
    EXPECT_EQ(E.Options.AltSetsColumnMode, GetParam().bExpected);
}

// yes, 1, on, -1, True and TRUE read as true; 2, an empty value, off, FALSE and no read as false.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderBooleans,
    ::testing::Values(BoolCase{"yes", true}, BoolCase{"1", true}, BoolCase{"on", true},
                      BoolCase{"True", true}, BoolCase{"TRUE", true}, BoolCase{"-1", true},
                      BoolCase{"2", false}, BoolCase{"", false}, BoolCase{"off", false},
                      BoolCase{"FALSE", false}, BoolCase{"no", false}),
    [](const auto& P_INFO) {
        // Adds the expected result to the index, so a failing name shows which way the value
        // should read.
        return "Case" + std::to_string(P_INFO.index) + (P_INFO.param.bExpected ? "True" : "False");
    });
} // namespace
