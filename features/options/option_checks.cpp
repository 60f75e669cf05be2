/*
 * Turns a proposed extension or language into a refusal message for the options dialog; an empty
 * result means the addition may go ahead.
 */
#include "features/options/option_checks.h"

std::string saRefuseExtension(TQXEditorOptions& P_OPTIONS, const std::string& P_SAEXT) {
    if (P_SAEXT.find_first_of(". ") != std::string::npos) {
        return "Periods and spaces are not allowed in file extenstions. Periods are implied.";
    }
    // The message names the entry the lookup matched, read back through Item_saName.
    if (P_OPTIONS.ExtXDL.FoundItem_saValue(P_SAEXT)) {
        return "That File Extension is already in use for " + P_OPTIONS.ExtXDL.Item_saName();
    }
    return {};
}

std::string saRefuseLanguage(TQXEditorOptions& P_OPTIONS, const std::string& P_SANAME,
                             const std::string& P_SADESC) {
    if (P_SANAME.find_first_of(". =") != std::string::npos) {
        return "Periods, Equal signs and Spaces are not allowed in language shortname.";
    }
    VFC_XDL& langs = P_OPTIONS.LangXDL;
    // Each new name is checked against both the short names and the display names, four
    // comparisons in all.
    for (const std::string& name : {P_SANAME, P_SADESC}) {
        if (langs.FoundItem_saName(name) || langs.FoundItem_saValue(name)) {
            return "That Language is already in use for " + langs.Item_saName() + ":" +
                   langs.Item_saValue();
        }
    }
    return {};
}
