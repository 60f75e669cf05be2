/*
 * Records the editor commands that the control reports through SCN_MACRORECORD, but only while the
 * recorder's state is recording. Text parameters are stored as copies and numeric parameters as
 * numbers. Replay sends them back to the same editor inside one undo block. Every entry point
 * checks the state first, and every transition goes through PVT_SetState.
 */
#include "platform/editor/macro_recorder.h"

#include "platform/editor/vare_editor.h"

#include <cstdint>
#include <utility>

namespace {

// The recordable commands whose parameter is a NUL-terminated text, not a number.
bool bTakesText(unsigned int P_UMSG) {
    // The control passes these commands a pointer to text, so the text is copied into the
    // recording; all other commands carry a plain number.
    switch (P_UMSG) {
    case QsciScintillaBase::SCI_REPLACESEL:
    case QsciScintillaBase::SCI_SEARCHNEXT:
    case QsciScintillaBase::SCI_SEARCHPREV:
    case QsciScintillaBase::SCI_INSERTTEXT:
        return true;
    default:
        return false;
    }
}

} // namespace

TMacroRecorder::TMacroRecorder(VareEditor* P_SE) : QObject(P_SE), PVT_SE(P_SE) {
    // The recorder is the editor's child and the connection's context object, so the connection
    // ends when the recorder is destroyed.
    connect(P_SE, &QsciScintillaBase::SCN_MACRORECORD, this,
            [this](unsigned int m, unsigned long w, void* l) { PVT_Record(m, w, l); });
}

TMacroRecorder::~TMacroRecorder() = default;

bool TMacroRecorder::RecordMacro(VareEditor* P_SE) {
    if (PVT_state != TMacroState::msStopped) {
        emit Error("Cannot record a macro: the recorder is not stopped.");
        return false;
    }
    if (P_SE != PVT_SE) {
        emit Error("Cannot record a macro: the recorder belongs to another editor.");
        return false;
    }
    // The previous recording is dropped only once the request is accepted, so a refused call keeps
    // it.
    PVT_aCommands.clear();
    // The control keeps reporting until SCI_STOPRECORD, including during a pause, so Pause and
    // Resume only change the state PVT_Record checks.
    PVT_SE->SendScintilla(QsciScintillaBase::SCI_STARTRECORD);
    PVT_SetState(TMacroState::msRecording);
    return true;
}

void TMacroRecorder::Stop() {
    if (PVT_state == TMacroState::msRecording || PVT_state == TMacroState::msPaused) {
        PVT_SE->SendScintilla(QsciScintillaBase::SCI_STOPRECORD);
        PVT_SetState(TMacroState::msStopped);
    }
}

void TMacroRecorder::Pause() {
    if (PVT_state == TMacroState::msRecording) {
        PVT_SetState(TMacroState::msPaused);
    }
}

void TMacroRecorder::Resume() {
    if (PVT_state == TMacroState::msPaused) {
        PVT_SetState(TMacroState::msRecording);
    }
}

void TMacroRecorder::PlaybackMacro() {
    if (PVT_state != TMacroState::msStopped) {
        return;
    }
    // While the state is msPlaying, the commands the replay itself triggers are not recorded, and
    // RecordMacro and PlaybackMacro are refused.
    PVT_SetState(TMacroState::msPlaying);
    // The undo block groups the replayed commands, so one undo reverts the whole replay.
    PVT_SE->BeginUndoBlock();
    for (const TCommand& c : PVT_aCommands) {
        if (c.bText) {
            // The stored copy goes back as a NUL-terminated pointer, valid for the duration of the
            // call.
            PVT_SE->SendScintilla(c.uMsg, c.uwParam, c.saText.c_str());
        } else {
            PVT_SE->SendScintilla(c.uMsg, c.uwParam, c.ilParam);
        }
    }
    PVT_SE->EndUndoBlock();
    PVT_SetState(TMacroState::msStopped);
}

void TMacroRecorder::PVT_SetState(TMacroState P_STATE) {
    PVT_state = P_STATE;
    emit StateChange();
}

void TMacroRecorder::PVT_Record(unsigned int P_UMSG, unsigned long P_UWPARAM, void* P_LPARAM) {
    // Scintilla keeps reporting while a pause lasts; those commands are not the recording's.
    if (PVT_state != TMacroState::msRecording) {
        return;
    }
    // Whether the message takes text is settled first, because that decides how lParam is read.
    TCommand c{P_UMSG, P_UWPARAM, {}, bTakesText(P_UMSG), 0};
    if (c.bText) {
        c.saText = P_LPARAM ? static_cast<const char*>(P_LPARAM) : "";
    } else {
        // A numeric parameter arrives as a pointer value and is converted back through intptr_t.
        c.ilParam = static_cast<long>(reinterpret_cast<intptr_t>(P_LPARAM));
    }
    PVT_aCommands.push_back(std::move(c));
}
