// The languages with an editor and a highlighter of their own, in one table: everything that
// lists languages (the language keys of the configuration file, the choice of a document's
// editor, the window's editors, the highlighters) reads it, so they cannot disagree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct TQXLanguage {
    // The language's short name as the settings spell it ("CPP"); empty for the last entry,
    // which serves every other language.
    std::string_view saName;
    // The object name of the window's editor for the language.
    std::string_view saEditor;
};

// In editor order: entry i is the window's editor i. The fifteen dedicated languages, then the
// editor of the configurable highlighter.
inline constexpr std::array<TQXLanguage, 16> gLanguages = {{
    {"PAS", "SEPAS"},
    {"FPC", "SEFPC"},
    {"CPP", "SECPP"},
    {"JAVA", "SEJAVA"},
    {"PERL", "SEPERL"},
    {"HTML", "SEHTML"},
    {"XML", "SEXML"},
    {"LFM", "SELFM"},
    {"SH", "SESH"},
    {"CSS", "SECSS"},
    {"PHP", "SEPHP"},
    {"TEX", "SETEX"},
    {"SQL", "SESQL"},
    {"PYTHON", "SEPY"},
    {"BAS", "SEBAS"},
    {"", "SEANY"},
}};
// The index of the entry that serves every language without a dedicated one.
inline constexpr int giAnyEditor = static_cast<int>(gLanguages.size()) - 1;

// The index of the entry whose editor is named P_SAEDITOR; a name the table lacks does not
// compile.
consteval size_t iEditorIndex(std::string_view P_SAEDITOR) {
    for (size_t i = 0; i < gLanguages.size(); ++i) {
        if (gLanguages[i].saEditor == P_SAEDITOR) {
            return i;
        }
    }
    throw "no such editor in the language table";
}

// The index of the dedicated language P_SANAME. The editor and highlighter choice compares
// exactly ("cpp" is not "CPP"); the configuration file's language keys compare without regard
// to letter case. giAnyEditor for any other name.
int iLanguageIndex(std::string_view P_SANAME, bool P_BCASESENSITIVE);
