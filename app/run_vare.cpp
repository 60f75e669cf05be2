#include "app/run_vare.h"

#include "app/command_line.h"
#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "app/window/toolbar_icons.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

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
    SetApplicationTitle("Vesko Vare");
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
