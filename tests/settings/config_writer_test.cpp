// What the writer puts in the file: which lines each kind of language gets and how values are
// spelled.
#include "settings/config_file.h"
#include "test_support.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {
// Builds a tree holding one language of the given name, with "Display" as its list value and fresh
// options, and returns the text the writer makes from it.
std::string saTextWithLanguage(const std::string& P_SANAME) {
    TQXEditorOptions E;
    E.LangXDL.AppendItem_saName_N_saValue(P_SANAME, "Display");
    E.LangXDL.Item_lpPTR(new TQXLangOptions(P_SANAME, ""));
    return saEditorOptionsText(E);
}

// Matches the prefix only at the start of a line: at the very start of the text or right after a
// CR LF, the writer's line end.
bool bHasLine(const std::string& P_SATEXT, const std::string& P_SAPREFIX) {
    return P_SATEXT.starts_with(P_SAPREFIX) ||
           P_SATEXT.find("\r\n" + P_SAPREFIX) != std::string::npos;
}

// Whether a given subkey line must appear for a given language name.
struct LineCase {
    const char* saLanguage;
    const char* saSubKey;
    bool bWritten;
};

class LanguageLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LanguageLines, WrittenOnlyForItsLanguages) {
    const LineCase& c = GetParam();
    const std::string saText = saTextWithLanguage(c.saLanguage);
    // The trailing equal sign keeps a subkey from matching a longer one with the same start.
    EXPECT_EQ(bHasLine(saText, std::string("lang.") + c.saLanguage + "." + c.saSubKey + "="),
              c.bWritten);
}

// The writer chooses lines by language name: AnsiStyle for DBP but not PAS or pas, SQLDialect for
// SQL but not CPP or MINE, IdentifierChars for MINE but not PYTHON, WantBracesParsed for XML but
// not MINE.
INSTANTIATE_TEST_SUITE_P(
    Writer, LanguageLines,
    ::testing::Values(
        LineCase{"PAS", "Comments.AnsiStyle", false}, LineCase{"DBP", "Comments.AnsiStyle", true},
        LineCase{"pas", "Comments.AnsiStyle", false}, LineCase{"MINE", "Keywords", true},
        LineCase{"SQL", "SQLDialect", true}, LineCase{"CPP", "SQLDialect", false},
        LineCase{"MINE", "SQLDialect", false}, LineCase{"SQL", "TableNames", true},
        LineCase{"XML", "IdentifierAttri.Background", false},
        LineCase{"XML", "SymbolAttri.Background", true},
        LineCase{"LFM", "SymbolAttri.Background", false},
        LineCase{"HTML", "NumberAttri.Background", false},
        LineCase{"HTML", "KeyAttri.Style.bold", true},
        LineCase{"TEX", "TextAttri.StyleMask.underline", true},
        LineCase{"TEX", "KeyAttri.Background", false}, LineCase{"SH", "SecondKeyWords", true},
        LineCase{"SH", "VarAttri.Foreground", true},
        LineCase{"PERL", "VariableAttri.Foreground", true},
        LineCase{"CPP", "VariableAttri.Foreground", false},
        LineCase{"CPP", "ASMAttri.Foreground", true},
        LineCase{"JAVA", "DocumentAttri.Background", true},
        LineCase{"FPC", "DirectiveAttri.Background", true},
        LineCase{"PHP", "InvalidSymbolAttri.Background", true},
        LineCase{"PYTHON", "HexAttri.Background", true},
        LineCase{"PYTHON", "IdentifierChars", false}, LineCase{"MINE", "IdentifierChars", true},
        LineCase{"XML", "WantBracesParsed", true}, LineCase{"MINE", "WantBracesParsed", false},
        LineCase{"XML", "usercompile", true}, LineCase{"MINE", "nestedcomments", true},
        LineCase{"MINE", "Entity", false}),
    [](const auto& P_INFO) {
        // Test names may only hold letters, digits and underscores, so every other character, such
        // as the dots of a subkey, becomes an underscore; the unsigned char cast keeps isalnum
        // defined for negative chars.
        std::string sa = std::string(P_INFO.param.saLanguage) + "_" + P_INFO.param.saSubKey;
        for (char& ch : sa) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return sa;
    });

TEST(Writer, ValueSpellings) {
    TQXEditorOptions E;
    // Neither -5 nor 2 has a name, so both are written as an empty value.
    E.Gutter.Cursor = -5;
    E.BorderStyle = 2;
    E.Font.Style.Bold = true;
    E.Options.DropFiles = true;
    E.LangXDL.AppendItem_saName_N_saValue("MINE", "Mine");
    E.LangXDL.Item_saDesc("about");
    E.LangXDL.Item_i8User(-7);
    auto* L = new TQXLangOptions("MINE", "");
    E.LangXDL.Item_lpPTR(L);
    L->KeyWords.AppendItem_saName("a");
    L->KeyWords.AppendItem_saName("b");
    L->StringDelim = 1;
    const std::string saText = saEditorOptionsText(E);
    // The spellings: font styles True/False, editor options TRUE/FALSE, colours as signed
    // decimals, CharSet by name, uid numbered from 1, user written though the reader skips it,
    // each keyword followed by a blank, an empty list as an empty value, StringDelim 1 as
    // DoubleQuote; every line ends in CR LF.
    for (const char* saLine :
         {"global.Gutter.Cursor=\r\n", "global.BorderStyle=\r\n", "global.Font.Style.bold=True\r\n",
          "global.Font.Style.italic=False\r\n", "global.Options.DropFiles=TRUE\r\n",
          "global.Options.NoCaret=FALSE\r\n", "global.HighlightAllColor.Background=-2147483635\r\n",
          "global.Font.CharSet=DEFAULT\r\n", "lang.MINE.uid=1\r\n", "lang.MINE.value=Mine\r\n",
          "lang.MINE.desc=about\r\n", "lang.MINE.user=-7\r\n", "lang.MINE.Keywords=a b \r\n",
          "lang.MINE.Constants=\r\n", "lang.MINE.StringDelim=DoubleQuote\r\n"}) {
        EXPECT_NE(saText.find(saLine), std::string::npos) << saLine;
    }
}

TEST(Writer, HeaderAndFooterFrameTheFile) {
    const std::vector<std::string> lines = SplitLines(saEditorOptionsText(TQXEditorOptions()));
    const std::string saRule = "// " + std::string(65, '=');
    ASSERT_GT(lines.size(), 17u);
    for (size_t i : {0u, 8u, 10u, 13u}) {
        EXPECT_EQ(lines[i], saRule) << i;
    }
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_TRUE(lines[i].starts_with("//")) << i;
    }
    EXPECT_EQ(lines[9], "// Vesko Text Editor Options");
    EXPECT_EQ(lines[14], "global.defaultlang=");
    EXPECT_EQ(lines[lines.size() - 3], saRule);
    EXPECT_EQ(lines[lines.size() - 2], "// eof");
    EXPECT_EQ(lines.back(), saRule);
}
} // namespace
