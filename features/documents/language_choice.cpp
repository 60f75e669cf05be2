#include "features/documents/language_choice.h"

#include "foundation/lists.h"
#include "foundation/strings.h"

std::string saFileExtUpper(const std::string& P_SAFILENAME) {
    const size_t slash = P_SAFILENAME.find_last_of('/');
    const size_t dot = P_SAFILENAME.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return "";
    }
    return saUpperCase(P_SAFILENAME.substr(dot + 1));
}

bool bLanguageFromExtension(VFC_XDL& P_EXTXDL, const std::string& P_SAEXT, std::string& P_SALANG) {
    if (!P_EXTXDL.FoundItem_saValue(P_SAEXT, false)) {
        return false;
    }
    P_SALANG = P_EXTXDL.Item_saName();
    return true;
}

int iLanguageEditorIndex(const std::string& P_SALANG) {
    for (size_t i = 0; i < gsaDedicatedLanguages.size(); ++i) {
        if (gsaDedicatedLanguages[i] == P_SALANG) {
            return static_cast<int>(i);
        }
    }
    return giAnyEditor;
}
