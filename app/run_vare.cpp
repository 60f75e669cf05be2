/*
 * Runs the whole program. The command line is parsed before QApplication exists, so help and
 * version print to stdout without starting the GUI. Afterwards it sets the icon theme and window
 * icon, builds the main window from the arguments and runs the event loop.
 */
#include "app/run_vare.h"

#include "app/command_line.h"
#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "app/window/toolbar_icons.h"
#include "foundation/huge_pages.h"
#include "platform/widgets/dialog_focus.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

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
    ReturnFocusFromClosedDialogs(app);
    TfrmEditor frmEditor(cl.args);
    // With quit-when-ready, each DocumentPainted signal ends the event loop with exit code 0.
    if (cl.bQuitWhenReady) {
        QObject::connect(&frmEditor, &TfrmEditor::DocumentPainted, &app,
                         [] { QCoreApplication::exit(0); });
    }
    frmEditor.ShowMain();
    return app.exec();
}
