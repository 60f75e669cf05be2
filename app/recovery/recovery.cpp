/*
 * Ties the main window to a journal recorder and handles journals left behind at start-up. The
 * constructor builds the recorder on the journal folder, with callbacks for the current editor and
 * file name, and watches each language editor. OfferLeftJournals asks about each left journal in a
 * yes/no dialog that has an extra Delete button. The first journal recovered is loaded into the
 * window and handed to the recorder.
 */
#include "app/recovery/recovery.h"

#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "features/recovery/journal_folder.h"
#include "features/recovery/recovery_question.h"
#include "platform/editor/journal_recorder.h"
#include "platform/editor/vare_editor.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <unistd.h>

namespace {

TRecoverAnswer AskRecover(QWidget* P_OWNER, const TLeftJournal& P_LEFT) {
    const TJournalHeader& h = P_LEFT.Replay.Header;
    TfrmYesNo dlg(P_OWNER);
    dlg.setWindowTitle(gsaRecoverCaption);
    dlg.Label1->setText(qsFromBytes(
        saRecoverQuestion(h.saFileName, P_LEFT.Replay.i8LastChangeMs, bChangedOnDisk(h))));
    auto* bbtnDelete = new QPushButton("&Delete", &dlg);
    bbtnDelete->setObjectName("bbtnDelete");
    bbtnDelete->setGeometry(324, 104, 128, 50);
    bbtnDelete->setIcon(dlg.style()->standardIcon(QStyle::SP_TrashIcon));
    // Delete sets the result to raDelete and closes the dialog; ShowModal then returns that value.
    QObject::connect(bbtnDelete, &QPushButton::clicked, &dlg, [&dlg] {
        dlg.iResult = static_cast<int32_t>(TRecoverAnswer::raDelete);
        dlg.close();
    });
    return static_cast<TRecoverAnswer>(dlg.ShowModal());
}

} // namespace

TRecovery::TRecovery(TfrmEditor& P_FRM)
    : PVT_Frm(P_FRM),
      PVT_Recorder(std::make_unique<TJournalRecorder>(
          saJournalFolder(), [this] { return PVT_Frm.SE; },
          [this] { return PVT_Frm.QazVare ? PVT_Frm.QazVare->saFileName : std::string(); })) {
    for (VareEditor* se : PVT_Frm.LanguageEditors) {
        PVT_Recorder->Watch(*se);
    }
}

TRecovery::~TRecovery() = default;

void TRecovery::Discard() {
    PVT_Recorder->Discard();
}

void TRecovery::OfferLeftJournals() {
    // The journals not offered or kept stay locked until this list goes.
    std::vector<TLeftJournal> left = FindLeftJournals(saJournalFolder());
    for (TLeftJournal& j : left) {
        const TRecoverAnswer answer = AskRecover(&PVT_Frm, j);
        if (answer == TRecoverAnswer::raRecover) {
            // The text is moved out before the journal is moved into the recorder. The loop stops
            // after this first recovery, and later journals are not offered.
            PVT_Frm.LoadRecovered(j.Replay.Header.saFileName, std::move(j.Replay.saText));
            PVT_Recorder->Adopt(std::move(j));
            return;
        }
        if (answer == TRecoverAnswer::raDelete) {
            // The unlink result is ignored. Answering "No" leaves the file in place.
            unlink(j.saPath.c_str());
        }
    }
}
