#pragma once

// Loading a large file without freezing the window: a second thread fills a new document of
// the editor control while the window paints, and the user's input is held until it is done.

#include "platform/editor/control_loader.h"
#include "platform/editor/line_breaks.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QEvent;
class QKeyEvent;
class QsciScintillaBase;
class TFileReader;

// While it lives, keys typed anywhere in the program wait, to be delivered in order to the
// widget with the keyboard focus by Deliver; with P_BESCAPECANCELS, Escape cancels instead.
// Mouse clicks and requests to close a window are dropped (the wheel still scrolls), so no
// command starts in the middle of a load or save.
class TInputHold : public QObject {
public:
    explicit TInputHold(bool P_BESCAPECANCELS);
    ~TInputHold() override;
    bool bCancelled() const { return PVT_bCancelled; }
    // Posts the held keys to the focus widget (none after a cancel).
    void Deliver();

protected:
    bool eventFilter(QObject* P_OBJ, QEvent* P_EV) override;

private:
    std::vector<std::unique_ptr<QKeyEvent>> PVT_held;
    bool PVT_bEscapeCancels;
    bool PVT_bCancelled = false;
};

// Reads the rest of P_FILE on a second thread into a new document of the editor control, after
// the bytes P_SAFIRST already read from it. The document has room for P_I8ALLOCATE bytes,
// allocated on that thread too, and the document options P_IOPTIONS (SC_DOCUMENTOPTION_*).
// P_PREPARE, when given, is run on that thread too once the file is read, with a control of
// the load's own (never on screen) showing the document.
class TDocumentLoad {
public:
    TDocumentLoad(int P_IOPTIONS, int64_t P_I8ALLOCATE, TFileReader& P_FILE, std::string P_SAFIRST,
                  size_t P_UCHUNK, std::function<void(QsciScintillaBase&)> P_PREPARE = {});
    // Stops an unfinished load and frees its document.
    ~TDocumentLoad();
    TDocumentLoad(const TDocumentLoad&) = delete;
    TDocumentLoad& operator=(const TDocumentLoad&) = delete;

    bool bDone() const { return PVT_bDone.load(std::memory_order_acquire); }
    int64_t i8Done() const { return PVT_i8Done.load(std::memory_order_relaxed); }
    // Once done: 0 or errno (ENOMEM when the document could not grow).
    int iError() const { return PVT_iError; }
    // Once done without error: the document, with one reference the caller takes over.
    void* TakeDocument();
    // Once done: the line breaks the file has.
    const TLineBreakCounts& Counts() const { return PVT_counts; }

private:
    void PVT_Run(int P_IOPTIONS, int64_t P_I8ALLOCATE, TFileReader* P_FILE, size_t P_UCHUNK);

    std::function<void(QsciScintillaBase&)> PVT_prepare;
    TLoaderMaker PVT_maker;
    std::string PVT_saFirst;
    std::atomic<bool> PVT_bStop{false};
    std::atomic<bool> PVT_bDone{false};
    std::atomic<int64_t> PVT_i8Done{0};
    int PVT_iError = 0;
    // The document once done (nullptr after an error, a stop or TakeDocument).
    void* PVT_lpDocument = nullptr;
    TLineBreakCounts PVT_counts;
    std::thread PVT_thread;
};
