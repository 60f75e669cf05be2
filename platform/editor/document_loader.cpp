/*
 * Holds the user's input while a file loads on a second thread, and runs that load. TInputHold
 * filters every event of the application from its construction until Deliver or its destruction:
 * it keeps key events as clones and swallows clicks, drops and window closes. TDocumentLoad starts
 * its thread in the constructor. The window thread polls bDone and i8Done, and reads iError,
 * Counts and TakeDocument only once bDone is true, because the release store of PVT_bDone
 * publishes them. Destroying the load stops the thread and joins it before freeing a document
 * nobody took.
 */
#include "platform/editor/document_loader.h"

#include "foundation/file_reader.h"
#include "platform/editor/control_loader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <Qsci/qsciscintillabase.h>
#include <cerrno>
#include <utility>

// --- Held input ------------------------------------------------------------------------------

TInputHold::TInputHold(bool P_BESCAPECANCELS) : PVT_bEscapeCancels(P_BESCAPECANCELS) {
    qApp->installEventFilter(this);
}

TInputHold::~TInputHold() {
    qApp->removeEventFilter(this);
}

bool TInputHold::eventFilter(QObject* /*P_OBJ*/, QEvent* P_EV) {
    switch (P_EV->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, so the key comes as a key press (held below) rather than as a shortcut.
        P_EV->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* ev = static_cast<QKeyEvent*>(P_EV);
        if (PVT_bEscapeCancels && ev->key() == Qt::Key_Escape) {
            // Only the press cancels. Escape's release is swallowed as well, so no widget sees
            // half of the key.
            PVT_bCancelled = PVT_bCancelled || P_EV->type() == QEvent::KeyPress;
        } else {
            // The filtered event is not kept: a clone is, and the vector owns it until Deliver
            // posts it.
            PVT_held.emplace_back(ev->clone());
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        // Closing would ask about and tear down the document being loaded.
        P_EV->ignore();
        return true;
    default:
        return false;
    }
}

void TInputHold::Deliver() {
    // The filter goes first, so the keys posted below are not caught and held again.
    qApp->removeEventFilter(this);
    QWidget* focus = QApplication::focusWidget();
    if (PVT_bCancelled || focus == nullptr) {
        PVT_held.clear();
        return;
    }
    for (std::unique_ptr<QKeyEvent>& ev : PVT_held) {
        // Posting hands each event to Qt, hence release. Events posted to one receiver arrive in
        // the order they were posted.
        QCoreApplication::postEvent(focus, ev.release());
    }
    PVT_held.clear();
}

// --- The second thread -----------------------------------------------------------------------

TDocumentLoad::TDocumentLoad(int P_IOPTIONS, int64_t P_I8ALLOCATE, TFileReader& P_FILE,
                             std::string P_SAFIRST, size_t P_UCHUNK,
                             std::function<void(QsciScintillaBase&)> P_PREPARE)
    : PVT_prepare(std::move(P_PREPARE)), PVT_saFirst(std::move(P_SAFIRST)) {
    PVT_thread =
        std::thread(&TDocumentLoad::PVT_Run, this, P_IOPTIONS, P_I8ALLOCATE, &P_FILE, P_UCHUNK);
}

TDocumentLoad::~TDocumentLoad() {
    // The thread's loop checks the flag between chunks, so the join waits for at most one chunk to
    // be read and added.
    PVT_bStop = true;
    if (PVT_thread.joinable()) {
        PVT_thread.join();
    }
    // A finished document that nobody took still holds its reference.
    if (PVT_lpDocument != nullptr) {
        PVT_maker.Release(PVT_lpDocument);
    }
}

void* TDocumentLoad::TakeDocument() {
    if (!bDone()) {
        return nullptr;
    }
    return std::exchange(PVT_lpDocument, nullptr);
}

void TDocumentLoad::PVT_Run(int P_IOPTIONS, int64_t P_I8ALLOCATE, TFileReader* P_FILE,
                            size_t P_UCHUNK) {
    // Making a loader creates a document that no view shows and touches nothing of a control
    // that the window uses, so it may run here; its buffers are allocated and their pages
    // touched on this thread, not the window's.
    ILoader* loader = PVT_maker.Make(P_I8ALLOCATE, P_IOPTIONS);
    int iErr = loader == nullptr ? ENOMEM : 0;
    // Counts line breaks, appends to the loader and advances the progress. A failed append sets
    // ENOMEM, yet its bytes still count in i8Done.
    const auto add = [&](std::string_view P_SA) {
        AddLineBreakCounts(PVT_counts, CountLineBreaks(P_SA));
        if (loader->AddData(P_SA.data(), static_cast<ptrdiff_t>(P_SA.size())) != 0) {
            iErr = ENOMEM;
        }
        PVT_i8Done.fetch_add(static_cast<int64_t>(P_SA.size()), std::memory_order_relaxed);
    };
    if (iErr == 0) {
        add(PVT_saFirst);
        // Swapping with an empty string frees the buffer, which clear alone would keep.
        std::string().swap(PVT_saFirst);
    }
    std::string_view chunk;
    while (iErr == 0 && !PVT_bStop) {
        iErr = P_FILE->iNextChunk(P_UCHUNK, chunk);
        // An empty chunk marks the end of the file.
        if (iErr != 0 || chunk.empty()) {
            break;
        }
        add(chunk);
    }
    // A failed or stopped load gives up its loader, so no partial document is kept.
    if (loader != nullptr && (iErr != 0 || PVT_bStop)) {
        loader->Release();
        loader = nullptr;
    }
    PVT_iError = iErr;
    PVT_lpDocument = loader == nullptr ? nullptr : PVT_maker.Finish(loader, PVT_prepare);
    // Stored last: a reader that sees bDone true also sees PVT_iError, PVT_lpDocument and
    // PVT_counts as written above.
    PVT_bDone.store(true, std::memory_order_release);
}
