/*
 * Adds editing behaviours to a QScintilla editor through one hidden QObject child per editor,
 * found by its object name and created on first apply. Three inputs drive it: an event filter
 * handles focus and Tab keys, modification notifications record which lines were edited, and
 * UI-update notifications do the work. On a UI update the recorded lines the caret has left are
 * trimmed in a later event-loop turn, the matched-bracket frame is redrawn, and the caret may be
 * pulled back into view. SetFlags switches each behaviour and redraws the frame at once.
 */
#include "platform/apply/editor_behaviour.h"

#include "platform/editor/vare_editor.h"

#include <QEvent>
#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <vector>

namespace {

using B = QsciScintillaBase;

class TEditorBehaviour : public QObject {
public:
    // Parented to the editor, so it is deleted with it; the object name is what Find looks up.
    explicit TEditorBehaviour(QsciScintilla& P_EDITOR) : QObject(&P_EDITOR), PVT_editor(P_EDITOR) {
        setObjectName("vareEditorBehaviour");
        P_EDITOR.installEventFilter(this);
        connect(
            &P_EDITOR, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pos, int type, const char*, int len) { PVT_OnModified(pos, type, len); });
        connect(&P_EDITOR, &QsciScintillaBase::SCN_UPDATEUI, this,
                [this](int updated) { PVT_OnUpdateUI(updated); });
    }

    void SetFlags(const TEditorBehaviourFlags& P_FLAGS) {
        flags = P_FLAGS;
        // With no valid colour the indicator is left alone, and the frame call below then finds no
        // braces and clears any frame already drawn.
        if (flags.braceFrame.isValid()) {
            Send(B::SCI_INDICSETSTYLE, kBraceFrameIndicator, B::INDIC_BOX);
            PVT_editor.SendScintilla(B::SCI_INDICSETFORE, kBraceFrameIndicator, flags.braceFrame);
        }
        PVT_FrameBraces();
    }

    // Public so that EditorBehaviourFlags can return the flags last set.
    TEditorBehaviourFlags flags;

protected:
    bool eventFilter(QObject* P_OBJ, QEvent* P_EV) override {
        if (P_OBJ != &PVT_editor) {
            return false;
        }
        // Focus-in always shows the selection again, even if the flag was switched off while it
        // was hidden.
        if (P_EV->type() == QEvent::FocusOut && flags.bHideSelection) {
            PVT_editor.SendScintilla(B::SCI_HIDESELECTION, 1UL);
        } else if (P_EV->type() == QEvent::FocusIn) {
            PVT_editor.SendScintilla(B::SCI_HIDESELECTION, 0UL);
        } else if (P_EV->type() == QEvent::KeyPress && !flags.bWantTabs) {
            auto* key = static_cast<QKeyEvent*>(P_EV);
            // Shift is allowed, since Shift+Tab moves backwards; Ctrl or Alt with Tab passes
            // through to the editor.
            const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
            if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
                PVT_MoveFocus(key->key() == Qt::Key_Tab &&
                              (key->modifiers() & Qt::ShiftModifier) == 0);
                // Consuming the event keeps the control from inserting a tab.
                return true;
            }
        }
        return false;
    }

