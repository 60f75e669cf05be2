/*
 * Decides a document's language: the settings' default, replaced by whatever language the
 * extension map gives for the file's extension. ChooseLanguage gets the extension from
 * saFileExtUpper and looks it up with bLanguageFromExtension. It keeps each step's result so that
 * a caller can report it.
 */
#include "features/documents/language_choice.h"

#include "foundation/lists.h"
#include "foundation/strings.h"
#include "settings/editor_options.h"

std::string saFileExtUpper(const std::string& P_SAFILENAME) {
    const size_t slash = P_SAFILENAME.find_last_of('/');
    const size_t dot = P_SAFILENAME.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "src.d/Makefile" gives "". "a/b.tar.gz"
    // gives "GZ", and a name ending in "." gives "".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return "";
    }
    return saUpperCase(P_SAFILENAME.substr(dot + 1));
}

bool bLanguageFromExtension(const VFC_XDL& P_EXTXDL, const std::string& P_SAEXT,
                            std::string& P_SALANG) {
    // Walks the list from its first item. The first item whose value equals the extension decides,
    // and its name is the language.
    for (const VFC_DLITEM* p = P_EXTXDL.lpFirst; p != nullptr; p = p->lpNext) {
        const auto* item = static_cast<const VFC_XDLITEM*>(p);
        if (iCompareKeys(item->saValue, P_SAEXT, false) == 0) {
            P_SALANG = item->saName;
            return true;
        }
    }
    return false;
}

TLanguageChoice ChooseLanguage(const TQXEditorOptions& P_OPTIONS, const std::string& P_SAFILENAME,
                               bool P_BDEBUG) {
    TLanguageChoice c;
    c.saDefault = P_OPTIONS.saDefaultLang;
    // A blank default is replaced only in diagnostic mode; otherwise it stays blank.
    if (saTrim(c.saDefault).empty() && P_BDEBUG) {
        c.saDefault = "TEXT";
        c.bForcedDefault = true;
    }
    c.saLanguage = c.saDefault;
    if (!P_SAFILENAME.empty()) {
        c.saExt = saFileExtUpper(P_SAFILENAME);
        c.bExtFound = bLanguageFromExtension(P_OPTIONS.ExtXDL, c.saExt, c.saLanguage);
    }
    return c;
}
