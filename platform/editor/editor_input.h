// Mouse and key behaviours that the settings switch and the editor control lacks: Alt+drag
// for a column selection, a double click that selects the line, a right click that moves the
// caret, an End key that stops after the last non-blank first, a mouse pointer hidden while
// typing, and a Tab that lines up with the words of the line above.
#pragma once

#include <QPoint>
#include <Qt>

class QsciScintilla;

struct TEditorInput {
    bool bAltSetsColumnMode = false;
    bool bDoubleClickSelectsLine = false;
    bool bRightMouseMovesCursor = false;
    bool bEnhanceEndKey = false;
    bool bAutoHideCursor = false;
    bool bSmartTabs = false;
};

// The modifiers to hand the control with a left-button press. The control starts a column
// selection on Ctrl (on this platform the window manager takes Alt+drag), so with
// AltSetsColumnMode an Alt press becomes a Ctrl press there.
Qt::KeyboardModifiers ControlPressModifiers(Qt::KeyboardModifiers P_MODS,
                                            const TEditorInput& P_INPUT);
// Selects the caret's line with its line break.
void SelectCaretLine(QsciScintilla& P_EDITOR);
// Moves the caret to the text under P_PT (viewport coordinates) unless that is selected.
void MoveCaretToPoint(QsciScintilla& P_EDITOR, QPoint P_PT);
// End: to just after the line's last non-blank, or to the line end when the caret is there
// already. P_BEXTEND extends the selection instead of moving the caret alone.
void EnhancedEnd(QsciScintilla& P_EDITOR, bool P_BEXTEND);
// Tab without a selection: fills blanks (tabs and blanks when indenting with tabs) up to the
// start of the next word of the nearest non-blank line above. False, with nothing done, when
// that line has no word beyond the caret's column.
bool bSmartTab(QsciScintilla& P_EDITOR);
