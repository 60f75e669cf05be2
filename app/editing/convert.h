// The selection conversions of the main window and the opening rules of the editors' popup
// menu. Each conversion replaces the current editor's selection in one undoable edit.
#pragma once

class TfrmEditor;

void Editor_UpperCase(TfrmEditor& P_FRM);
void Editor_LowerCase(TfrmEditor& P_FRM);
void Editor_ProperCase(TfrmEditor& P_FRM);
void mnuPop_HexToIntClick(TfrmEditor& P_FRM);
void mnuPop_IntegerToHexClick(TfrmEditor& P_FRM);
void mnuPop_ColorHexClick(TfrmEditor& P_FRM);
void mnuPop_ColorRGBClick(TfrmEditor& P_FRM);

// Runs each time the popup menu opens: which items it offers for the current editor.
void PopupMenu1Popup(TfrmEditor& P_FRM);
