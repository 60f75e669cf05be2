// Editor behaviours the control does not have on its own: trailing blanks trimmed from an
// edited line when the caret leaves it, a caret kept inside the view while scrolling, the
// selection hidden while the editor has no focus, Tab moving the focus, and a frame around
// matched brackets drawn beside their colours (the control's own frame replaces them).
#pragma once

#include <QColor>

class QsciScintilla;

struct TEditorBehaviourFlags {
    bool bTrimTrailingSpaces = false;
    bool bAlwaysVisibleCaret = false;
    bool bHideSelection = false;
    bool bWantTabs = true;
    // Invalid: no frame.
    QColor braceFrame;
};

// The indicator that frames matched brackets.
constexpr int kBraceFrameIndicator = 8;

// Installs the behaviours on first use and switches them as P_FLAGS says.
void ApplyEditorBehaviour(QsciScintilla& P_EDITOR, const TEditorBehaviourFlags& P_FLAGS);
// The flags last applied (all off for an editor never configured).
TEditorBehaviourFlags EditorBehaviourFlags(QsciScintilla& P_EDITOR);
