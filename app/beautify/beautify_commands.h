#pragma once
// The Tools > Beautify... items.
class TfrmEditor;

// Re-formats the saved document as XML in one undoable step, or says why not.
void mnuBea_XMLClick(TfrmEditor& P_FRM);
void mnuBea_SQLClick(TfrmEditor& P_FRM);
