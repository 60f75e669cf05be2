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

INSTANTIATE_TEST_SUITE_P(
    Names, FileExt,
    ::testing::Values(ExtCase{"/home/u/a.cpp", "CPP"}, ExtCase{"/home/u/NOTES.TXT", "TXT"},
                      ExtCase{"/home/u/archive.tar.gz", "GZ"}, ExtCase{"/home/u/Makefile", ""},
                      ExtCase{"/home/u/ends.", ""}, ExtCase{"/home/u.d/Makefile", ""},
                      ExtCase{"/home/u/.bashrc", "BASHRC"}, ExtCase{"plain.pas", "PAS"},
                      ExtCase{"", ""}));

struct LangCase {
    const char* file;
    const char* lang;
    int editor; // index into the language table
};

class LanguageFromDefaults : public ::testing::TestWithParam<LangCase> {
protected:
    void SetUp() override { Options.LoadDefaults(); }
    TQXEditorOptions Options;
};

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

TEST(LanguageFromExtension, OnlyTheLastOfTwoExtensionsCounts) {
    TQXEditorOptions options;
    options.ExtXDL.AppendItem_saName_N_saValue("TAR", "tar");
    options.ExtXDL.AppendItem_saName_N_saValue("GZIP", "gz");
    std::string lang = "TEXT";
    EXPECT_TRUE(bLanguageFromExtension(options.ExtXDL, saFileExtUpper("/d/a.tar.gz"), lang));
    EXPECT_EQ(lang, "GZIP");
}

TEST(LanguageFromExtension, MissingExtensionLeavesTheLanguage) {
    TQXEditorOptions options;
    options.ExtXDL.AppendItem_saName_N_saValue("CPP", "cpp");
    std::string lang = "FPC";
    EXPECT_FALSE(bLanguageFromExtension(options.ExtXDL, "PAS", lang));
    EXPECT_EQ(lang, "FPC");
}

TEST(LanguageEditor, ChoiceIsCaseSensitive) {
    EXPECT_EQ(iLanguageEditorIndex("CPP"), 2);
    EXPECT_EQ(iLanguageEditorIndex("cpp"), giAnyEditor);
    EXPECT_EQ(iLanguageEditorIndex(""), giAnyEditor);
    EXPECT_EQ(iLanguageEditorIndex("PAS"), 0);
    EXPECT_EQ(iLanguageEditorIndex("BAS"), 14);
}

} // namespace
