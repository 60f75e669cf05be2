#pragma once
// State and helpers of the external tools the Run menu starts (compiler, compiled program,
// browser, user commands) and of the compiler-output pane.
#include "platform/services/service_hooks.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

class QWidget;
class TQXLangOptions;

// The tools' state, owned by the main window.
class TTools {
public:
    // The folder the last compiler ran in: file names in its output are relative to it.
    std::string saWorkFolder;
};

// The name and command settings of user command P_I (0 to 4).
std::pair<std::string*, std::string*> UserCommandSettings(TQXLangOptions& P_LANG, size_t P_I);

// Runs P_REQUEST and waits for it while the "Compiling..." notice, modal to the whole program,
// offers "&Stop", which ends the program and everything it started. Standard output goes to
// P_ONOUTPUT piece by piece, on the thread that reads it (or on the window's, from a test's
// stand-in program).
TProgramResult RunWithNotice(QWidget* P_OWNER, TProgramRequest P_REQUEST,
                             const std::function<void(std::string_view)>& P_ONOUTPUT);

// P_SAPATH made absolute against the current folder (a program started by a bare name would be
// looked up in PATH, and a browser takes a leading "-" for an option).
std::string saAbsolutePath(const std::string& P_SAPATH);
