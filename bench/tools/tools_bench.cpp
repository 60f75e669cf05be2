// A compiler with 100 MB of standard output: collected into the output pane, against cat of the
// same bytes into a pipe reader; the counter max_pause_ms is the longest stretch the event loop
// did not run meanwhile.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "platform/services/programs.h"
#include "settings/lang_options.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <fstream>

namespace {

constexpr int64_t kBytes = 100'000'000;

// A file of kBytes lines of text, made once.
const std::string& saBigFile() {
    static QTemporaryDir dir;
    static const std::string path = [] {
        const std::string p = dir.path().toStdString() + "/big.txt";
        std::ofstream out(p, std::ios::binary);
        const std::string line = "src/file.c:12:34: warning: something worth a look [-Wall]\n";
        for (int64_t n = 0; n < kBytes; n += static_cast<int64_t>(line.size())) {
            out << line;
        }
        return p;
    }();
    return path;
}

// Measures the longest gap between ticks of a 1 ms timer while it lives.
class PauseMeter {
public:
    PauseMeter() {
        PVT_Clock.start();
        QObject::connect(&PVT_Timer, &QTimer::timeout,
                         [this] { PVT_Max = std::max<int64_t>(PVT_Max, PVT_Clock.restart()); });
        PVT_Timer.start(1);
    }
    int64_t iMaxMs() const { return PVT_Max; }

private:
    QTimer PVT_Timer;
    QElapsedTimer PVT_Clock;
    int64_t PVT_Max = 0;
};

void BM_CatIntoPipeReader(benchmark::State& state) {
    const std::string& file = saBigFile();
    for (auto _ : state) {
        size_t total = 0;
        TProgramRun run(TProgramRequest{{"cat", file}, ""});
        run.OnOutput = [&](std::string_view P_SA) { total += P_SA.size(); };
        run.Run();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_CatIntoPipeReader)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompileOutputIntoPane(benchmark::State& state) {
    const std::string& file = saBigFile();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The unnamed document's temporary copy goes to the current folder.
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(config.path());
    TfrmEditor frm;
    frm.show();
    TQXLangOptions& lang = *frm.QazVare->LangOptions;
    lang.SaveOnCompile = false;
    lang.UserCompile = "cat " + file;
    int64_t maxPause = 0;
    for (auto _ : state) {
        PauseMeter meter;
        frm.bEditor_Compile();
        maxPause = std::max(maxPause, meter.iMaxMs());
        if (frm.SECO->GetTextLen() < kBytes) {
            state.SkipWithError("the pane lacks output");
        }
    }
    QDir::setCurrent(oldDir);
    state.counters["max_pause_ms"] = static_cast<double>(maxPause);
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_CompileOutputIntoPane)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
