/*
 * Builds Qt's help text with a QCommandLineParser but never lets it parse; the options are matched
 * by hand against the raw argv bytes. After "--", every argument is a document name, even one that
 * looks like an option.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

TCommandLine ParseCommandLine(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Vesko Vare, a text editor for programmers.");
    parser.addOption({{"h", "help"}, "Shows this help and exits."});
    parser.addOption({{"v", "version"}, "Shows the version and exits."});
    parser.addOption({"quit-when-ready",
                      "Starts, opens FILE if given, and exits with code 0 as soon as the window "
                      "has painted the document (for timing the start-up)."});
    parser.addPositionalArgument("FILE", "The document to open.", "[FILE]");

    TCommandLine cl;
    // Any "<executable_name>" in the help text becomes the fixed program name.
    cl.saHelpText = parser.helpText().replace("<executable_name>", "zarorevad");
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A repeated option just sets its flag again. Bundles such as "-hv" match no option and
        // end up in args.
        if (!bOptionsEnded && (a == "-h" || a == "--help")) {
            cl.bHelp = true;
        } else if (!bOptionsEnded && (a == "-v" || a == "--version")) {
            cl.bVersion = true;
        } else if (!bOptionsEnded && a == "--quit-when-ready") {
            cl.bQuitWhenReady = true;
        } else if (!bOptionsEnded && a == "--") {
            bOptionsEnded = true;
        } else {
            // Whatever is not one of our options names the document, byte for byte.
            cl.args.push_back(a);
        }
    }
    return cl;
}
