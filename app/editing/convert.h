// The selection conversions of the main window and the opening rules of the editors' popup
// menu. Each conversion replaces the current editor's selection in one undoable edit.
#pragma once

#include <cstdint>

class TfrmEditor;

// Upper- and lower-casing a selection of this many bytes or more changes its letters where
// they lie: no copy of the text, a bit a byte kept for undo. Below it the selection is
// replaced, which costs under 5 ms.
constexpr int64_t gi8CaseInPlaceBytes = 1 << 20;

void Editor_UpperCase(TfrmEditor& P_FRM);
void Editor_LowerCase(TfrmEditor& P_FRM);
void Editor_ProperCase(TfrmEditor& P_FRM);
void mnuPop_HexToIntClick(TfrmEditor& P_FRM);
void mnuPop_IntegerToHexClick(TfrmEditor& P_FRM);
void mnuPop_ColorHexClick(TfrmEditor& P_FRM);
void mnuPop_ColorRGBClick(TfrmEditor& P_FRM);

// Runs each time the popup menu opens: which items it offers for the current editor.
void PopupMenu1Popup(TfrmEditor& P_FRM);
