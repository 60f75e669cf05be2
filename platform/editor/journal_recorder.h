#pragma once
// Records the document's edits into its recovery journal: each edit an editor reports goes to
// the journal in memory (the first begins the journal); a timer writes them out a second after
// the first unwritten one, so no edit waits longer than that and typing does not write on every
// key. Snapshots (the journal's first, and compactions) are written a slice at each turn of the
// event loop.
#include "features/recovery/journal.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class VareEditor;

class TJournalRecorder : public QObject {
    Q_OBJECT
public:
    // P_CURRENT gives the editor that holds the document, P_NAME the document's file name.
    TJournalRecorder(std::string P_SAFOLDER, std::function<VareEditor*()> P_CURRENT,
                     std::function<std::string()> P_NAME, QObject* P_PARENT = nullptr);
    ~TJournalRecorder() override;

    // Records P_SE's edits; P_SE outlives the recorder. Only the editor holding the document
    // is edited: the others change by loads, which are no edits.
    void Watch(VareEditor& P_SE);
    // The document was saved, reverted, replaced or given up: its journal goes.
    void Discard();
    // The recovered document is P_LEFT's replay: its journal goes on from there.
    void Adopt(TLeftJournal&& P_LEFT);
    // Starts a compaction now, as the flush timer does when one is due (benchmarks).
    bool bCompact();
    // Writes what is recorded and any snapshot being written at once (tests, benchmarks).
    void Flush();
    // While held (a save writes the document), a snapshot being written waits: the save has
    // the disk to itself, and once it succeeds the journal goes anyway.
    void HoldSnapshot(bool P_BHOLD);
    TJournal& Journal() { return PVT_Journal; }

private:
    void PVT_OnEdit(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED);
    void PVT_ReportEdits();
    void PVT_OnFlushTimer();
    void PVT_OnSliceTimer();

    TJournal PVT_Journal;
    std::function<VareEditor*()> PVT_Current;
    std::function<std::string()> PVT_Name;
    std::vector<VareEditor*> PVT_Watched;
    QTimer PVT_FlushTimer; // a second after the first unwritten edit
    QTimer PVT_SliceTimer; // while a snapshot is being written
    bool PVT_bDiscarding = false;
    bool PVT_bSnapshotHeld = false;
};
