// The factory settings: languages, extensions, word lists and the file they make.
#include "settings/config_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {
// Lists each node's name and value in list order, reading every node as a VFC_XDLITEM.
std::vector<std::pair<std::string, std::string>> Items(const VFC_XDL& P_LIST) {
    std::vector<std::pair<std::string, std::string>> items;
    for (const VFC_DLITEM* p = P_LIST.lpFirst; p != nullptr; p = p->lpNext) {
        const auto* item = static_cast<const VFC_XDLITEM*>(p);
        items.emplace_back(item->saName, item->saValue);
    }
    return items;
}

// Languages come in factory-table order, not sorted (HTML before HLSL, SH before PERL), and the
// list item, not the language object, holds the display name.
TEST(Defaults, LanguagesInTableOrderWithDisplayNames) {
    TQXEditorOptions E;
    E.LoadDefaults();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"BAS", "BAS"},
        {"CPP", "C++"},
        {"CSS", "CSS - Cascading Style Sheets"},
        {"DBP", "Darkbasic Pro"},
        {"FPC", "FreePascal"},
        {"HTML", "HTML - HyperText Markup Language"},
        {"HLSL", "High Level Shader Language"},
        {"JAVA", "Java"},
        {"LFM", "Lazarus Form Module"},
        {"PHP", "PHP"},
        {"SH", "POSIX Shell Script"},
        {"PERL", "Perl"},
        {"PYTHON", "Python"},
        {"SQL", "SQL"},
        {"TEX", "TEX"},
        {"TEXT", "Text Files"},
        {"XML", "XML"},
    };
    EXPECT_EQ(Items(E.LangXDL), expected);
    EXPECT_EQ(E.saDefaultLang, "TEXT");
    for (const VFC_DLITEM* p = E.LangXDL.lpFirst; p != nullptr; p = p->lpNext) {
        // LangOptionsOf returns the options object attached to a list node; each must exist and
        // carry the node's name with an empty value.
        const TQXLangOptions* L = TQXEditorOptions::LangOptionsOf(p);
        ASSERT_NE(L, nullptr);
        EXPECT_EQ(L->saName, static_cast<const VFC_XDLITEM*>(p)->saName);
        EXPECT_EQ(L->saValue, "");
        EXPECT_TRUE(L->SaveOnCompile);
        EXPECT_EQ(L->User1Name, "User &1");
        EXPECT_EQ(L->User5Name, "User &5");
        EXPECT_EQ(L->User3Command, "notepad %1");
    }
}

// Sorted by extension text, not by language, so one language's extensions are spread out, as CPP's
// c, cpp and h.
TEST(Defaults, ThirtyExtensionsSortedByExtension) {
    TQXEditorOptions E;
    E.LoadDefaults();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"BAS", "bas"},  {"CPP", "c"},     {"TEXT", "cfg"},  {"CPP", "cpp"},   {"CSS", "css"},
        {"TEXT", "csv"}, {"DBP", "dba"},   {"DBP", "dbpro"}, {"HLSL", "fx"},   {"HLSL", "fxh"},
        {"CPP", "h"},    {"HLSL", "hlsl"}, {"HTML", "htm"},  {"HTML", "html"}, {"FPC", "inc"},
        {"TEXT", "ini"}, {"JAVA", "java"}, {"LFM", "lfm"},   {"TEXT", "log"},  {"FPC", "pas"},
        {"PHP", "php"},  {"PERL", "pl"},   {"FPC", "pp"},    {"PYTHON", "py"}, {"HTML", "qaz"},
        {"SH", "sh"},    {"SQL", "sql"},   {"TEX", "tex"},   {"TEXT", "txt"},  {"XML", "xml"},
    };
    EXPECT_EQ(Items(E.ExtXDL), expected);
}

