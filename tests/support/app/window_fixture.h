// Fixtures of the main-window tests: a private configuration folder and scripted dialogs, and the
// window itself with the commands tests give it.
#pragma once

#include "app/window/frmeditor.h"
#include "tests/support/app/app_support.h"

#include <gtest/gtest.h>
#include <string>

class QAction;

// For tests that make their own windows (with command-line arguments, or none of the main
// window): every dialog they raise is answered from the script. The members are public so that
// tables of steps outside the fixture reach them.
class ScriptedTest : public ::testing::Test {
public:
    Scratch scratch;
    DialogScript script;
};

// The main window at start-up, without a document.
class WindowTest : public ScriptedTest {
public:
    TfrmEditor frm;

    // File > Open with the file dialog answering P_SAPATH.
    void Open(const std::string& P_SAPATH);
    // The window's action named P_SANAME, or nullptr.
    QAction* Item(const std::string& P_SANAME) const;
    // Runs the action named P_SANAME as its menu item does, also one of a hidden submenu.
    void Trigger(const std::string& P_SANAME);
    // Whether the current editor has the keyboard focus; if not, the message names what has it.
    ::testing::AssertionResult EditorHasFocus() const;
};
