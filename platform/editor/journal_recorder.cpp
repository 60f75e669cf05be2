#include "platform/editor/journal_recorder.h"

#include "platform/editor/vare_editor.h"

namespace {

constexpr int giFlushMs = 1000;

TTextPieces PiecesOf(const VareEditor& P_SE) {
    const auto [head, tail] = P_SE.TextPieces();
    return TTextPieces{head, tail};
}

} // namespace

TJournalRecorder::TJournalRecorder(std::string P_SAFOLDER, std::function<VareEditor*()> P_CURRENT,
                                   std::function<std::string()> P_NAME, QObject* P_PARENT)
    : QObject(P_PARENT), PVT_Journal(std::move(P_SAFOLDER)), PVT_Current(std::move(P_CURRENT)),
      PVT_Name(std::move(P_NAME)) {
    PVT_FlushTimer.setSingleShot(true);
    PVT_FlushTimer.setInterval(giFlushMs);
    connect(&PVT_FlushTimer, &QTimer::timeout, this, &TJournalRecorder::PVT_OnFlushTimer);
    // A slice at every turn of the event loop, between the user's events.
    PVT_SliceTimer.setInterval(0);
    connect(&PVT_SliceTimer, &QTimer::timeout, this, &TJournalRecorder::PVT_OnSliceTimer);
}

TJournalRecorder::~TJournalRecorder() {
    for (VareEditor* se : PVT_Watched) {
        se->OnEdit = nullptr;
    }
}

void TJournalRecorder::Watch(VareEditor& P_SE) {
    PVT_Watched.push_back(&P_SE);
    P_SE.OnEdit = [this](int64_t pos, int64_t removed, std::string_view inserted) {
        PVT_OnEdit(pos, removed, inserted);
    };
}

void TJournalRecorder::PVT_OnEdit(int64_t P_I8POS, int64_t P_I8REMOVED,
                                  std::string_view P_SAINSERTED) {
    if (PVT_bDiscarding) {
        return;
    }
    if (!PVT_Journal.bActive() && !PVT_Journal.bBegin(PVT_Name())) {
        return;
    }
    PVT_Journal.Edit(P_I8POS, P_I8REMOVED, P_SAINSERTED);
    // The first edit, and a large insertion, begin a snapshot: it is written a slice per turn.
    if (PVT_Journal.bWriting() && !PVT_SliceTimer.isActive()) {
        PVT_SliceTimer.start();
    }
    if (!PVT_FlushTimer.isActive()) {
        PVT_FlushTimer.start();
    }
}

void TJournalRecorder::PVT_ReportEdits() {
    if (VareEditor* se = PVT_Current()) {
        se->ReportEdits();
    }
}

void TJournalRecorder::PVT_OnFlushTimer() {
    PVT_ReportEdits();
    // A failed write keeps the edits for the next try.
    if (!PVT_Journal.bFlush()) {
        PVT_FlushTimer.start();
        return;
    }
    if (PVT_Journal.bCompactionDue()) {
        bCompact();
    }
}

bool TJournalRecorder::bCompact() {
    PVT_ReportEdits();
    if (!PVT_Journal.bCompact()) {
        return false;
    }
    PVT_SliceTimer.start();
    return true;
}

void TJournalRecorder::PVT_OnSliceTimer() {
    if (PVT_bSnapshotHeld) {
        PVT_SliceTimer.stop();
        return;
    }
    // The slice is read from the text as it is: every edit in it must be recorded first.
    PVT_ReportEdits();
    if (VareEditor* se = PVT_Current()) {
        PVT_Journal.Continue(PiecesOf(*se));
    }
    if (!PVT_Journal.bWriting()) {
        PVT_SliceTimer.stop();
    }
}

void TJournalRecorder::Discard() {
    // An insertion still to be reported belongs to what is given up.
    PVT_bDiscarding = true;
    PVT_ReportEdits();
    PVT_bDiscarding = false;
    PVT_FlushTimer.stop();
    PVT_SliceTimer.stop();
    PVT_Journal.Discard();
}

void TJournalRecorder::Adopt(TLeftJournal&& P_LEFT) {
    Discard();
    PVT_Journal.Adopt(std::move(P_LEFT));
}

void TJournalRecorder::HoldSnapshot(bool P_BHOLD) {
    PVT_bSnapshotHeld = P_BHOLD;
    if (!P_BHOLD && PVT_Journal.bWriting()) {
        PVT_SliceTimer.start();
    }
}

void TJournalRecorder::Flush() {
    PVT_ReportEdits();
    while (PVT_Journal.bWriting()) {
        PVT_OnSliceTimer();
    }
    PVT_Journal.bFlush();
    PVT_SliceTimer.stop();
    PVT_FlushTimer.stop();
}
