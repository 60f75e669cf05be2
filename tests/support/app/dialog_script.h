// Scripted answers for the main window's modal dialogs, through the dialog hooks.
#pragma once

#include "app/dialogs/dialog_hooks.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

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