private:
    long Send(unsigned int m, unsigned long w = 0, long l = 0) {
        return PVT_editor.SendScintilla(m, w, l);
    }

    // The next (or previous) widget of the focus chain that takes focus by Tab.
    void PVT_MoveFocus(bool P_BNEXT) {
        QWidget* w = &PVT_editor;
        do {
            w = P_BNEXT ? w->nextInFocusChain() : w->previousInFocusChain();
        } while (w != &PVT_editor &&
                 !(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)));
        if (w != &PVT_editor) {
            w->setFocus(P_BNEXT ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
    }

    // Keeps the numbers of the lines edited and not yet left up to date as lines come and go.
    void PVT_OnModified(int P_IPOS, int P_ITYPE, int P_ILEN) {
        const bool insert = (P_ITYPE & B::SC_MOD_BEFOREINSERT) != 0;
        const bool remove = (P_ITYPE & B::SC_MOD_BEFOREDELETE) != 0;
        // PVT_bTrimming skips the deletions PVT_Trim makes itself, which would otherwise track the
        // trimmed line again.
        if ((!insert && !remove) || PVT_bTrimming || !flags.bTrimTrailingSpaces ||
            bReportedLater(PVT_editor)) {
            return;
        }
        if (bLoadingInto(PVT_editor) || (insert && Send(B::SCI_GETLENGTH) == 0)) {
            // A load, or a text moved into an empty editor: nothing was edited.
            PVT_lines.clear();
            return;
        }
        if (bUndoingOrRedoing(PVT_editor, P_ITYPE)) {
            // Undoing brings back the text as it was, blanks and all, and takes away the edits
            // the lines were waiting for; trimming now would undo the undo (and end the redo).
            PVT_lines.clear();
            return;
        }
        const long line = Send(B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(P_IPOS));
        if (insert) {
            // The lines an insertion adds are known only once it is done.
            PVT_Track(line);
            // Queued so it runs after the control has inserted the text; the line count then shows
            // how many lines were added.
            QMetaObject::invokeMethod(
                this,
                [this, line, P_IPOS, P_ILEN]() {
                    const long added = iLinesAdded(PVT_editor, line, P_IPOS, P_ILEN);
                    for (long& l : PVT_lines) {
                        l += l > line ? added : 0;
                    }
                    PVT_Track(line + added);
                },
                Qt::QueuedConnection);
            return;
        }
        const long last =
            Send(B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(P_IPOS + P_ILEN));
        for (long& l : PVT_lines) {
            l = l > last ? l - (last - line) : (l > line ? line : l);
        }
        PVT_Track(line);
    }

    void PVT_Track(long P_ILINE) {
        if (std::find(PVT_lines.begin(), PVT_lines.end(), P_ILINE) == PVT_lines.end()) {
            PVT_lines.push_back(P_ILINE);
        }
        // A long burst of edits (a macro) keeps only the recent lines.
        if (PVT_lines.size() > kMaxTracked) {
            PVT_lines.erase(PVT_lines.begin());
        }
    }

    // Frames the brackets the control highlights (it matches them as the caret moves).
    void PVT_FrameBraces() {
        long brace = -1;
        long other = -1;
        if (flags.braceFrame.isValid() &&
            PVT_editor.braceMatching() != QsciScintilla::NoBraceMatch) {
            PVT_editor.findMatchingBrace(brace, other, PVT_editor.braceMatching());
        }
        // Unchanged brackets skip the indicator work done on every UI update.
        if (brace == PVT_braces[0] && other == PVT_braces[1]) {
            return;
        }
        // The current indicator is saved and restored so that other code filling ranges keeps the
        // indicator it chose.
        const long current = Send(B::SCI_GETINDICATORCURRENT);
        Send(B::SCI_SETINDICATORCURRENT, kBraceFrameIndicator);
        const long len = Send(B::SCI_GETLENGTH);
        for (long p : PVT_braces) {
            // Old positions can lie past the end of the text after a deletion, so they are checked
            // against the length before clearing.
            if (p >= 0 && p < len) {
                Send(B::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(p), 1);
            }
        }
        // A bracket with no partner gets no frame.
        PVT_braces[0] = brace >= 0 && other >= 0 ? brace : -1;
        PVT_braces[1] = brace >= 0 && other >= 0 ? other : -1;
        for (long p : PVT_braces) {
            if (p >= 0) {
                Send(B::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(p), 1);
            }
        }
        Send(B::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(current));
    }

    void PVT_OnUpdateUI(int P_IUPDATED) {
        PVT_FrameBraces();
        if (!PVT_lines.empty()) {
            const long caret = Send(B::SCI_GETCURRENTPOS);
            const long caretLine = Send(B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
            std::vector<long> left;
            left.swap(PVT_lines);
            std::vector<long> trim;
            for (long l : left) {
                (l == caretLine ? PVT_lines : trim).push_back(l);
            }
            // The notification comes while the control paints: change the text right after.
            if (!trim.empty()) {
                QMetaObject::invokeMethod(
                    this,
                    [this, trim]() {
                        for (long l : trim) {
                            PVT_Trim(l);
                        }
                    },
                    Qt::QueuedConnection);
            }
        }
        if (flags.bAlwaysVisibleCaret && (P_IUPDATED & B::SC_UPDATE_V_SCROLL) != 0 &&
            Send(B::SCI_GETSELECTIONEMPTY) != 0) {
            // A key handled before this runs (Ctrl+A right after Ctrl+Down) may have made a
            // selection, which moving the caret would drop.
            QMetaObject::invokeMethod(
                this,
                [this]() {
                    // Checked again because the selection may have changed before the queued call
                    // runs.
                    if (Send(B::SCI_GETSELECTIONEMPTY) != 0) {
                        Send(B::SCI_MOVECARETINSIDEVIEW);
                    }
                },
                Qt::QueuedConnection);
        }
    }

    void PVT_Trim(long P_ILINE) {
        // A line number past the end, which can happen when lines go before the queued trim, is
        // skipped, and so is read-only text.
        if (P_ILINE >= Send(B::SCI_GETLINECOUNT) || Send(B::SCI_GETREADONLY) != 0) {
            return;
        }
        const long start = Send(B::SCI_POSITIONFROMLINE, static_cast<unsigned long>(P_ILINE));
        const long end = Send(B::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(P_ILINE));
        long from = end;
        // Scans back from the line end over spaces and tabs only. For "ab  " starting at position
        // 10, end is 14, from stops at 12, and 2 characters are deleted.
        while (from > start) {
            const auto c =
                static_cast<char>(Send(B::SCI_GETCHARAT, static_cast<unsigned long>(from - 1)));
            if (c != ' ' && c != '\t') {
                break;
            }
            --from;
        }
        if (from < end) {
            // Set around the deletion so the modification notification it raises is ignored by
            // PVT_OnModified.
            PVT_bTrimming = true;
            Send(B::SCI_DELETERANGE, static_cast<unsigned long>(from), end - from);
            PVT_bTrimming = false;
        }
    }

    QsciScintilla& PVT_editor;
    // The framed brackets, -1 for none.
    long PVT_braces[2] = {-1, -1};
    // Upper bound on PVT_lines, enforced by PVT_Track.
    static constexpr size_t kMaxTracked = 16;
    // Numbers of lines edited but not yet left by the caret, with no duplicates and the oldest
    // first.
    std::vector<long> PVT_lines;
    bool PVT_bTrimming = false;
};

// Returns null when the editor has no behaviour object yet.
TEditorBehaviour* Find(QsciScintilla& P_EDITOR) {
    return dynamic_cast<TEditorBehaviour*>(
        P_EDITOR.findChild<QObject*>("vareEditorBehaviour", Qt::FindDirectChildrenOnly));
}

} // namespace

void ApplyEditorBehaviour(QsciScintilla& P_EDITOR, const TEditorBehaviourFlags& P_FLAGS) {
    // Reuses the existing object, so repeated calls never add a second filter or second
    // connections.
    TEditorBehaviour* b = Find(P_EDITOR);
    if (b == nullptr) {
        b = new TEditorBehaviour(P_EDITOR);
    }
    b->SetFlags(P_FLAGS);
}

TEditorBehaviourFlags EditorBehaviourFlags(QsciScintilla& P_EDITOR) {
    TEditorBehaviour* b = Find(P_EDITOR);
    // An editor never configured gets default-constructed flags.
    return b ? b->flags : TEditorBehaviourFlags{};
}
