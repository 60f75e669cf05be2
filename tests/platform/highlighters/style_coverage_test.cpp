// Every style of every highlighter's lexer is classed exactly once: shown by one attribute of
// the language settings, or deliberately left with the lexer's look.
#include "platform/highlighters/highlighter.h"
#include "platform/highlighters/language_table.h"
#include "tests/platform/highlighters/samples.h"
#include "tests/platform/highlighters/style_dump.h"
#include "tests/platform/lang_attri_name.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using B = QsciScintillaBase;

// How often each style is classed, and by what.
std::map<int, std::vector<std::string>> Classes(const THighlighterInfo& P_INFO) {
    std::map<int, std::vector<std::string>> classes;
    for (const TAttriStyles& a : P_INFO.attributes) {
        for (int s : a.styles) {
            classes[s].push_back(saLangAttriName(a.lpAttri));
        }
    }
    for (int s : P_INFO.leftAlone) {
        classes[s].push_back("left alone");
    }
    return classes;
}

std::string Joined(const std::vector<std::string>& P_NAMES) {
    std::string out;
    for (const std::string& n : P_NAMES) {
        out += (out.empty() ? "" : ", ") + n;
    }
    return out;
}

// The styles of the highlighter's lexer with their names: those the lexer object describes,
// and those Scintilla names for it (the LaTeX and Basic lexers name none; the hypertext lexer
// names styles QScintilla does not describe).
std::map<int, std::string> LexerStyles(QsciScintilla& P_EDITOR) {
    std::map<int, std::string> styles;
    QsciLexer& lx = CurrentHighlighter(P_EDITOR)->Lexer();
    for (int s = 0; s <= B::STYLE_MAX; ++s) {
        if (!lx.description(s).isEmpty()) {
            styles[s] = lx.description(s).toStdString();
        }
    }
    const long named = P_EDITOR.SendScintilla(B::SCI_GETNAMEDSTYLES);
    for (long s = 0; s < named; ++s) {
        char name[128] = {};
        P_EDITOR.SendScintilla(B::SCI_NAMEOFSTYLE, static_cast<unsigned long>(s), name);
        if (name[0] != '\0' && !styles.count(int(s))) {
            styles[int(s)] = name;
        }
    }
    return styles;
}

TEST(StyleCoverage, EveryStyleOfTheLexerIsClassedOnce) {
    for (const THighlighterInfo* info : AllHighlighterInfos()) {
        QsciScintilla ed;
        InstallHighlighterOn(ed, info->saLanguage);
        const auto styles = LexerStyles(ed);
        const auto classes = Classes(*info);
        for (const auto& [s, name] : styles) {
            const auto it = classes.find(s);
            const size_t n = it == classes.end() ? 0 : it->second.size();
            EXPECT_EQ(n, 1u) << info->saName << " style " << s << " \"" << name
                             << "\": " << (n ? Joined(it->second) : "not classed");
        }
        // A number the lexer does not have would colour nothing.
        for (const auto& [s, names] : classes) {
            EXPECT_TRUE(styles.count(s))
                << info->saName << " classes style " << s << ", which its lexer does not have";
        }
    }
}

TEST(StyleCoverage, EveryStyleOfTheSamplesIsClassed) {
    for (const TGoldenCase& c : GoldenCases()) {
        QsciScintilla ed;
        InstallHighlighterOn(ed, c.saLanguage);
        StyleWhole(ed, Sample(c.saSample));
        const auto classes = Classes(CurrentHighlighter(ed)->Info());
        const std::string styles = StyleBytes(ed);
        for (int s : std::set<int>(styles.begin(), styles.end())) {
            EXPECT_TRUE(classes.count(s & 0xFF)) << c.saSample << " uses style " << (s & 0xFF);
        }
    }
}

} // namespace
