// main of the benchmarks that drive Qt widgets. The application object lives on main's stack,
// so it is gone before the exit handlers run: Qt's own statics (input devices, fonts) must
// not outlive it, and a static QApplication is destroyed after them.
#include "foundation/huge_pages.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    // Measured with the memory the program itself runs with.
    UseHugePagesForLargeBlocks(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
