#pragma once
// The choice of a document's language and language editor, without any widget.
#include <array>
#include <string>
#include <string_view>

class VFC_XDL;

// The upper-cased extension of a file name without its dot: the part after the last "." that
// follows the last "/"; empty when there is none.
std::string saFileExtUpper(const std::string& P_SAFILENAME);

// The language an extension selects through the extension map; P_SALANG is left as it was when
// no item has that extension (compared without regard to case). Returns whether one matched.
bool bLanguageFromExtension(VFC_XDL& P_EXTXDL, const std::string& P_SAEXT, std::string& P_SALANG);

// The fifteen languages with an editor and highlighter of their own, in editor order; the
// sixteenth editor (index 15) serves every other name.
inline constexpr std::array<std::string_view, 15> gsaDedicatedLanguages = {
    "PAS", "FPC", "CPP", "JAVA", "PERL", "HTML",   "XML", "LFM",
    "SH",  "CSS", "PHP", "TEX",  "SQL",  "PYTHON", "BAS"};
inline constexpr int giAnyEditor = 15;

// Index of the editor that serves a language: the exact, case-sensitive match in
// gsaDedicatedLanguages, otherwise giAnyEditor.
int iLanguageEditorIndex(const std::string& P_SALANG);
