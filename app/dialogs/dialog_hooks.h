#pragma once
// Test seams for the modal dialogs of the main window. Production code leaves every hook empty
// and the real dialog runs; a test sets a hook to answer or capture the dialog instead.
#include <cstdint>
#include <functional>
#include <string>

class TfrmGotoLine;
class TfrmYesNo;
class QPrinter;

// What a file dialog was asked to show, and what the user chose.
struct TFileDialogRequest {
    bool bSave = false;     // save dialog (true) or open dialog (false)
    std::string saFileName; // preset file name or folder
    std::string saFilter;   // "caption|pattern|caption|pattern..." as stored in the settings
    std::string saChosen;   // out: the chosen path
};

struct TDialogHooks {
    // Answers a modal TfrmYesNo in place of showing it; returns the dialog's iResult.
    std::function<int32_t(TfrmYesNo&)> yesNo;
    // Receives the text of a plain message box.
    std::function<void(const std::string&)> plainMessage;
    // Runs in place of the open or save dialog; false means cancelled.
    std::function<bool(TFileDialogRequest&)> fileDialog;
    // Runs in place of the print dialog: may configure the printer; false means cancelled.
    std::function<bool(QPrinter&)> printDialog;
    // Runs in place of the colour dialog with its preset colour (0x00BBGGRR), which it may
    // change; false means cancelled.
    std::function<bool(uint32_t&)> colorDialog;
    // Runs in place of the modal go-to-line dialog (which exists and may be typed into);
    // returns the line number the dialog gives.
    std::function<int32_t(TfrmGotoLine&)> gotoLine;
};

// The process-wide hooks.
TDialogHooks& DialogHooks();
