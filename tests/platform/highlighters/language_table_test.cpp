// The two halves of the language table agree: every language has exactly one highlighter, made
// by its own factory, with an attribute set that names each attribute once, and the names and
// the editor order of both halves are the same.
#include "platform/highlighters/highlighters.h"
#include "platform/highlighters/language_table.h"
#include "settings/languages.h"
#include "tests/platform/lang_attri_name.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Walks the table by index. The highlighter's language must equal the table's name, the three
// accessors must return one object per index, highlighter and editor names must be unique, and no
// highlighter may have an empty attribute list.
TEST(LanguageTable, EachLanguageHasItsOwnHighlighterUnderItsOwnName) {
    std::set<std::string> highlighters;
    std::set<std::string> editors;
    for (size_t i = 0; i < gLanguages.size(); ++i) {
        const TQXLanguage& lang = gLanguages[i];
        const THighlighterInfo& info = HighlighterOf(static_cast<int>(i));
        EXPECT_EQ(info.saLanguage, lang.saName) << i;
        EXPECT_EQ(&info, &LanguageHighlighters()[i]);
        EXPECT_EQ(AllHighlighterInfos()[i], &info);
        EXPECT_TRUE(highlighters.insert(info.saName).second) << info.saName << " twice";
        EXPECT_TRUE(editors.insert(std::string(lang.saEditor)).second) << lang.saEditor;
        EXPECT_FALSE(info.attributes.empty()) << info.saName;
        // The table's index and the name lookups agree, with either case rule.
        const std::string name(lang.saName);
        // The exact name is found case-sensitively, and its lowercase form is found
        // case-insensitively. Case-sensitively, the lowercase form falls back to giAnyEditor; the
        // any-editor row is skipped because it would give giAnyEditor either way.
        EXPECT_EQ(iLanguageIndex(name, true), static_cast<int>(i)) << name;
        std::string lower = name;
        for (char& ch : lower) {
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        EXPECT_EQ(iLanguageIndex(lower, false), static_cast<int>(i)) << name;
        if (static_cast<int>(i) != giAnyEditor) {
            EXPECT_EQ(iLanguageIndex(lower, true), giAnyEditor) << name;
        }
    }
    // The any-editor row has the empty name, and its highlighter is the configurable one.
    EXPECT_EQ(gLanguages[static_cast<size_t>(giAnyEditor)].saName, "");
    EXPECT_STREQ(HighlighterOf(giAnyEditor).saName, "SynAnySyn1");
}

// Within one highlighter, each attribute member pointer may appear only once, and the name that
// saLangAttriName gives for it must contain "Attri".
TEST(LanguageTable, EachAttributeIsNamedOnceAndHasAConfigurationKey) {
    for (const THighlighterInfo* info : AllHighlighterInfos()) {
        // Member pointers have no order, only equality.
        std::vector<TQXAttri TQXLangOptions::*> seen;
        for (const TAttriStyles& a : info->attributes) {
            EXPECT_EQ(std::find(seen.begin(), seen.end(), a.lpAttri), seen.end())
                << info->saName << " names " << saLangAttriName(a.lpAttri) << " twice";
            seen.push_back(a.lpAttri);
            EXPECT_NE(saLangAttriName(a.lpAttri).find("Attri"), std::string::npos);
        }
    }
}

// The lexer each language's factory makes, by the language the lexer reports.
struct FactoryCase {
    // The name passed to InstallHighlighterOn, and the language string the attached lexer must
    // report.
    const char* language;
    const char* lexerLanguage;
};

class LanguageFactory : public ::testing::TestWithParam<FactoryCase> {};

// The installed highlighter must be the entry found by case-sensitive lookup, its lexer must
// report the expected language, and the lexer's object name must equal the highlighter's name.
TEST_P(LanguageFactory, InstallingTheLanguageAttachesTheLexerOfItsEntry) {
    const FactoryCase& c = GetParam();
    QsciScintilla ed;
    InstallHighlighterOn(ed, c.language);
    VareHighlighter* h = CurrentHighlighter(ed);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(&h->Info(), &HighlighterOf(iLanguageIndex(c.language, true)));
    EXPECT_STREQ(h->Lexer().language(), c.lexerLanguage);
    EXPECT_EQ(h->Lexer().objectName().toStdString(), h->Info().saName);
}

// PAS and FPC share the Pascal lexer and PHP uses the HTML one. "TEXT" and lowercase "cpp" resolve
// to the any-editor entry, whose lexer reports "Any".
INSTANTIATE_TEST_SUITE_P(EveryEntry, LanguageFactory,
                         ::testing::Values(FactoryCase{"PAS", "Pascal"},
                                           FactoryCase{"FPC", "Pascal"}, FactoryCase{"CPP", "C++"},
                                           FactoryCase{"JAVA", "Java"}, FactoryCase{"PERL", "Perl"},
                                           FactoryCase{"HTML", "HTML"}, FactoryCase{"XML", "XML"},
                                           FactoryCase{"LFM", "LFM"}, FactoryCase{"SH", "Bash"},
                                           FactoryCase{"CSS", "CSS"}, FactoryCase{"PHP", "HTML"},
                                           FactoryCase{"TEX", "TEX"}, FactoryCase{"SQL", "SQL"},
                                           FactoryCase{"PYTHON", "Python"},
                                           FactoryCase{"BAS", "BAS"}, FactoryCase{"TEXT", "Any"},
                                           FactoryCase{"cpp", "Any"}));

} // namespace
