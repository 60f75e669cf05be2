/*
 * Builds, on first use, one THighlighterInfo per entry of gLanguages by pairing that language's
 * name with a row giving the highlighter's name, attribute set and factory. Rows are matched to
 * languages by position alone. Table() keeps the result in a function-local static, so the spans,
 * references and pointers handed out below all point into the same storage for the rest of the
 * run. VareHighlighter keeps a reference to its info, and this static table keeps that reference
 * valid.
 */
#include "platform/highlighters/language_table.h"

#include "platform/highlighters/attribute_tables.h"
#include "platform/highlighters/lexers.h"

#include <Qsci/qscilexerbash.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>
#include <array>

namespace {

// Any highlighter class constructible from (info, parent) becomes a THighlighterFactory through
// this template.
template <class T> VareHighlighter* Make(const THighlighterInfo& P_INFO, QObject* P_PARENT) {
    return new T(P_INFO, P_PARENT);
}

// TeX and BASIC use a Scintilla lexer chosen by name, with their own style defaults. TeX passes no
// keyword list; BASIC passes VbKeywords().
VareHighlighter* MakeTex(const THighlighterInfo& P_INFO, QObject* P_PARENT) {
    return new TScintillaHighlighter(P_INFO, "latex", LatexStyleDefaults(), nullptr, P_PARENT);
}

VareHighlighter* MakeBasic(const THighlighterInfo& P_INFO, QObject* P_PARENT) {
    return new TScintillaHighlighter(P_INFO, "vb", VbStyleDefaults(), VbKeywords(), P_PARENT);
}

// The two spans of set are copied into the info, so the attribute set itself must have static
// storage.
struct THighlighterRow {
    const char* saName;
    const TAttriSet& set;
    THighlighterFactory Create;
};

using Array = std::array<THighlighterInfo, gLanguages.size()>;

// In the order of gLanguages.
Array Build() {
    // Row i must describe gLanguages[i]. Reordering or inserting a row without the same change in
    // gLanguages attaches the wrong highlighter, and the static_assert catches only a count
    // mismatch. The last row is the configurable highlighter.
    const THighlighterRow rows[] = {
        {"SynPasSyn1", gPasAttris, Make<TQsciHighlighter<QsciLexerPascal>>},
        {"SynFPCSyn1", gPasAttris, Make<TQsciHighlighter<QsciLexerPascal>>},
        {"SynCppSyn1", gCppAttris, Make<TCppHighlighter>},
        {"SynJavaSyn1", gCppAttris, Make<TQsciHighlighter<QsciLexerJava>>},
        {"SynPerlSyn1", gPerlAttris, Make<TQsciHighlighter<QsciLexerPerl>>},
        {"SynHTMLSyn1", gHtmlAttris, Make<THypertextHighlighter<QsciLexerHTML>>},
        {"SynXMLSyn1", gXmlAttris, Make<THypertextHighlighter<QsciLexerXML>>},
        {"SynLFMSyn1", gLfmAttris, Make<TLfmLexer>},
        {"SynSHSyn1", gShAttris, Make<TQsciHighlighter<QsciLexerBash>>},
        {"SynCssSyn1", gCssAttris, Make<TQsciHighlighter<QsciLexerCSS>>},
        {"SynPHPSyn1", gPhpAttris, Make<THypertextHighlighter<QsciLexerHTML>>},
        {"SynTeXSyn1", gTexAttris, MakeTex},
        {"SynSQLSyn1", gSqlAttris, Make<TQsciHighlighter<QsciLexerSQL>>},
        {"SynPySyn1", gPyAttris, Make<TQsciHighlighter<QsciLexerPython>>},
        {"SynBASSyn1", gVbAttris, MakeBasic},
        {"SynAnySyn1", gAnyAttris, Make<TAnyLexer>},
    };
    static_assert(sizeof(rows) / sizeof(rows[0]) == gLanguages.size(), "one per language");
    Array out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const THighlighterRow& r = rows[i];
        // The table's names are literals, so their views end in a null character.
        out[i] = {gLanguages[i].saName.data(), r.saName, r.set.attributes, r.set.leftAlone,
                  r.Create};
    }
    return out;
}

// The table is built once, on the first call, with C++ thread-safe static initialisation. Its
// entries never move, so addresses taken from it stay valid.
const Array& Table() {
    static const Array table = Build();
    return table;
}

} // namespace

std::span<const THighlighterInfo, gLanguages.size()> LanguageHighlighters() {
    return Table();
}

// at() throws std::out_of_range rather than reading outside the table. For example, -1 casts to
// the largest size_t and throws.
const THighlighterInfo& HighlighterOf(int P_ILANGUAGE) {
    return Table().at(static_cast<size_t>(P_ILANGUAGE));
}

// The pointer array is built once, from the entries' addresses in Table().
std::span<const THighlighterInfo* const> AllHighlighterInfos() {
    static const auto pointers = [] {
        std::array<const THighlighterInfo*, gLanguages.size()> out{};
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] = &Table()[i];
        }
        return out;
    }();
    return pointers;
}
