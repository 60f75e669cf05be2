#include "tests/editor/editor_test_app.h"

#include <QApplication>

void EnsureTestApplication() {
    static int argc = 1;
    static char name[] = "editor_test";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run (Qt holds it): destroying it during static destruction crashes.
    new QApplication(argc, argv);
}

// The font configuration library keeps its cache until the process ends; that is not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
