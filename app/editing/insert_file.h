// Insert File: a chosen file's bytes replace the current editor's selection.
#pragma once

class TfrmEditor;

void mnuVare_InsertFileClick(TfrmEditor& P_FRM);
