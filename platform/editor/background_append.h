#pragma once

// Text added to the end of an editor's document by another thread, for output that can run to
// hundreds of megabytes. The window thread appends the first megabyte as it comes, so the
// editor shows the beginning at once. Beyond a few megabytes the adding thread fills a new
// document of the control (copying the text and counting its lines there), which the editor
// takes in one step at the end: the window thread's work is then the same whatever the size.

#include "platform/editor/control_loader.h"

#include <QTimer>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

class VareEditor;

class TBackgroundAppend {
public:
    // Window thread. P_EDITOR's text so far (a heading) begins the new text; the editor must not
    // be edited otherwise until Finish.
    explicit TBackgroundAppend(VareEditor& P_EDITOR);
    // Frees an unfinished document.
    ~TBackgroundAppend();
    TBackgroundAppend(const TBackgroundAppend&) = delete;
    TBackgroundAppend& operator=(const TBackgroundAppend&) = delete;

    // Adds P_SA at the end. From one thread at a time, any.
    void Add(std::string_view P_SA);
    // Window thread, after the last Add: the editor holds the whole text. When the control
    // could not make room for all of it, the editor keeps the beginning it shows.
    void Finish();

private:
    // Appends to the editor at most P_STEP more bytes of the head, up to its first P_UPTO.
    void PVT_Show(size_t P_UPTO, size_t P_STEP);

    VareEditor& PVT_editor;
    const int PVT_iOptions; // of the editor's document, for the new one
    std::mutex PVT_lock;
    // The editor's text at the start and the bytes added first, until they pass a few
    // megabytes; it no longer grows once the new document takes the text. Guarded.
    std::string PVT_saHead;
    size_t PVT_shown = 0; // of PVT_saHead, the bytes the editor holds (window thread)
    TLoaderMaker PVT_maker;
    // The adding thread's: the new document, or whether making it failed.
    ILoader* PVT_loader = nullptr;
    bool PVT_bFailed = false;
    QTimer PVT_timer;
};
