#pragma once
// The Help menu's commands.
class TfrmEditor;

void mnuHelp_AboutClick(TfrmEditor& P_FRM);
void mnuHelp_StatusClick(TfrmEditor& P_FRM);
void mnuHelp_UpdateClick(TfrmEditor& P_FRM);
void mnuHelp_FeedbackClick(TfrmEditor& P_FRM);
void mnuHelp_BugReportClick(TfrmEditor& P_FRM);
// Opens the online help page in the browser; without a browser, shows the address to copy.
void mnuHelp_HelpClick(TfrmEditor& P_FRM);
