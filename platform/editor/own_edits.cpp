// The editor's large edits made in the control's buffer, and their undoing.
#include "platform/editor/own_edits.h"

#include "platform/editor/vare_editor.h"

#include <QTimer>
#include <algorithm>

namespace {

// Tokens are unique across editors, since a document moves between them with its history.
int giLastToken = 0;

// Room for typing after an insertion, as a load leaves.
constexpr int64_t gi8InsertRoom = 1 << 20;

} // namespace

std::pair<std::span<char>, std::span<char>> VareEditor::PVT_Pieces(int64_t P_I8FROM,
                                                                   int64_t P_I8TO) {
    // Read where they lie, so the gap does not move; the control hands out its own buffer.
    const auto [head, tail] = TextPieces();
    const auto i8Gap = static_cast<int64_t>(head.size());
    const auto piece = [](std::string_view P_RUN, int64_t P_I8START, int64_t P_I8END) {
        if (P_I8END <= P_I8START) {
            return std::span<char>();
        }
        return std::span<char>(const_cast<char*>(P_RUN.data()) + P_I8START,
                               static_cast<size_t>(P_I8END - P_I8START));
    };
    return {piece(head, P_I8FROM, std::min(P_I8TO, i8Gap)),
            piece(tail, std::max(P_I8FROM, i8Gap) - i8Gap, P_I8TO - i8Gap)};
}

void VareEditor::PVT_Announce(int64_t P_I8POS, int64_t P_I8REMOVED, int64_t P_I8INSERTED) {
    const auto iPos = static_cast<int>(P_I8POS);
    const auto iLine =
        static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(P_I8POS)));
    if (P_I8REMOVED > 0) {
        emit SCN_MODIFIED(iPos, SC_MOD_BEFOREDELETE | SC_PERFORMED_USER, nullptr,
                          static_cast<int>(P_I8REMOVED), 0, iLine, 0, 0, 0, 0);
    }
    if (P_I8INSERTED > 0) {
        emit SCN_MODIFIED(iPos, SC_MOD_BEFOREINSERT | SC_PERFORMED_USER, nullptr,
                          static_cast<int>(P_I8INSERTED), 0, iLine, 0, 0, 0, 0);
    }
}

void VareEditor::PVT_Redisplay(int64_t P_I8FROM) {
    // The styles from the first changed line on are stale (keywords are case-sensitive): the
    // highlighter styles them again as they are shown, and restyled lines make the control
    // check the layouts it keeps of them against their text (without styles too).
    const long i8LineStart = SendScintilla(
        SCI_POSITIONFROMLINE, static_cast<unsigned long>(SendScintilla(
                                  SCI_LINEFROMPOSITION, static_cast<unsigned long>(P_I8FROM))));
    if (SendScintilla(SCI_GETENDSTYLED) > i8LineStart) {
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(i8LineStart), 0L);
    }
    viewport()->update();
}

bool VareEditor::ConvertCase(int64_t P_I8FROM, int64_t P_I8TO, bool P_BUPPER) {
    if (ReadOnly()) {
        return false;
    }
    const int64_t i8From = PVT_Clamp(P_I8FROM);
    const int64_t i8To = std::max(i8From, PVT_Clamp(P_I8TO));
    TCaseEdit edit{i8From, i8To, TCaseChange(static_cast<size_t>(i8To - i8From))};
    const auto [head, tail] = PVT_Pieces(i8From, i8To);
    edit.change.Convert(head, 0, P_BUPPER);
    edit.change.Convert(tail, head.size(), P_BUPPER);
    PVT_AfterCaseChange(i8From, i8To);
    PVT_AddOwnEdit(TOwnEdit{std::move(edit)});
    return true;
}

void VareEditor::PVT_ToggleCase(const TCaseEdit& P_EDIT) {
    const auto [head, tail] = PVT_Pieces(P_EDIT.i8From, P_EDIT.i8To);
    P_EDIT.change.Toggle(head, 0);
    P_EDIT.change.Toggle(tail, head.size());
    PVT_AfterCaseChange(P_EDIT.i8From, P_EDIT.i8To);
}

void VareEditor::PVT_AfterCaseChange(int64_t P_I8FROM, int64_t P_I8TO) {
    PVT_Announce(P_I8FROM, P_I8TO - P_I8FROM, P_I8TO - P_I8FROM);
    PVT_Redisplay(P_I8FROM);
    SelStart(P_I8TO + 1);
}

