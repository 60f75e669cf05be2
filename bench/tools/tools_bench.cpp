// A compiler with 100 MB of standard output: collected into the output pane, against cat of the
// same bytes into a pipe reader; the counter max_pause_ms is the longest stretch the event loop
// did not run meanwhile, max_turn_cpu_ms the longest in this thread's CPU time.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "platform/services/programs.h"
#include "settings/lang_options.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <memory>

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

// The CPU time this thread has used, in milliseconds.
int64_t i8ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

// Measures the longest gap between ticks of a 1 ms timer while it lives: as time passes, and
// as CPU time of this thread (on a busy machine the first also counts the time other
// processes had the CPU).
class PauseMeter {
public:
    PauseMeter() {
        PVT_Clock.start();
        PVT_i8LastCpu = i8ThreadCpuMs();
        QObject::connect(&PVT_Timer, &QTimer::timeout, [this] {
            PVT_Max = std::max<int64_t>(PVT_Max, PVT_Clock.restart());
            const int64_t i8Cpu = i8ThreadCpuMs();
            PVT_MaxCpu = std::max(PVT_MaxCpu, i8Cpu - PVT_i8LastCpu);
            PVT_i8LastCpu = i8Cpu;
        });
        PVT_Timer.start(1);
    }
    int64_t iMaxMs() const { return PVT_Max; }
    int64_t iMaxCpuMs() const { return PVT_MaxCpu; }

private:
    QTimer PVT_Timer;
    QElapsedTimer PVT_Clock;
    int64_t PVT_Max = 0;
    int64_t PVT_MaxCpu = 0;
    int64_t PVT_i8LastCpu = 0;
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

// A shown window whose language compiles by printing the big file, painted once before any
// measurement.
struct CompileWindow {
    QTemporaryDir config;
    QString oldDir = QDir::currentPath();
    std::unique_ptr<TfrmEditor> frm;

    CompileWindow() {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // The unnamed document's temporary copy goes to the current folder.
        QDir::setCurrent(config.path());
        frm = std::make_unique<TfrmEditor>();
        frm->show();
        (void)QTest::qWaitForWindowExposed(frm.get());
        QTest::qWait(100);
        TQXLangOptions& lang = *frm->QazVare->LangOptions;
        lang.SaveOnCompile = false;
        lang.UserCompile = "cat " + saBigFile();
    }
    ~CompileWindow() { QDir::setCurrent(oldDir); }
};

// Each compile empties the pane first, which gives its buffer back: every one grows it anew.
void BM_CompileOutputIntoPane(benchmark::State& state) {
    CompileWindow window;
    int64_t maxPause = 0;
    int64_t maxTurnCpu = 0;
    for (auto _ : state) {
        PauseMeter meter;
        window.frm->bEditor_Compile();
        if (window.frm->SECO->GetTextLen() < kBytes) {
            state.SkipWithError("the pane lacks output");
        }
        maxPause = std::max(maxPause, meter.iMaxMs());
        maxTurnCpu = std::max(maxTurnCpu, meter.iMaxCpuMs());
    }
    state.counters["max_pause_ms"] = static_cast<double>(maxPause);
    state.counters["max_turn_cpu_ms"] = static_cast<double>(maxTurnCpu);
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_CompileOutputIntoPane)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
