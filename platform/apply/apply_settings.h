// Bringing the settings onto the current editor and its highlighter.
#pragma once

#include <QFont>

class QsciScintilla;
class TQXEditorOptions;
class TQXFont;
class TQXLangOptions;
class VareEditor;

// Every editor-wide setting onto the editor: font, colours, gutter, margins, tabs, indentation,
// brackets, caret, selection, scrolling and the behaviour switches. Settings the editor control
// has no behaviour for are left stored only.
void ApplyEditorOptions(VareEditor& se, const TQXEditorOptions& options);
// The language's settings onto the editor's current highlighter: for a dedicated highlighter
// the attributes its language copies; for the configurable one (attached here when the editor
// has none) its attributes, word lists and switches too.
void ApplyLanguageOptions(VareEditor& se, const TQXLangOptions& lang);

// The same for any QScintilla editor, except what only VareEditor carries: the right margin
// (which HideRightMargin keeps hidden when the margin's column changes) and the mouse and key
// behaviours.
void ApplyEditorOptionsTo(QsciScintilla& P_EDITOR, const TQXEditorOptions& P_OPTIONS);
void ApplyLanguageOptionsTo(QsciScintilla& P_EDITOR, const TQXLangOptions& P_LANG);

// The Qt font of the settings' font: the size wins over the height when both are set.
QFont FontFromSettings(const TQXFont& P_FONT);
