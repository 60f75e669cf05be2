#pragma once
// The choice of a document's language and language editor, without any widget.
#include "settings/languages.h"

#include <string>

class TQXEditorOptions;
class VFC_XDL;

// The upper-cased extension of a file name without its dot: the part after the last "." that
// follows the last "/"; empty when there is none.
std::string saFileExtUpper(const std::string& P_SAFILENAME);

// The language an extension selects through the extension map; P_SALANG is left as it was when
// no item has that extension (compared without regard to case). Returns whether one matched.
bool bLanguageFromExtension(const VFC_XDL& P_EXTXDL, const std::string& P_SAEXT,
                            std::string& P_SALANG);

// Index of the editor that serves a language: the exact, case-sensitive match among the
// dedicated languages of gLanguages, otherwise giAnyEditor.
inline int iLanguageEditorIndex(const std::string& P_SALANG) {
    return iLanguageIndex(P_SALANG, true);
}

// A document's language and the steps that decided it, so that a caller can report them.
struct TLanguageChoice {
    // The default language; "TEXT" in diagnostic mode when the settings' default is blank
    // (bForcedDefault).
    std::string saDefault;
    bool bForcedDefault = false;
    // The file name's upper-cased extension (empty without a file name) and whether the
    // extension map names a language for it.
    std::string saExt;
    bool bExtFound = false;
    // The extension's language where the map has one, otherwise the default.
    std::string saLanguage;
};

// The language of a document named P_SAFILENAME (empty for an unnamed one) under P_OPTIONS,
// P_BDEBUG being the diagnostic mode.
TLanguageChoice ChooseLanguage(const TQXEditorOptions& P_OPTIONS, const std::string& P_SAFILENAME,
                               bool P_BDEBUG);
