// How the settings code shows a message without knowing about windows. The user interface
// installs a sink that turns each message into a message box owned by lpOwner; until then
// messages go to standard error.
#pragma once

#include <functional>
#include <string>

struct TQXSettingsMessage {
    // The window that owns the message box; may be null.
    void* lpOwner = nullptr;
    // True: the platform's plain message box (captioned with the application title, so
    // saCaption is empty); false: the program's own message dialog with saCaption.
    bool bPlainBox = false;
    std::string saCaption;
    std::string saText;
};

using TQXSettingsMessageSink = std::function<void(const TQXSettingsMessage&)>;

// Installs P_SINK; an empty sink restores the standard-error default. Returns the previous sink.
TQXSettingsMessageSink SetSettingsMessageSink(TQXSettingsMessageSink P_SINK);
void ShowSettingsMessage(const TQXSettingsMessage& P_MSG);
