// Shared by the main-window tests: a private configuration folder with scratch files, scripted
// answers for the modal dialogs, and typing into the window as a user does.
#pragma once

#include "tests/support/app/dialog_script.h"
#include "tests/support/temp_dir.h"

#include <QByteArray>
#include <Qt>
#include <string>

class TfrmEditor;

// A scratch folder; XDG_CONFIG_HOME points into it, XDG_STATE_HOME to a folder of its own (the
// journals stay out of the folders tests list), so no user configuration is read and no
// recovery journal is offered or left.
class Scratch {
public:
    Scratch();
    ~Scratch();
    std::string File(const std::string& P_SANAME) const;
    std::string Write(const std::string& P_SANAME, const std::string& P_SADATA) const;

private:
    TempDir PVT_Dir;
    TempDir PVT_StateDir;
    QByteArray PVT_OldConfigHome;
    QByteArray PVT_OldStateHome;
};

// The editor the window shows: the current editor's object name ("SECPP").
std::string saCurrentEditorName(const TfrmEditor& P_FRM);
// Shows the window and waits until it is the active window, as a user sees it.
void ShowActive(TfrmEditor& P_FRM);
// Types P_SA as key presses into the widget that has the keyboard focus, after showing and
// activating the window; whatever has the focus gets the keys, as with a user's typing.
void TypeText(TfrmEditor& P_FRM, const std::string& P_SA);
// Presses one key, with modifiers, on the widget that has the keyboard focus.
void PressKey(TfrmEditor& P_FRM, int P_IKEY, Qt::KeyboardModifiers P_MODIFIERS = {});
