/*
 * Sets bold object and variable colours and fills IdentifierChars with every character from '!'
 * through '~', 94 in ASCII.
 */
#include "settings/lang_options.h"

TQXLangOptions::TQXLangOptions(const std::string& P_SANAME, const std::string& P_SAVALUE)
    : saName(P_SANAME), saValue(P_SAVALUE) {
    ObjectAttri.Foreground = 0x000080;
    ObjectAttri.Style.Bold = true;
    VariableAttri.Foreground = 0x800080;
    VariableAttri.Style.Bold = true;
    for (char ch = '!'; ch <= '~'; ++ch) {
        IdentifierChars += ch;
    }
}
