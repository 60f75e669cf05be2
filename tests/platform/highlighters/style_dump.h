// Test helpers: styling a text with a highlighter and writing the result as {style}text runs.
#pragma once

#include <Qsci/qsciscintilla.h>
#include <string>

// Loads P_TEXT into P_EDITOR (no highlighter change) and styles the whole document at once.
void StyleWhole(QsciScintilla& P_EDITOR, const std::string& P_TEXT);
// Same, but styles one line after the other, each request starting at a line start.
void StyleLineByLine(QsciScintilla& P_EDITOR, const std::string& P_TEXT);
// The document as runs "{name}text", one per change of style, named after the lexer's style
// descriptions. CR bytes are left out when P_BDROPCR is set (so CRLF and LF texts compare).
std::string StyleDump(QsciScintilla& P_EDITOR, bool P_BDROPCR = false);
// The style byte at every position.
std::string StyleBytes(QsciScintilla& P_EDITOR);

std::string ReadFile(const std::string& P_SAPATH);
// Compares P_SADUMP with the golden file, or rewrites it when VESKO_UPDATE_GOLDEN=1.
// Returns an empty text on a match, otherwise a description of the first difference; the dump
// is then written beside the golden file with ".new" appended (in the source tree, ignored by
// git), for a reviewer to diff, and removed again by the next match.
std::string CompareGolden(const std::string& P_SAPATH, const std::string& P_SADUMP);
