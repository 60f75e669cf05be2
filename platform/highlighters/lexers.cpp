/*
 * Supplies the style names of the two scanned lexers, a current C++ keyword list, and the
 * constructors that hand each highlighter class its base lexer and its info. description() finds a
 * name by matching iStyle, so the order of entries in the name tables does not matter.
 * TAnyLexer::Configure swaps the scanner's rules and then marks the whole document for restyling.
 */
#include "platform/highlighters/lexers.h"

#include <Qsci/qsciscintilla.h>

namespace {

// A style number absent from its table gets an empty description.
constexpr TScannedLexer::TStyleName kLfmStyles[] = {
    {int(TLfmStyle::Space), "Space"},           {int(TLfmStyle::Comment), "Comment"},
    {int(TLfmStyle::Identifier), "Identifier"}, {int(TLfmStyle::Key), "Key"},
    {int(TLfmStyle::Number), "Number"},         {int(TLfmStyle::String), "String"},
    {int(TLfmStyle::Symbol), "Symbol"},
};

constexpr TScannedLexer::TStyleName kAnyStyles[] = {
    {int(TAnyStyle::Space), "Space"},       {int(TAnyStyle::Identifier), "Identifier"},
    {int(TAnyStyle::Comment), "Comment"},   {int(TAnyStyle::Constant), "Constant"},
    {int(TAnyStyle::Dot), "Dot"},           {int(TAnyStyle::Entity), "Entity"},
    {int(TAnyStyle::Key), "Key"},           {int(TAnyStyle::Number), "Number"},
    {int(TAnyStyle::Object), "Object"},     {int(TAnyStyle::Preprocessor), "Preprocessor"},
    {int(TAnyStyle::String), "String"},     {int(TAnyStyle::Symbol), "Symbol"},
    {int(TAnyStyle::Variable), "Variable"},
};

// Space-separated, as QScintilla expects a keyword set.
constexpr const char* kCppKeywords =
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t "
    "char16_t char32_t class compl concept const consteval constexpr constinit const_cast "
    "continue co_await co_return co_yield decltype default delete do double dynamic_cast else "
    "enum explicit export extern false final float for friend goto if import inline int long "
    "module mutable namespace new noexcept not not_eq nullptr operator or or_eq override "
    "private protected public register reinterpret_cast requires return short signed sizeof "
    "static static_assert static_cast struct switch template this thread_local throw true try "
    "typedef typeid typename union unsigned using virtual void volatile wchar_t while xor "
    "xor_eq";

} // namespace

// Only keyword set 1 is replaced; every other set comes unchanged from QsciLexerCPP.
const char* TCppHighlighter::keywords(int set) const {
    return set == 1 ? kCppKeywords : TQsciHighlighter<QsciLexerCPP>::keywords(set);
}

// The lexer's language name comes from the info's saLanguage, which is the language table's name
// for that entry.
TScintillaHighlighter::TScintillaHighlighter(const THighlighterInfo& P_INFO, const char* P_SALEXER,
                                             std::span<const TStyleDefault> P_STYLES,
                                             const char* P_SAKEYWORDS, QObject* P_PARENT)
    : TScintillaLexer(P_INFO.saLanguage, P_SALEXER, P_STYLES, P_SAKEYWORDS, false, P_PARENT),
      VareHighlighter(P_INFO) {}

TLfmLexer::TLfmLexer(const THighlighterInfo& P_INFO, QObject* P_PARENT)
    : TScannedLexer(P_INFO, kLfmStyles, P_PARENT) {}

TAnyLexer::TAnyLexer(const THighlighterInfo& P_INFO, QObject* P_PARENT)
    : TScannedLexer(P_INFO, kAnyStyles, P_PARENT) {}

// The rules change first, so any styleText call after this point scans with them. When no editor
// is attached there is nothing to restyle, and the new rules apply once one is. The viewport
// update repaints the visible lines, and the repaint requests their styles right away.
void TAnyLexer::Configure(const TAnySynConfig& P_CONFIG) {
    PVT_scanner.Configure(P_CONFIG);
    if (QsciScintilla* ed = editor()) {
        // Everything is stale; Scintilla restyles what it shows now and the rest when idle.
        ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0x1FL);
        ed->viewport()->update();
    }
}
