/*
 * Adapts a VareEditor to the TColumnEditor interface, mostly by direct Scintilla messages that
 * work on one line at a time. Lines are numbered from 1 here and from 0 in Scintilla, hence the
 * P_ILINE - 1 in each lookup. Offsets are bytes from the line's start.
 */
#include "app/editing/column_editor.h"

#include "platform/editor/vare_editor.h"

using B = QsciScintillaBase;

bool TVareColumnEditor::bSelAvail() const {
    return PVT_SE.SelAvail();
}

bool TVareColumnEditor::bColumnSelection() const {
    return PVT_SE.SelectionMode() == TSelectionMode::smColumn;
}

TColumnPoint TVareColumnEditor::BlockBegin() const {
    const TVarePoint pt = PVT_SE.BlockBegin();
    return {pt.x, pt.y};
}

TColumnPoint TVareColumnEditor::BlockEnd() const {
    const TVarePoint pt = PVT_SE.BlockEnd();
    return {pt.x, pt.y};
}

bool TVareColumnEditor::bTextEmpty() const {
    return PVT_SE.GetTextLen() == 0;
}

int32_t TVareColumnEditor::iLineCount() const {
    return PVT_SE.LineCount();
}

long TVareColumnEditor::PVT_LineStart(int32_t P_ILINE) const {
    return PVT_SE.SendScintilla(B::SCI_POSITIONFROMLINE, static_cast<unsigned long>(P_ILINE - 1));
}

int32_t TVareColumnEditor::iLineLength(int32_t P_ILINE) const {
    const long end =
        PVT_SE.SendScintilla(B::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(P_ILINE - 1));
    // Bytes in the line without its line break: the line-end position minus the line start.
    return static_cast<int32_t>(end - PVT_LineStart(P_ILINE));
}

void TVareColumnEditor::Insert(int32_t P_ILINE, int32_t P_IOFFSET, const std::string& P_SA) {
    const long pos = PVT_LineStart(P_ILINE) + P_IOFFSET;
    // An empty target at pos makes REPLACETARGET insert P_SA's bytes there without removing any.
    PVT_SE.SendScintilla(B::SCI_SETTARGETRANGE, static_cast<unsigned long>(pos), pos);
    PVT_SE.SendScintilla(B::SCI_REPLACETARGET, static_cast<unsigned long>(P_SA.size()),
                         P_SA.data());
}

int32_t TVareColumnEditor::iRemoveBefore(int32_t P_ILINE, int32_t P_IOFFSET) {
    const long end = PVT_LineStart(P_ILINE) + P_IOFFSET;
    // The character's first byte, so a multi-byte character goes whole.
    const long start = PVT_SE.SendScintilla(B::SCI_POSITIONBEFORE, static_cast<unsigned long>(end));
    PVT_SE.SendScintilla(B::SCI_DELETERANGE, static_cast<unsigned long>(start), end - start);
    // Returns the bytes removed, e.g. 1 for an ASCII letter and more for a multi-byte character.
    return static_cast<int32_t>(end - start);
}

void TVareColumnEditor::Caret(TColumnPoint P_PT) {
    PVT_SE.CaretXY({P_PT.x, P_PT.y});
}

void TVareColumnEditor::BeginUndoBlock() {
    PVT_SE.BeginUndoBlock();
}

void TVareColumnEditor::EndUndoBlock() {
    PVT_SE.EndUndoBlock();
}
