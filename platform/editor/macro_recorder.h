#pragma once
// A keystroke macro recorder bound for good to one editor: it records the editor commands the
// editor carries out while recording, and replays them in that editor as one undoable step.
// Every change of its state raises StateChange exactly once.
#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

class VareEditor;

enum class TMacroState { msStopped, msRecording, msPaused, msPlaying };

class TMacroRecorder : public QObject {
    Q_OBJECT
public:
    // Records P_SE's commands; P_SE outlives the recorder.
    explicit TMacroRecorder(VareEditor* P_SE);
    ~TMacroRecorder() override;

    TMacroState State() const { return PVT_state; }
    VareEditor* Editor() const { return PVT_SE; }
    bool bIsEmpty() const { return PVT_aCommands.empty(); }

    // Starts a new recording (the last one is dropped); refused, with Error raised and the
    // state unchanged, unless stopped or when P_SE is not the recorder's editor.
    bool RecordMacro(VareEditor* P_SE);
    // Ends a recording or a pause; does nothing when stopped.
    void Stop();
    // Recording pauses, a pause resumes; other states are left alone.
    void Pause();
    void Resume();
    // Replays the recording when stopped, as one undoable step.
    void PlaybackMacro();

signals:
    void StateChange();
    // The recorder's own refusal.
    void Error(const std::string& P_SAMESSAGE);

private:
    struct TCommand {
        unsigned int uMsg;
        unsigned long uwParam;
        std::string saText; // the text of a command that carries one
        bool bText;
        long ilParam;
    };
    void PVT_SetState(TMacroState P_STATE);
    void PVT_Record(unsigned int P_UMSG, unsigned long P_UWPARAM, void* P_LPARAM);

    VareEditor* PVT_SE;
    TMacroState PVT_state = TMacroState::msStopped;
    std::vector<TCommand> PVT_aCommands;
};
