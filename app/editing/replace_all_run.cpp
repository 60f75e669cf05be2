#include "app/editing/replace_all_run.h"

#include "features/search/replace_all.h"
#include "platform/editor/vare_editor.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>
#include <memory>

namespace {

// The text one edit of a long Replace All covers: large enough that the edits' own cost does not
// count, small enough that the window paints between them.
constexpr int64_t gi8BatchBytes = 8 << 20;
// Progress: the search takes the first part of the bar, the edits the rest.
constexpr int giScanShare = 600;
constexpr int giBarEnd = 1000;

TTextPieces Pieces(const VareEditor& P_E) {
    const auto [head, tail] = P_E.TextPieces();
    return {head, tail};
}

// Shown once a Replace All turns out to be long. Application-modal, so that nothing edits the
// text while the events that keep the window painting (and Esc) are handled.
class TReplaceProgress {
public:
    explicit TReplaceProgress(QWidget* P_OWNER) : PVT_owner(P_OWNER) {}
    // False when the user cancelled. P_BINPUT: the user may cancel at this point.
    bool bShow(int P_IVALUE, bool P_BINPUT) {
        if (!PVT_dlg) {
            PVT_dlg =
                std::make_unique<QProgressDialog>("Replacing...", "Cancel", 0, giBarEnd, PVT_owner);
            PVT_dlg->setObjectName("dlgReplaceProgress");
            PVT_dlg->setWindowTitle("Replace all");
            PVT_dlg->setWindowModality(Qt::ApplicationModal);
            PVT_dlg->setMinimumDuration(0);
            PVT_dlg->setAutoReset(false);
            PVT_dlg->setAutoClose(false);
            // Esc cancels wherever the focus is in the dialog, not only through its button.
            QObject::connect(PVT_dlg.get(), &QDialog::rejected, PVT_dlg.get(),
                             &QProgressDialog::cancel);
            PVT_dlg->show();
        }
        if (!P_BINPUT && PVT_bCancellable) {
            // The edits have begun: from here the Replace All runs to its end.
            PVT_dlg->setCancelButton(nullptr);
            PVT_bCancellable = false;
        }
        PVT_dlg->setValue(P_IVALUE);
        QCoreApplication::processEvents(P_BINPUT ? QEventLoop::AllEvents
                                                 : QEventLoop::ExcludeUserInputEvents);
        return !PVT_dlg->wasCanceled();
    }

private:
    QWidget* PVT_owner;
    std::unique_ptr<QProgressDialog> PVT_dlg;
    bool PVT_bCancellable = true;
};

} // namespace

std::optional<TReplaceAllResult> RunReplaceAll(QWidget* P_OWNER, VareEditor& P_E,
                                               const TReplaceAllRequest& P_REQ) {
    TReplaceProgress progress(P_OWNER);
    const auto starts = ReplaceAllOccurrences(
        Pieces(P_E), P_REQ.saFind, P_REQ.opt, P_REQ.sel, P_REQ.bounds,
        [&progress](int64_t done, int64_t total) {
            return progress.bShow(
                static_cast<int>(done * giScanShare / std::max<int64_t>(total, 1)), true);
        });
    if (!starts) {
        return std::nullopt;
    }
    TReplaceAllResult r;
    r.i8Count = static_cast<int64_t>(starts->size());
    const auto i8L = static_cast<int64_t>(P_REQ.saFind.size());
    const auto i8R = static_cast<int64_t>(P_REQ.saReplace.size());
    r.bChanged = bReplacementChanges(Pieces(P_E), *starts, i8L, P_REQ.saReplace);
    if (r.i8Count == 0) {
        return r;
    }
    r.i8Growth = r.i8Count * (i8R - i8L);
    // Every replacement before the last one has moved it by the change in length.
    r.i8Caret = P_REQ.opt.bDown ? starts->back() + r.i8Growth - (i8R - i8L) + i8R : starts->front();
    if (!r.bChanged) {
        return r;
    }
    const auto batches = ReplaceBatches(*starts, i8L, gi8BatchBytes);
    P_E.BeginUpdate();
    P_E.BeginUndoBlock();
    int64_t i8Shift = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        const TReplaceBatch b =
            BatchText(Pieces(P_E), *starts, batches[i], i8L, P_REQ.saReplace, i8Shift);
        P_E.ReplaceRange(b.i8Start, b.i8End, b.saText);
        i8Shift += static_cast<int64_t>(b.saText.size()) - (b.i8End - b.i8Start);
        if (batches.size() > 1) {
            progress.bShow(
                giScanShare + static_cast<int>((giBarEnd - giScanShare) * (i + 1) / batches.size()),
                false);
        }
    }
    P_E.EndUndoBlock();
    P_E.EndUpdate();
    return r;
}
