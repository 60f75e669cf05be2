// Attaching the highlighters to the language editors.
#pragma once

#include <string>

class QsciScintilla;
class VareEditor;

// Attaches the dedicated highlighter of the language (one of "PAS", "FPC", "CPP", "JAVA",
// "PERL", "HTML", "XML", "LFM", "SH", "CSS", "PHP", "TEX", "SQL", "PYTHON", "BAS", compared
// exactly) or, for any other name, the configurable highlighter SynAnySyn1. Each editor keeps
// one highlighter per kind; attaching the one already attached does nothing. The document is
// not styled on the spot: the editor styles what it shows and the rest when idle.
void InstallHighlighter(VareEditor& editor, const std::string& languageName);
void InstallHighlighterOn(QsciScintilla& P_EDITOR, const std::string& P_SALANGUAGE);
