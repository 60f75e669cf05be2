#pragma once
// The program: command line, application object, main window, event loop.

// Returns the process exit code.
int RunVeskoVare(int argc, char** argv);
