#include "app/run_vare.h"

#include "app/frmeditor.h"
#include "app/toolbar_icons.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

struct TCommandLine {
    bool bHelp = false;
    bool bVersion = false;
    bool bQuitWhenReady = false;
    std::vector<std::string> args; // the document to open, if any, first
    QString saHelpText;
};

TCommandLine ParseCommandLine(int argc, char** argv) {
    QStringList raw;
    for (int i = 0; i < argc; ++i) {
        raw << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription("Vesko Vare, a text editor for programmers.");
    const QCommandLineOption help({"h", "help"}, "Shows this help and exits.");
    const QCommandLineOption version({"v", "version"}, "Shows the version and exits.");
    const QCommandLineOption quit(
        "quit-when-ready", "Starts, opens FILE if given, and exits with code 0 as soon as the "
                           "window has painted the document (for timing the start-up).");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(quit);
    parser.addPositionalArgument("FILE", "The document to open.", "[FILE]");

    TCommandLine cl;
    cl.saHelpText = parser.helpText().replace("<executable_name>", "zarorevad");
    if (parser.parse(raw) && parser.unknownOptionNames().isEmpty()) {
        cl.bHelp = parser.isSet(help);
        cl.bVersion = parser.isSet(version);
        cl.bQuitWhenReady = parser.isSet(quit);
        for (const QString& a : parser.positionalArguments()) {
            cl.args.push_back(std::string(a.toLocal8Bit().constData()));
        }
        return cl;
    }
    // Whatever is not one of our options names the document, byte for byte.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quit-when-ready") {
            cl.bQuitWhenReady = true;
        } else {
            cl.args.push_back(a);
        }
    }
    return cl;
}

// Asks the C library, by starting the program once more, to back large blocks with huge pages.
// Opening a large file touches about twice its size of fresh memory (the text and its styles),
// and with 4 KB pages the page faults alone took longer than reading the file. The setting is
// read only at start-up; it is removed again at once so that programs started from the editor
// do not inherit it.
void UseHugePagesForLargeBlocks(char** argv) {
    static constexpr char saTunables[] = "GLIBC_TUNABLES";
    static constexpr char saMarker[] = "VESKO_VARE_TUNED";
    if (std::getenv(saMarker) != nullptr) {
        unsetenv(saMarker);
        unsetenv(saTunables);
        return;
    }
    // Someone chose their own tunables; leave them be.
    if (std::getenv(saTunables) != nullptr) {
        return;
    }
    setenv(saTunables, "glibc.malloc.hugetlb=1", 1);
    setenv(saMarker, "1", 1);
    execv("/proc/self/exe", argv);
    // Not restarted: go on without.
    unsetenv(saMarker);
    unsetenv(saTunables);
}

} // namespace

int RunVeskoVare(int argc, char** argv) {
    UseHugePagesForLargeBlocks(argv);
    QCoreApplication::setApplicationName("zarorevad");
    QCoreApplication::setApplicationVersion(VESKO_VERSION);
    TCommandLine cl = ParseCommandLine(argc, argv);
    if (cl.bHelp || cl.bVersion) {
        const QString text =
            cl.bHelp ? cl.saHelpText : QString("Vesko Vare %1\n").arg(VESKO_VERSION);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName("Vesko Vare");
    // Outside a desktop session no icon theme is set; a common one is better than none.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor") {
        QIcon::setThemeName("Adwaita");
    }
    QApplication::setWindowIcon(MainIcon());
    TfrmEditor frmEditor(cl.args);
    if (cl.bQuitWhenReady) {
        QObject::connect(&frmEditor, &TfrmEditor::DocumentPainted, &app,
                         [] { QCoreApplication::exit(0); });
    }
    frmEditor.ShowMain();
    return app.exec();
}
