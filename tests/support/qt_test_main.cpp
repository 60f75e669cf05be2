// main of the test programs that need widgets. The application object lives on main's stack,
// so it is destroyed before the exit handlers run: Qt's own statics (input devices, fonts) must
// not outlive it, and a static or leaked QApplication would meet them half torn down.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Tests open and close windows one after another; closing the last one must not end the
    // event loop of the next dialog.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The font configuration library keeps its cache until the process ends; that is not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
