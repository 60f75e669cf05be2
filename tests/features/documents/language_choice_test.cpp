/*
 * Tests how a document's language is picked from its file name. saFileExtUpper takes the
 * upper-cased extension of the last path component. bLanguageFromExtension looks it up in the
 * options' extension map and overwrites the language only on a hit. iLanguageEditorIndex maps a
 * language name to its position in gLanguages, or to giAnyEditor. ChooseLanguage combines these
 * with the default language. Some suites load the built-in defaults; others build a small map by
 * hand so the lookup order is visible.
 */
#include "features/documents/language_choice.h"
#include "settings/editor_options.h"

#include <gtest/gtest.h>

namespace {

struct ExtCase {
    const char* file;
    const char* ext;
};

class FileExt : public ::testing::TestWithParam<ExtCase> {};

TEST_P(FileExt, IsTheUpperCasedPartAfterTheLastDotOfTheName) {
    EXPECT_EQ(saFileExtUpper(GetParam().file), GetParam().ext);
}

// Only the last dot of the final component counts. A trailing dot or a dot in a folder name gives
// an empty extension, and a leading-dot name is all extension.
INSTANTIATE_TEST_SUITE_P(
    Names, FileExt,
    ::testing::Values(ExtCase{"/home/u/a.cpp", "CPP"}, ExtCase{"/home/u/NOTES.TXT", "TXT"},
                      ExtCase{"/home/u/archive.tar.gz", "GZ"}, ExtCase{"/home/u/Makefile", ""},
                      ExtCase{"/home/u/ends.", ""}, ExtCase{"/home/u.d/Makefile", ""},
                      ExtCase{"/home/u/.bashrc", "BASHRC"}, ExtCase{"plain.pas", "PAS"},
                      ExtCase{"", ""}));

// A file name, the language expected from the default map, and its editor index.
struct LangCase {
    const char* file;
    const char* lang;
    int editor; // index into the language table
};

// Defaults are reloaded for every test, so each row sees the built-in extension map and default
// language.
class LanguageFromDefaults : public ::testing::TestWithParam<LangCase> {
protected:
    void SetUp() override { Options.LoadDefaults(); }
    TQXEditorOptions Options;
};

// The language starts as the default, so a miss leaves it unchanged. The "TEXT" rows show that the
// loaded default is TEXT and that "TXT" maps to it.
TEST_P(LanguageFromDefaults, ExtensionPicksLanguageAndEditor) {
    std::string lang = Options.saDefaultLang;
    bLanguageFromExtension(Options.ExtXDL, saFileExtUpper(GetParam().file), lang);
    EXPECT_EQ(lang, GetParam().lang);
    EXPECT_EQ(iLanguageEditorIndex(lang), GetParam().editor);
}

INSTANTIATE_TEST_SUITE_P(Files, LanguageFromDefaults,
                         ::testing::Values(LangCase{"/d/a.cpp", "CPP", 2},
                                           LangCase{"/d/A.CPP", "CPP", 2},
                                           LangCase{"/d/readme.TXT", "TEXT", giAnyEditor},
                                           LangCase{"/d/prog.bas", "BAS", 14},
                                           LangCase{"/d/Makefile", "TEXT", giAnyEditor},
                                           LangCase{"/d/x.", "TEXT", giAnyEditor},
                                           LangCase{"/d/x.unknownext", "TEXT", giAnyEditor},
                                           LangCase{"/d/page.html", "HTML", 5},
                                           LangCase{"/d/s.py", "PYTHON", 13}));

// "a.tar.gz" matches only the "GZ" entry; the earlier "TAR" entry never sees "TAR".
TEST(LanguageFromExtension, OnlyTheLastOfTwoExtensionsCounts) {
    TQXEditorOptions options;
    options.ExtXDL.AppendItem_saName_N_saValue("TAR", "tar");
    options.ExtXDL.AppendItem_saName_N_saValue("GZIP", "gz");
    std::string lang = "TEXT";
    EXPECT_TRUE(bLanguageFromExtension(options.ExtXDL, saFileExtUpper("/d/a.tar.gz"), lang));
    EXPECT_EQ(lang, "GZIP");
}

// A miss returns false and leaves the caller's language as it was.
TEST(LanguageFromExtension, MissingExtensionLeavesTheLanguage) {
    TQXEditorOptions options;
    options.ExtXDL.AppendItem_saName_N_saValue("CPP", "cpp");
    std::string lang = "FPC";
    EXPECT_FALSE(bLanguageFromExtension(options.ExtXDL, "PAS", lang));
    EXPECT_EQ(lang, "FPC");
}

// The name must match exactly. Lower case and empty names fall to giAnyEditor, and "PAS" is the
// first table entry.
TEST(LanguageEditor, ChoiceIsCaseSensitive) {
    EXPECT_EQ(iLanguageEditorIndex("CPP"), 2);
    EXPECT_EQ(iLanguageEditorIndex("cpp"), giAnyEditor);
    EXPECT_EQ(iLanguageEditorIndex(""), giAnyEditor);
    EXPECT_EQ(iLanguageEditorIndex("PAS"), 0);
    EXPECT_EQ(iLanguageEditorIndex("BAS"), 14);
}

} // namespace

