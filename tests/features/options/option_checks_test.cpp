// What the options dialog refuses when an extension or a language is added.
#include "features/options/option_checks.h"
#include "settings/editor_options.h"

#include <gtest/gtest.h>

namespace {

// Refusal texts compared byte for byte with what the checks return.
const char* const kPeriods =
    "Periods and spaces are not allowed in file extenstions. Periods are implied.";
const char* const kShortName =
    "Periods, Equal signs and Spaces are not allowed in language shortname.";

// Defaults are loaded so the built-in extensions and languages exist to clash with.
class Checks : public ::testing::Test {
protected:
    Checks() { o.LoadDefaults(); }
    TQXEditorOptions o;
};

// The extension clash ignores case and names the owning language. Periods and spaces are refused,
// '=' is accepted, and an empty result means accepted.
TEST_F(Checks, Extensions) {
    struct Case {
        const char* ext;
        std::string refusal;
    } cases[] = {
        {"C", "That File Extension is already in use for CPP"},
        {"Py", "That File Extension is already in use for PYTHON"},
        {"a.b", kPeriods},
        {".x", kPeriods},
        {"a b", kPeriods},
        {"x=y", ""},
        {"newext", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saRefuseExtension(o, c.ext), c.refusal) << c.ext;
    }
}

// A short name with '.', ' ' or '=' is refused. A clash with either the short name or the
// description of any language counts in any case, and the refusal shows both. A new language may
// use the same text for both names.
TEST_F(Checks, LanguageNamesClashWithEitherNameOfAnyLanguageInAnyCase) {
    struct Case {
        const char* name;
        const char* desc;
        std::string refusal;
    } cases[] = {
        {"A.B", "x", kShortName},
        {"A B", "x", kShortName},
        {"A=B", "x", kShortName},
        {"cpp", "Another", "That Language is already in use for CPP:C++"},
        {"c++", "Another", "That Language is already in use for CPP:C++"},
        {"NEW", "c++", "That Language is already in use for CPP:C++"},
        {"NEW", "xml", "That Language is already in use for XML:XML"},
        {"text", "", "That Language is already in use for TEXT:Text Files"},
        {"ABC", "ABC", ""},
        {"ABC", "A language of our own", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saRefuseLanguage(o, c.name, c.desc), c.refusal) << c.name << " " << c.desc;
    }
}

} // namespace
