/*
 * Supplies the style tables and keyword list for the Basic and LaTeX lexers, and a QsciLexer
 * subclass that answers QScintilla's per-style queries from such a table. Each row pairs a
 * Scintilla style number with a name, a colour and bold and italic flags. description,
 * defaultColor and defaultFont look the row up by number and fall back to QsciLexer's own answer,
 * or an empty name, when no row matches. The lexer keeps only the span and the pointers it is
 * given, so the tables and strings must outlive it; the ones here are static.
 */
#include "platform/highlighters/scintilla_lexers.h"

#include <array>

namespace {

using TDef = TScintillaLexer::TStyleDefault;

// Rows follow TVbStyle numbering from 0 to 21; colours are written as 0xRRGGBB. A style number
// without a row gets QsciLexer's defaults.
constexpr std::array<TDef, 22> kVbStyles = {{
    {int(TVbStyle::Default), "Default", 0x000000, false, false},
    {int(TVbStyle::Comment), "Comment", 0x008000, false, true},
    {int(TVbStyle::Number), "Number", 0x008080, false, false},
    {int(TVbStyle::Keyword), "Keyword", 0x00007f, true, false},
    {int(TVbStyle::String), "String", 0x7f007f, false, false},
    {int(TVbStyle::Preprocessor), "Preprocessor", 0x7f7f00, false, false},
    {int(TVbStyle::Operator), "Operator", 0x000000, false, false},
    {int(TVbStyle::Identifier), "Identifier", 0x000000, false, false},
    {int(TVbStyle::Date), "Date", 0x008080, false, false},
    {int(TVbStyle::StringEol), "Unclosed string", 0x7f007f, false, false},
    {int(TVbStyle::Keyword2), "Keyword set 2", 0x00007f, true, false},
    {int(TVbStyle::Keyword3), "Keyword set 3", 0x00007f, true, false},
    {int(TVbStyle::Keyword4), "Keyword set 4", 0x00007f, true, false},
    {int(TVbStyle::Constant), "Constant", 0x800000, false, false},
    {int(TVbStyle::Asm), "Inline assembler", 0x804000, false, false},
    {int(TVbStyle::Label), "Label", 0x7f0000, true, false},
    {int(TVbStyle::Error), "Error", 0xff0000, false, false},
    {int(TVbStyle::HexNumber), "Hexadecimal number", 0x008080, false, false},
    {int(TVbStyle::BinNumber), "Binary number", 0x008080, false, false},
    {int(TVbStyle::CommentBlock), "Block comment", 0x008000, false, true},
    {int(TVbStyle::DocLine), "Documentation line", 0x008000, false, true},
    {int(TVbStyle::DocBlock), "Documentation block", 0x008000, false, true},
}};

// One row for each TLatexStyle value from 0 to 12.
constexpr std::array<TDef, 13> kLatexStyles = {{
    {int(TLatexStyle::Default), "Default", 0x000000, false, false},
    {int(TLatexStyle::Command), "Control sequence", 0x00007f, false, false},
    {int(TLatexStyle::Tag), "Environment", 0x7f007f, true, false},
    {int(TLatexStyle::Math), "Inline math", 0x007f7f, false, false},
    {int(TLatexStyle::Comment), "Comment", 0x008000, false, true},
    {int(TLatexStyle::Tag2), "Environment end", 0x7f007f, true, false},
    {int(TLatexStyle::Math2), "Display math", 0x007f7f, false, false},
    {int(TLatexStyle::Comment2), "Block comment", 0x008000, false, true},
    {int(TLatexStyle::Verbatim), "Verbatim", 0x666666, false, false},
    {int(TLatexStyle::ShortCommand), "Short control sequence", 0x00007f, false, false},
    {int(TLatexStyle::Special), "Special character", 0x7f0000, false, false},
    {int(TLatexStyle::CommandOption), "Command option", 0x7f7f00, false, false},
    {int(TLatexStyle::Error), "Error", 0xff0000, false, false},
}};

// Lower case: the Basic lexer folds words to lower case before looking them up.
constexpr const char* kVbKeywords =
    "addressof alias and as attribute base begin binary boolean byref byte byval call case cdbl "
    "cint clng compare const csng cstr currency date decimal declare defbool defbyte defcur "
    "defdate defdbl defdec defint deflng defobj defsng defstr defvar dim do double each else "
    "elseif empty end enum eqv erase error event exit explicit false for friend function get "
    "global gosub goto if imp implements in input integer is len let lib like line lock long "
    "loop lset me mod new next not nothing null object on option optional or paramarray "
    "preserve print private property public raiseevent randomize redim rem resume return "
    "rset select set single static step stop string sub then to true type typeof until "
    "variant wend while with withevents xor";

} // namespace

// Each of these spans views a static array, so it stays valid for the whole run.
std::span<const TScintillaLexer::TStyleDefault> VbStyleDefaults() {
    return kVbStyles;
}
std::span<const TScintillaLexer::TStyleDefault> LatexStyleDefaults() {
    return kLatexStyles;
}
const char* VbKeywords() {
    return kVbKeywords;
}

// Only the span and the pointers are stored, with no copy of the rows or strings.
TScintillaLexer::TScintillaLexer(const char* P_SALANGUAGE, const char* P_SALEXER,
                                 std::span<const TStyleDefault> P_STYLES, const char* P_SAKEYWORDS,
                                 bool P_BCASESENSITIVE, QObject* P_PARENT)
    : QsciLexer(P_PARENT), PVT_saLanguage(P_SALANGUAGE), PVT_saLexer(P_SALEXER),
      PVT_styles(P_STYLES), PVT_saKeywords(P_SAKEYWORDS), PVT_bCaseSensitive(P_BCASESENSITIVE) {}

// A derived class can make this return null, so that QScintilla attaches no Scintilla lexer while
// bHideLexer is true.
const char* TScintillaLexer::lexer() const {
    return bHideLexer() ? nullptr : PVT_saLexer;
}

// Linear scan that returns the first row whose iStyle matches; the tables hold 13 and 22 rows, so
// the cost stays small. The row's position is not used, only its iStyle.
const TScintillaLexer::TStyleDefault* TScintillaLexer::PVT_Find(int P_ISTYLE) const {
    for (const TStyleDefault& s : PVT_styles) {
        if (s.iStyle == P_ISTYLE) {
            return &s;
        }
    }
    // Callers treat null as "no row" and use their fallback.
    return nullptr;
}

QString TScintillaLexer::description(int style) const {
    const TStyleDefault* s = PVT_Find(style);
    // Descriptions are ASCII literals, so reading them as Latin-1 gives the same text.
    return s ? QString::fromLatin1(s->saDescription) : QString();
}

QColor TScintillaLexer::defaultColor(int style) const {
    const TStyleDefault* s = PVT_Find(style);
    // QColor::fromRgb ignores the alpha byte and makes the colour opaque, so 0x00007f is a dark
    // blue.
    return s ? QColor::fromRgb(s->rgbColor) : QsciLexer::defaultColor(style);
}

QFont TScintillaLexer::defaultFont(int style) const {
    // The base font supplies the family and size; only bold and italic come from the row, and only
    // when a row exists.
    QFont f = QsciLexer::defaultFont(style);
    if (const TStyleDefault* s = PVT_Find(style)) {
        f.setBold(s->bBold);
        f.setItalic(s->bItalic);
    }
    return f;
}

// QScintilla numbers keyword sets from 1. Only set 1 gets the list, and the other sets stay empty.
const char* TScintillaLexer::keywords(int set) const {
    return set == 1 ? PVT_saKeywords : nullptr;
}