namespace {

// The expected language and extension, whether the map held the extension, and whether a blank
// default was forced to "TEXT".
struct ChoiceCase {
    const char* defaultLang;
    const char* file;
    bool debug;
    const char* lang;
    const char* ext;
    bool extFound;
    bool forced;
};

class ChooseLanguageTable : public ::testing::TestWithParam<ChoiceCase> {};

// "pas" is listed twice, PAS first, so the PAS rows show that the first matching map item wins.
TEST_P(ChooseLanguageTable, DefaultThenExtension) {
    const ChoiceCase& c = GetParam();
    TQXEditorOptions options;
    options.saDefaultLang = c.defaultLang;
    options.ExtXDL.AppendItem_saName_N_saValue("CPP", "cpp");
    options.ExtXDL.AppendItem_saName_N_saValue("PAS", "pas");
    options.ExtXDL.AppendItem_saName_N_saValue("FPC", "pas");
    const TLanguageChoice got = ChooseLanguage(options, c.file, c.debug);
    EXPECT_EQ(got.saLanguage, c.lang);
    EXPECT_EQ(got.saExt, c.ext);
    EXPECT_EQ(got.bExtFound, c.extFound);
    EXPECT_EQ(got.bForcedDefault, c.forced);
    // saDefault reports the default actually used: "TEXT" when it was forced, otherwise the
    // configured value untouched.
    EXPECT_EQ(got.saDefault, c.forced ? std::string("TEXT") : std::string(c.defaultLang));
}

// Forcing happens only when debugging and the default is blank. " " counts as blank there, while "
// " without debugging and "" for "x." stay as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLanguageTable,
    ::testing::Values(
        // An unnamed document takes the default; a blank default is "TEXT" only when debugging.
        ChoiceCase{"FPC", "", false, "FPC", "", false, false},
        ChoiceCase{"", "", true, "TEXT", "", false, true},
        ChoiceCase{"  ", "", false, "  ", "", false, false},
        // The extension wins over the default, in any letter case; the first map item counts.
        ChoiceCase{"FPC", "/d/a.Cpp", false, "CPP", "CPP", true, false},
        ChoiceCase{" ", "/d/a.cpp", true, "CPP", "CPP", true, true},
        ChoiceCase{"CPP", "/d/unit.pas", false, "PAS", "PAS", true, false},
        // No extension, or one the map does not know, keeps the default.
        ChoiceCase{"TEXT", "/d.cpp/Makefile", true, "TEXT", "", false, false},
        ChoiceCase{"", "/d/x.unknown", true, "TEXT", "UNKNOWN", false, true},
        ChoiceCase{"", "/d/x.", false, "", "", false, false}));

// For each table entry below giAnyEditor, the map is reduced to one made-up extension for that
// language. An upper-case "E" in the file name still matches it, and the chosen name must map back
// to the same index.
TEST(ChooseLanguage, PicksTheEditorOfTheLanguageTable) {
    TQXEditorOptions options;
    options.LoadDefaults();
    for (int i = 0; i < giAnyEditor; ++i) {
        const std::string name(gLanguages[static_cast<size_t>(i)].saName);
        options.ExtXDL.DeleteAll();
        options.ExtXDL.AppendItem_saName_N_saValue(name, "e" + std::to_string(i));
        const TLanguageChoice got = ChooseLanguage(options, "f.E" + std::to_string(i), false);
        EXPECT_EQ(got.saLanguage, name);
        EXPECT_EQ(iLanguageEditorIndex(got.saLanguage), i) << name;
    }
}

} // namespace