// The factory lists are loaded as they stand: HLSL constants hold 132 words with asfloat, asint
// and asuint twice each, and nothing is removed.
TEST(Defaults, WordListsKeepTheirDuplicates) {
    TQXEditorOptions E;
    E.LoadDefaults();
    TQXLangOptions* hlsl = FindLang(E, "HLSL");
    ASSERT_NE(hlsl, nullptr);
    const std::vector<std::string> constants = Words(hlsl->Constants);
    ASSERT_EQ(constants.size(), 132u);
    EXPECT_EQ(constants.front(), "abs");
    EXPECT_EQ(constants.back(), "trunc");
    EXPECT_EQ(std::count(constants.begin(), constants.end(), "asfloat"), 2);
    EXPECT_EQ(std::count(constants.begin(), constants.end(), "asint"), 2);
    EXPECT_EQ(std::count(constants.begin(), constants.end(), "asuint"), 2);
    EXPECT_EQ(Words(hlsl->KeyWords).size(), 80u);
    EXPECT_EQ(Words(hlsl->Objects).size(), 34u);
    EXPECT_EQ(Words(hlsl->Objects).back(), "virtual");
    TQXLangOptions* dbp = FindLang(E, "DBP");
    ASSERT_NE(dbp, nullptr);
    const std::vector<std::string> keywords = Words(dbp->KeyWords);
    // DBP has 597 keywords, while DBP constants and TEXT keywords come out empty.
    ASSERT_EQ(keywords.size(), 597u);
    EXPECT_EQ(keywords.front(), "#CONSTANT");
    EXPECT_EQ(keywords.back(), "ZYX");
    EXPECT_TRUE(Words(dbp->Constants).empty());
    EXPECT_TRUE(Words(FindLang(E, "TEXT")->KeyWords).empty());
}

// For these three languages the defaults set the switches shown and give ObjectAttri and
// VariableAttri colours different from those of a freshly constructed language.
TEST(Defaults, ConfigurableLanguageSwitches) {
    TQXEditorOptions E;
    E.LoadDefaults();
    struct Case {
        const char* saName;
        bool bDetectPreprocessor;
        bool bDollarVariables;
        int32_t iStringDelim;
    };
    for (const Case& c : {Case{"DBP", true, true, 1}, Case{"HLSL", true, false, 1},
                          Case{"TEXT", false, false, 0}}) {
        SCOPED_TRACE(c.saName);
        TQXLangOptions* L = FindLang(E, c.saName);
        ASSERT_NE(L, nullptr);
        EXPECT_EQ(L->DetectPreprocessor, c.bDetectPreprocessor);
        EXPECT_EQ(L->DollarVariables, c.bDollarVariables);
        EXPECT_EQ(L->StringDelim, c.iStringDelim);
        EXPECT_EQ(L->ObjectAttri.Foreground, 0x008080);
        EXPECT_EQ(L->VariableAttri.Foreground, 0x808000);
    }
}

// LoadDefaults does not touch the one-time flags and does not empty the lists first, so a second
// call doubles them to 34 languages and 60 extensions.
TEST(Defaults, LeavesTheOneTimeFlagsAndAppendsToFilledLists) {
    TQXEditorOptions E;
    E.bColumnModeMsgRead = true;
    E.bSpecialSNR = true;
    E.LoadDefaults();
    EXPECT_TRUE(E.bColumnModeMsgRead);
    EXPECT_TRUE(E.bSpecialSNR);
    EXPECT_FALSE(E.bSpecialSNRMsgRead);
    E.LoadDefaults();
    EXPECT_EQ(E.LangXDL.iItems, 34);
    EXPECT_EQ(E.ExtXDL.iItems, 60);
}

// The expected file was worked out by hand from the factory tables, apart from the writer.
TEST(Defaults, WrittenFileMatchesTheExpectedFileLineByLine) {
    TQXEditorOptions E;
    E.LoadDefaults();
    // VESKO_TEST_DATA gives the data folder; an empty read means the expected file was not found,
    // which fails at once.
    const std::string saExpected = saReadRaw(VESKO_TEST_DATA "/settings/expected_defaults.cfg");
    ASSERT_FALSE(saExpected.empty());
    const std::vector<std::string> expected = SplitLines(saExpected);
    const std::vector<std::string> actual = SplitLines(saEditorOptionsText(E));
    // Compares line by line first so a failure reports the first differing line counted from 1;
    // the size check and the whole-text check then catch extra lines and anything the line split
    // does not compare.
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
    }
    EXPECT_EQ(actual.size(), expected.size());
    EXPECT_EQ(saEditorOptionsText(E), saExpected);
}
} // namespace
