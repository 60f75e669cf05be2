// Every highlighter on a real file of its language: the styles as {style}text runs against a
// golden file, the same styles whether the document is styled at once or line by line, and the
// same styles for LF and CRLF line breaks.
#include "platform/apply/apply_settings.h"
#include "platform/highlighters/highlighter.h"
#include "platform/highlighters/language_table.h"
#include "settings/editor_options.h"
#include "tests/platform/highlighters/samples.h"
#include "tests/platform/highlighters/style_dump.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Inserts a CR before each LF, so "a\nb" becomes "a\r\nb".
std::string ToCrlf(const std::string& P_TEXT) {
    std::string out;
    for (char c : P_TEXT) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// An editor with the language's highlighter and the factory settings of that language.
std::unique_ptr<QsciScintilla> EditorFor(const std::string& P_LANG) {
    // The factory defaults are loaded once, on the first call, and the same options object then
    // serves every editor built in the process.
    static TQXEditorOptions* defaults = [] {
        auto* o = new TQXEditorOptions();
        o->LoadDefaults();
        return o;
    }();
    auto ed = std::make_unique<QsciScintilla>();
    // The highlighter goes on first, then the general editor options. A language without an entry
    // in LangXDL gets only those general options.
    InstallHighlighterOn(*ed, P_LANG);
    ApplyEditorOptionsTo(*ed, *defaults);
    if (defaults->LangXDL.FoundItem_saName(P_LANG)) {
        ApplyLanguageOptionsTo(*ed, *TQXEditorOptions::LangOptionsOf(defaults->LangXDL.lpItem));
    }
    return ed;
}

class GoldenTest : public ::testing::TestWithParam<TGoldenCase> {};

// CompareGolden returns an empty string when the dump matches the golden file under
// VESKO_TEST_DATA/highlighters, and otherwise a difference text, which is printed on failure.
TEST_P(GoldenTest, StylesMatchGoldenFile) {
    const TGoldenCase& c = GetParam();
    const std::string text = Sample(c.saSample);
    ASSERT_FALSE(text.empty()) << c.saSample;
    auto ed = EditorFor(c.saLanguage);
    StyleWhole(*ed, text);
    const std::string golden =
        std::string(VESKO_TEST_DATA) + "/highlighters/" + c.saGolden + ".golden";
    const std::string diff = CompareGolden(golden, StyleDump(*ed));
    EXPECT_TRUE(diff.empty()) << diff;
}

// Two fresh editors style the same text, one all at once and one line by line. Equal dumps show
// that the state carried from line to line reproduces a single pass.
TEST_P(GoldenTest, LineByLineEqualsWholeDocument) {
    const TGoldenCase& c = GetParam();
    const std::string text = Sample(c.saSample);
    auto whole = EditorFor(c.saLanguage);
    StyleWhole(*whole, text);
    auto lines = EditorFor(c.saLanguage);
    StyleLineByLine(*lines, text);
    EXPECT_EQ(StyleDump(*whole), StyleDump(*lines));
}

// Comparing against the LF editor shows that the extra CR bytes do not change how the surrounding
// text is styled.
TEST_P(GoldenTest, CrlfStylesLikeLf) {
    const TGoldenCase& c = GetParam();
    const std::string text = Sample(c.saSample);
    auto lf = EditorFor(c.saLanguage);
    StyleWhole(*lf, text);
    auto crlf = EditorFor(c.saLanguage);
    StyleWhole(*crlf, ToCrlf(text));
    EXPECT_EQ(StyleDump(*lf), StyleDump(*crlf, true));
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenTest,
                         ::testing::ValuesIn(GoldenCases().begin(), GoldenCases().end()),
                         [](const auto& info) { return std::string(info.param.saGolden); });

// Installing each language must yield a current highlighter whose Info is that language's own
// table entry, compared by address rather than by name.
TEST(Highlighters, EveryLanguageGetsItsOwnHighlighter) {
    for (const THighlighterInfo* info : AllHighlighterInfos()) {
        QsciScintilla ed;
        InstallHighlighterOn(ed, info->saLanguage);
        ASSERT_NE(CurrentHighlighter(ed), nullptr);
        EXPECT_EQ(&CurrentHighlighter(ed)->Info(), info) << info->saName;
    }
}

// Names not matched case-sensitively, including lowercase "cpp" and the empty name, all get the
// configurable highlighter.
TEST(Highlighters, OtherNamesGetTheConfigurableHighlighter) {
    for (const char* name : {"TEXT", "cpp", "", "HLSL"}) {
        QsciScintilla ed;
        InstallHighlighterOn(ed, name);
        EXPECT_STREQ(CurrentHighlighter(ed)->Info().saName, "SynAnySyn1") << name;
    }
}

// Switching to another language and back yields the very object installed first.
TEST(Highlighters, ReinstallingKeepsTheSameObject) {
    QsciScintilla ed;
    InstallHighlighterOn(ed, "CPP");
    VareHighlighter* first = CurrentHighlighter(ed);
    InstallHighlighterOn(ed, "TEXT");
    InstallHighlighterOn(ed, "CPP");
    EXPECT_EQ(CurrentHighlighter(ed), first);
}

} // namespace
