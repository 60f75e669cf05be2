// Shared by the main-window tests: the application object, a private configuration folder,
// scripted answers for the modal dialogs, and scratch files.
#pragma once

#include "app/dialogs/dialog_hooks.h"

#include <QTemporaryDir>
#include <Qt>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TfrmEditor;

// What a TfrmYesNo looked like when it was shown.
struct TSeenDialog {
    std::string saCaption;
    std::string saText;
    bool bYesVisible = false;
    bool bNoVisible = false;
    std::string saYesCaption;
    std::string saNoCaption;
};

// Answers every modal dialog from queues while it lives; a dialog without a queued answer
// fails the test. Production hooks are restored afterwards.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();

    std::deque<int32_t> YesNoAnswers;
    // One per file dialog: the chosen path, or nullopt to cancel.
    std::deque<std::optional<std::string>> FileAnswers;

    std::vector<TSeenDialog> Seen;
    std::vector<TFileDialogRequest> FileRequests;
    std::vector<std::string> PlainMessages;
};

// A scratch folder; XDG_CONFIG_HOME points into it so no user configuration is read.
class Scratch {
public:
    Scratch();
    ~Scratch();
    std::string File(const std::string& P_SANAME) const;
    std::string Write(const std::string& P_SANAME, const std::string& P_SADATA) const;

private:
    QTemporaryDir PVT_Dir;
    QByteArray PVT_OldConfigHome;
};

std::string saReadFile(const std::string& P_SAPATH);
// The editor the window shows: the current editor's object name ("SECPP").
std::string saCurrentEditorName(const TfrmEditor& P_FRM);
// Shows the window and waits until it is the active window, as a user sees it.
void ShowActive(TfrmEditor& P_FRM);
// Types P_SA as key presses into the widget that has the keyboard focus, after showing and
// activating the window; whatever has the focus gets the keys, as with a user's typing.
void TypeText(TfrmEditor& P_FRM, const std::string& P_SA);
// Presses one key, with modifiers, on the widget that has the keyboard focus.
void PressKey(TfrmEditor& P_FRM, int P_IKEY, Qt::KeyboardModifiers P_MODIFIERS = {});
