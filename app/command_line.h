#pragma once
// The program's command line.
#include <QString>
#include <string>
#include <vector>

struct TCommandLine {
    bool bHelp = false;
    bool bVersion = false;
    bool bQuitWhenReady = false;
    std::vector<std::string> args; // the document to open, if any, first
    QString saHelpText;
};

// Reads the options from the argument bytes themselves: a document's name is bytes, and a
// detour through QString would replace those that are not valid text.
TCommandLine ParseCommandLine(int argc, char** argv);
