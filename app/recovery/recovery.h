#pragma once
// The main window's side of the recovery journal: the editors' edits recorded, the journal
// given up with the document's unsaved changes, and the start-up question about the journals
// that programs which did not end cleanly left behind.
#include <memory>

class TfrmEditor;
class TJournalRecorder;

class TRecovery {
public:
    // Records the edits of P_FRM's language editors (the compiler-output pane is no document).
    explicit TRecovery(TfrmEditor& P_FRM);
    ~TRecovery();

    // The document's unsaved changes are saved or given up: its journal goes.
    void Discard();
    // Asks about each left journal, newest first, until one is recovered: "Yes" opens it as
    // the document (marked modified; the file is not touched), "No" keeps it for a later
    // start, "Delete" removes it.
    void OfferLeftJournals();
    TJournalRecorder& Recorder() { return *PVT_Recorder; }

private:
    TfrmEditor& PVT_Frm;
    std::unique_ptr<TJournalRecorder> PVT_Recorder;
};
