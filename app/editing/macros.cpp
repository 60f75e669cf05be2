/*
 * Keeps one macro recorder for each language editor and keeps the record/stop button in step with
 * them. Recorders are made in editor order, so aRecorders[i] belongs to LanguageEditors[i]. Every
 * recorder's StateChange flips one shared flag through sranyStateChange. The button and Shift+F5
 * act on the current editor's recorder, which RecorderOf finds.
 */
#include "app/editing/macros.h"

#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "app/window/toolbar_icons.h"
#include "platform/editor/macro_recorder.h"
#include "platform/editor/vare_editor.h"

#include <QAction>

TMacros::TMacros(TfrmEditor& P_FRM) {
    for (size_t i = 0; i < aRecorders.size(); ++i) {
        auto* r = new TMacroRecorder(P_FRM.LanguageEditors[i]);
        // The name is "sr" plus the editor's name without its first two characters, lowercased: an
        // editor named "seCpp" gives "srcpp".
        r->setObjectName("sr" + P_FRM.LanguageEditors[i]->objectName().mid(2).toLower());
        QObject::connect(r, &TMacroRecorder::StateChange, &P_FRM,
                         [&P_FRM] { sranyStateChange(P_FRM); });
        QObject::connect(r, &TMacroRecorder::Error, &P_FRM,
                         [&P_FRM](const std::string& s) { ShowMessage(&P_FRM, s); });
        aRecorders[i] = r;
    }
    P_FRM.tbStopRecord->setProperty("ImageIndex", giMacroStoppedPicture);
}

// Compares each recorder's editor with P_SE and falls back to the recorder at giAnyEditor when
// none matches.
TMacroRecorder& TMacros::RecorderOf(const VareEditor* P_SE) const {
    for (TMacroRecorder* r : aRecorders) {
        if (r->Editor() == P_SE) {
            return *r;
        }
    }
    // SE is always one of the language editors.
    return *aRecorders[giAnyEditor];
}

void tbStopRecordClick(TfrmEditor& P_FRM) {
    // The flag and the picture follow from the state change the recorder raises.
    if (P_FRM.Macros->bMacroRecording) {
        for (TMacroRecorder* r : P_FRM.Macros->aRecorders) {
            // Stop goes to every recorder, not only to the one recording.
            r->Stop();
        }
    } else {
        P_FRM.Macros->RecorderOf(P_FRM.SE).RecordMacro(P_FRM.SE);
    }
}

void MacroPlaybackKey(TfrmEditor& P_FRM) {
    TMacroRecorder& r = P_FRM.Macros->RecorderOf(P_FRM.SE);
    switch (r.State()) {
    case TMacroState::msStopped:
        r.PlaybackMacro();
        break;
    case TMacroState::msRecording:
        r.Pause();
        break;
    case TMacroState::msPaused:
        r.Resume();
        break;
    // A press during playback does nothing.
    case TMacroState::msPlaying:
        break;
    }
}

void sranyStateChange(TfrmEditor& P_FRM) {
    Editor_MacroState(P_FRM);
}

void Editor_MacroState(TfrmEditor& P_FRM) {
    // A toggle, not a reading of any recorder: a replay notifies twice and leaves it alone.
    bool& b = P_FRM.Macros->bMacroRecording;
    b = !b;
    P_FRM.tbStopRecord->setProperty("ImageIndex",
                                    b ? giMacroRecordingPicture : giMacroStoppedPicture);
    P_FRM.tbStopRecord->setIcon(b ? ThemeIcon("media-playback-stop", QStringLiteral("\u25a0"))
                                  : ThemeIcon("media-record", QStringLiteral("\u25cf")));
}