int VareEditor::InsertPieces(const std::function<int(std::string_view&)>& P_NEXT,
                             int64_t P_I8SIZEHINT) {
    if (ReadOnly()) {
        return 0;
    }
    std::string_view piece;
    int iErr = 0;
    if (SendScintilla(SCI_GETSELECTIONS) > 1) {
        // A column selection's pieces go first; the bytes then go in as SelText puts them.
        std::string sa;
        while ((iErr = P_NEXT(piece)) == 0 && !piece.empty()) {
            sa.append(piece);
        }
        if (iErr == 0) {
            SelText(sa);
        }
        return iErr;
    }
    ReportEdits();
    const long i8Start = SendScintilla(SCI_GETSELECTIONSTART);
    const long i8End = SendScintilla(SCI_GETSELECTIONEND);
    // Room made once: growing with each piece would copy the document again and again.
    SendScintilla(SCI_ALLOCATE,
                  static_cast<unsigned long>(GetTextLen() + std::max<int64_t>(P_I8SIZEHINT, 0) +
                                             gi8InsertRoom));
    // The pieces go in after the selection, neither reported nor undoable one by one: they are
    // one insertion once all are in, and none if one fails.
    const long bUndo = SendScintilla(SCI_GETUNDOCOLLECTION);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    PVT_bUnannounced = true;
    int64_t i8Done = 0;
    while ((iErr = P_NEXT(piece)) == 0 && !piece.empty()) {
        ReplaceRange(i8End + i8Done + 1, i8End + i8Done + 1, piece);
        i8Done += static_cast<int64_t>(piece.size());
    }
    if (iErr != 0) {
        ReplaceRange(i8End + 1, i8End + i8Done + 1, {});
    }
    PVT_bUnannounced = false;
    SendScintilla(SCI_SETUNDOCOLLECTION, bUndo);
    if (iErr != 0) {
        return iErr;
    }
    BeginUndoBlock();
    if (i8Done > 0) {
        PVT_Announce(i8End, 0, i8Done);
        PVT_AddOwnEdit(TOwnEdit{TInsertEdit{i8End, i8Start, i8Done, {}}});
    }
    // The selection goes as an edit of the control's own, in the same undo step.
    ReplaceRange(i8Start + 1, i8End + 1, {});
    EndUndoBlock();
    SelStart(i8Start + i8Done + 1);
    return 0;
}

void VareEditor::PVT_EditUnrecorded(int64_t P_I8POS, int64_t P_I8LEN, std::string_view P_SA) {
    const long bUndo = SendScintilla(SCI_GETUNDOCOLLECTION);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    ReplaceRange(P_I8POS + 1, P_I8POS + P_I8LEN + 1, P_SA);
    SendScintilla(SCI_SETUNDOCOLLECTION, bUndo);
}

void VareEditor::PVT_AddOwnEdit(TOwnEdit P_EDIT) {
    if (SendScintilla(SCI_GETUNDOCOLLECTION) == 0) {
        return;
    }
    std::erase_if(PVT_OwnEdits, [](const auto& P_E) { return P_E.second.bUndone; });
    const int iToken = ++giLastToken;
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(iToken), 0L); // may not coalesce
    PVT_OwnEdits.emplace(iToken, std::move(P_EDIT));
}

void VareEditor::PVT_OnOwnUndo(int P_ITOKEN, bool P_BREDO) {
    PVT_OwnPending.emplace_back(P_ITOKEN, P_BREDO);
    // Undo and redo from elsewhere than keys and undo()/redo() (a macro's replay) come here.
    QTimer::singleShot(0, this, [this]() { PVT_RunOwnUndo(); });
}

void VareEditor::PVT_RunOwnUndo() {
    if (PVT_OwnPending.empty()) {
        return;
    }
    // The edits made here are no new steps that would end the redo history.
    PVT_bOwnUndoing = true;
    for (const auto& [iToken, bRedo] : std::exchange(PVT_OwnPending, {})) {
        const auto it = PVT_OwnEdits.find(iToken);
        if (it == PVT_OwnEdits.end()) {
            continue;
        }
        TOwnEdit& own = it->second;
        own.bUndone = !bRedo;
        if (auto* c = std::get_if<TCaseEdit>(&own.edit)) {
            PVT_ToggleCase(*c);
        } else if (auto* i = std::get_if<TInsertEdit>(&own.edit); i != nullptr && bRedo) {
            PVT_EditUnrecorded(i->i8RedoPos, 0, i->saUndone);
            std::string().swap(i->saUndone);
            SendScintilla(SCI_SETEMPTYSELECTION,
                          static_cast<unsigned long>(i->i8RedoPos + i->i8Len));
        } else if (i != nullptr) {
            i->saUndone = PVT_Range(i->i8UndoPos, i->i8UndoPos + i->i8Len);
            PVT_EditUnrecorded(i->i8UndoPos, i->i8Len, {});
            SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(i->i8UndoPos));
        }
    }
    PVT_bOwnUndoing = false;
}

void VareEditor::undo() {
    QsciScintilla::undo();
    PVT_RunOwnUndo();
}

void VareEditor::redo() {
    QsciScintilla::redo();
    PVT_RunOwnUndo();
}
