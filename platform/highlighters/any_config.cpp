/*
 * Builds the configurable highlighter's configuration from a language's settings. Each identifier
 * character becomes a bit in a byte set, and each switch and comment syntax is copied across. The
 * three word lists are filled from the settings' linked lists.
 */
#include "platform/highlighters/any_config.h"

#include "settings/lang_options.h"

namespace {

void FillWords(TWordSet& P_SET, const VFC_XDL& P_LIST) {
    // Emptied first, so the set ends with exactly the names the list holds.
    P_SET.Clear();
    // Walks the items directly: the list's cursor belongs to its owner.
    for (const VFC_DLITEM* it = P_LIST.lpFirst; it != nullptr; it = it->lpNext) {
        P_SET.Add(static_cast<const VFC_XDLITEM*>(it)->saName);
    }
}

} // namespace

TAnySynConfig AnyConfigFromLanguage(const TQXLangOptions& P_LANG) {
    TAnySynConfig c;
    for (unsigned char ch : P_LANG.IdentifierChars) {
        c.identifierChars.set(ch);
    }
    c.bActiveDot = P_LANG.ActiveDot;
    c.bDetectPreprocessor = P_LANG.DetectPreprocessor;
    c.bDollarVariables = P_LANG.DollarVariables;
    c.bMarkup = P_LANG.Markup;
    c.bEntity = P_LANG.Entity;
    c.bAnsiStyle = P_LANG.Comments.AnsiStyle;
    c.bAsmStyle = P_LANG.Comments.AsmStyle;
    c.bBasStyle = P_LANG.Comments.BasStyle;
    c.bCStyle = P_LANG.Comments.CStyle;
    c.bPasStyle = P_LANG.Comments.PasStyle;
    c.bVBStyle = P_LANG.Comments.VBStyle;
    // Any delimiter setting other than DoubleQuote gives the single quote.
    c.cStringDelim = P_LANG.StringDelim == TQXStringDelim::DoubleQuote ? '"' : '\'';
    FillWords(c.keyWords, P_LANG.KeyWords);
    FillWords(c.constants, P_LANG.Constants);
    FillWords(c.objects, P_LANG.Objects);
    return c;
}
