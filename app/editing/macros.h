// Keystroke macros of the main window: one recorder per language editor, the record/stop
// button and the flag and picture that follow the recorders' state changes.
#pragma once
#include "settings/languages.h"

#include <array>
#include <cstdint>

class TMacroRecorder;
class TfrmEditor;
class VareEditor;

// The button pictures: recording, and ready to record.
inline constexpr int32_t giMacroRecordingPicture = 10;
inline constexpr int32_t giMacroStoppedPicture = 20;

class TMacros {
public:
    // Makes a recorder for each language editor of P_FRM (the output pane has none).
    explicit TMacros(TfrmEditor& P_FRM);

    // Flipped by every state change of any recorder.
    bool bMacroRecording = false;
    // Entry i records LanguageEditors[i].
    std::array<TMacroRecorder*, gLanguages.size()> aRecorders{};

    TMacroRecorder& RecorderOf(const VareEditor* P_SE) const;
};

// The record/stop button and Ctrl+Shift+R: stops whatever recording runs, in any editor, or
// starts recording in the current editor.
void tbStopRecordClick(TfrmEditor& P_FRM);
// Shift+F5 in the current editor: replays its recording, pauses recording, resumes a pause.
void MacroPlaybackKey(TfrmEditor& P_FRM);
void sranyStateChange(TfrmEditor& P_FRM);
// Flips the flag and sets the button's picture from it.
void Editor_MacroState(TfrmEditor& P_FRM);
