/*
 * Implements the editor's extra mouse and key behaviours. Each one is built only from messages
 * sent to the control through Send: it reads the caret, anchor, lines and columns, then sets the
 * selection or inserts text. None of these functions keeps state between calls. EnhancedEnd also
 * resets the column that vertical moves keep, so Up and Down continue from the new caret.
 */
#include "platform/editor/editor_input.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <string>

namespace {

using B = QsciScintillaBase;

long Send(QsciScintilla& P_EDITOR, unsigned int P_MSG, unsigned long P_W = 0, long P_L = 0) {
    return P_EDITOR.SendScintilla(P_MSG, P_W, P_L);
}

bool bBlank(long P_C) {
    return P_C == ' ' || P_C == '\t';
}

} // namespace

Qt::KeyboardModifiers ControlPressModifiers(Qt::KeyboardModifiers P_MODS,
                                            const TEditorInput& P_INPUT) {
    // For example, Alt+Shift becomes Ctrl+Shift, so the control starts a column selection with
    // Shift kept. Without the setting the modifiers pass unchanged.
    if (P_INPUT.bAltSetsColumnMode && (P_MODS & Qt::AltModifier)) {
        return (P_MODS & ~Qt::AltModifier) | Qt::ControlModifier;
    }
    return P_MODS;
}

void SelectCaretLine(QsciScintilla& P_EDITOR) {
    const long line = Send(P_EDITOR, B::SCI_LINEFROMPOSITION,
                           static_cast<unsigned long>(Send(P_EDITOR, B::SCI_GETCURRENTPOS)));
    const long start = Send(P_EDITOR, B::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The next line's start, or the document's end on the last line.
    const long next =
        line + 1 < Send(P_EDITOR, B::SCI_GETLINECOUNT)
            ? Send(P_EDITOR, B::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))
            : Send(P_EDITOR, B::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    // The anchor goes at the line start and the caret after the line break. On the last line there
    // is no break, so the selection stops at the line end.
    Send(P_EDITOR, B::SCI_SETSEL, static_cast<unsigned long>(start), next);
}

void MoveCaretToPoint(QsciScintilla& P_EDITOR, QPoint P_PT) {
    const long pos =
        Send(P_EDITOR, B::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(P_PT.x()), P_PT.y());
    const long from = Send(P_EDITOR, B::SCI_GETSELECTIONSTART);
    const long to = Send(P_EDITOR, B::SCI_GETSELECTIONEND);
    // The caret moves only when the selection is empty or the point lies outside the range from
    // its start up to, but not including, its end. A right click inside a selection keeps the
    // selection.
    if (from == to || pos < from || pos >= to) {
        Send(P_EDITOR, B::SCI_GOTOPOS, static_cast<unsigned long>(pos));
    }
}

void EnhancedEnd(QsciScintilla& P_EDITOR, bool P_BEXTEND) {
    const long caret = Send(P_EDITOR, B::SCI_GETCURRENTPOS);
    const long line = Send(P_EDITOR, B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long start = Send(P_EDITOR, B::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = Send(P_EDITOR, B::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    long text = end;
    // Steps back over trailing spaces and tabs. For the line "ab  " starting at 0, end is 4 and
    // text stops at 2.
    while (text > start &&
           bBlank(Send(P_EDITOR, B::SCI_GETCHARAT, static_cast<unsigned long>(text - 1)))) {
        --text;
    }
    // With the caret at 2 the target becomes the end, 4. From anywhere else the target is 2.
    const long target = caret == text ? end : text;
    if (P_BEXTEND) {
        Send(P_EDITOR, B::SCI_SETSEL, static_cast<unsigned long>(Send(P_EDITOR, B::SCI_GETANCHOR)),
             target);
    } else {
        Send(P_EDITOR, B::SCI_GOTOPOS, static_cast<unsigned long>(target));
    }
    Send(P_EDITOR, B::SCI_CHOOSECARETX);
}

bool bSmartTab(QsciScintilla& P_EDITOR) {
    const long caret = Send(P_EDITOR, B::SCI_GETCURRENTPOS);
    // With a selection, Tab is left to the control.
    if (caret != Send(P_EDITOR, B::SCI_GETANCHOR)) {
        return false;
    }
    const long column = Send(P_EDITOR, B::SCI_GETCOLUMN, static_cast<unsigned long>(caret));
    long line = Send(P_EDITOR, B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    // The nearest line above with a non-blank in it.
    long pos = -1;
    long end = -1;
    while (--line >= 0) {
        pos = Send(P_EDITOR, B::SCI_FINDCOLUMN, static_cast<unsigned long>(line), column);
        end = Send(P_EDITOR, B::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        // A line counts when its indent position lies before its end, that is, when it holds a
        // non-blank.
        if (Send(P_EDITOR, B::SCI_GETLINEINDENTPOSITION, static_cast<unsigned long>(line)) < end) {
            break;
        }
    }
    // Without such a line, or when that line ends before the caret's column (FINDCOLUMN stops at
    // the line end), nothing is done.
    if (line < 0 || Send(P_EDITOR, B::SCI_GETCOLUMN, static_cast<unsigned long>(pos)) < column) {
        return false;
    }
    // Past the rest of the word the caret's column falls in, then past the blanks after it.
    auto at = [&](long p) {
        return Send(P_EDITOR, B::SCI_GETCHARAT, static_cast<unsigned long>(p));
    };
    while (pos < end && !bBlank(at(pos))) {
        ++pos;
    }
    while (pos < end && bBlank(at(pos))) {
        ++pos;
    }
    // The word found is the last on its line, so there is no column to line up with.
    if (pos >= end) {
        return false;
    }
    const long target = Send(P_EDITOR, B::SCI_GETCOLUMN, static_cast<unsigned long>(pos));
    std::string fill;
    long col = column;
    if (Send(P_EDITOR, B::SCI_GETUSETABS) != 0) {
        const long tab = std::max(1L, Send(P_EDITOR, B::SCI_GETTABWIDTH));
        // Each tab jumps to the next tab stop that does not pass the target. With column 5, tab
        // width 4 and target 10, one tab reaches 8; the next stop, 12, would pass 10.
        while ((col / tab + 1) * tab <= target) {
            fill += '\t';
            col = (col / tab + 1) * tab;
        }
    }
    // Spaces cover the rest, 2 in the example above.
    fill.append(static_cast<size_t>(target - col), ' ');
    // With no selection, the fill goes in at the caret and the caret ends after it.
    P_EDITOR.SendScintilla(B::SCI_REPLACESEL, 0UL, fill.c_str());
    return true;
}
