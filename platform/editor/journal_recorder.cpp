#include "platform/editor/journal_recorder.h"

#include "platform/editor/vare_editor.h"

namespace {

constexpr int giFlushMs = 1000;
constexpr int giPollMs = 50;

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
    PVT_PollTimer.setInterval(giPollMs);
    connect(&PVT_PollTimer, &QTimer::timeout, this, &TJournalRecorder::PVT_OnPollTimer);
}

TJournalRecorder::~TJournalRecorder() {
    for (VareEditor* se : PVT_Watched) {
        se->OnEdit = nullptr;
    }
}

void TJournalRecorder::Watch(VareEditor& P_SE) {
    PVT_Watched.push_back(&P_SE);
    P_SE.OnEdit = [this, &P_SE](int64_t pos, int64_t removed, std::string_view inserted) {
        PVT_OnEdit(P_SE, pos, removed, inserted);
    };
}

void TJournalRecorder::PVT_OnEdit(VareEditor& P_SE, int64_t P_I8POS, int64_t P_I8REMOVED,
                                  std::string_view P_SAINSERTED) {
    if (PVT_bDiscarding) {
        return;
    }
    if (!PVT_Journal.bActive()) {
        if (!PVT_Journal.bBegin(PVT_Name(), PiecesOf(P_SE))) {
            return;
        }
        // An insertion is reported once it is in the text, so the snapshot holds it already.
        if (!P_SAINSERTED.empty()) {
            return;
        }
    }
    if (PVT_Journal.bWriting()) {
        PVT_PollTimer.start();
    }
    PVT_Journal.Edit(P_I8POS, P_I8REMOVED, P_SAINSERTED);
    if (!PVT_FlushTimer.isActive()) {
        PVT_FlushTimer.start();
    }
}

void TJournalRecorder::PVT_OnFlushTimer() {
    VareEditor* se = PVT_Current();
    if (se != nullptr) {
        se->ReportEdits();
    }
    // A failed write keeps the edits for the next try.
    if (!PVT_Journal.bFlush()) {
        PVT_FlushTimer.start();
        return;
    }
    if (PVT_Journal.bCompactionDue()) {
        if (se != nullptr && PVT_Journal.bCompact(PiecesOf(*se))) {
            PVT_PollTimer.start();
        }
    }
}

void TJournalRecorder::PVT_OnPollTimer() {
    PVT_Journal.Poll();
    if (!PVT_Journal.bWriting()) {
        PVT_PollTimer.stop();
    }
}

void TJournalRecorder::Discard() {
    // An insertion still to be reported belongs to what is given up.
    if (VareEditor* se = PVT_Current()) {
        PVT_bDiscarding = true;
        se->ReportEdits();
        PVT_bDiscarding = false;
    }
    PVT_FlushTimer.stop();
    PVT_PollTimer.stop();
    PVT_Journal.Discard();
}

void TJournalRecorder::Adopt(TLeftJournal&& P_LEFT) {
    Discard();
    PVT_Journal.Adopt(std::move(P_LEFT));
}

void TJournalRecorder::Flush() {
    if (VareEditor* se = PVT_Current()) {
        se->ReportEdits();
    }
    PVT_Journal.Poll(true);
    PVT_Journal.bFlush();
    PVT_PollTimer.stop();
    PVT_FlushTimer.stop();
}
