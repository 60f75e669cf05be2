#pragma once
// What the About and Status windows show.
#include <cstdint>
#include <string>

class TQazVare;

// The About window's text: its first line "v<version>.<revision>", an empty line, the credits.
std::string saAboutText(int32_t P_IVERSION, int32_t P_IREVISION);

// The Status window's values for a document and the name of the editor that shows it.
struct TStatusValues {
    std::string saFilename; // "New Document" for an unnamed document
    std::string saCurrentLang;
    std::string saSyntaxEditor;
    std::string saChanges;       // "TRUE" or "FALSE"
    std::string saCompileStatus; // "None" before any compile
};

TStatusValues StatusValues(const TQazVare& P_QAZVARE, const std::string& P_SAEDITORNAME);
