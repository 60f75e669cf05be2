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
#include <map>
#include <memory>

namespace {

constexpr int64_t kBytes = 100'000'000;

// A file of P_I8BYTES of text lines, made once per size.
const std::string& saBigFile(int64_t P_I8BYTES) {
    static QTemporaryDir dir;
    static std::map<int64_t, std::string> files;
    std::string& path = files[P_I8BYTES];
    if (path.empty()) {
        path = dir.path().toStdString() + "/big" + std::to_string(P_I8BYTES) + ".txt";
        std::ofstream out(path, std::ios::binary);
        const std::string line = "src/file.c:12:34: warning: something worth a look [-Wall]\n";
        for (int64_t n = 0; n < P_I8BYTES; n += static_cast<int64_t>(line.size())) {
            out << line;
        }
    }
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
    const std::string& file = saBigFile(kBytes);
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

    explicit CompileWindow(int64_t P_I8BYTES) {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // The unnamed document's temporary copy goes to the current folder.
        QDir::setCurrent(config.path());
        frm = std::make_unique<TfrmEditor>();
        frm->show();
        (void)QTest::qWaitForWindowExposed(frm.get());
        QTest::qWait(100);
        TQXLangOptions& lang = *frm->QazVare->LangOptions;
        lang.SaveOnCompile = false;
        lang.UserCompile = "cat " + saBigFile(P_I8BYTES);
    }
    ~CompileWindow() { QDir::setCurrent(oldDir); }
};

// Each compile empties the pane first, which gives its buffer back: every one grows it anew.
// 100 MB against cat, and 8 MB, the most that the window thread appends itself.
void BM_CompileOutputIntoPane(benchmark::State& state) {
    const int64_t i8Bytes = state.range(0);
    CompileWindow window(i8Bytes);
    int64_t maxPause = 0;
    int64_t maxTurnCpu = 0;
    for (auto _ : state) {
        PauseMeter meter;
        window.frm->bEditor_Compile();
        if (window.frm->SECO->GetTextLen() < i8Bytes) {
            state.SkipWithError("the pane lacks output");
        }
        maxPause = std::max(maxPause, meter.iMaxMs());
        maxTurnCpu = std::max(maxTurnCpu, meter.iMaxCpuMs());
    }
    state.counters["max_pause_ms"] = static_cast<double>(maxPause);
    state.counters["max_turn_cpu_ms"] = static_cast<double>(maxTurnCpu);
    state.SetBytesProcessed(state.iterations() * i8Bytes);
}
BENCHMARK(BM_CompileOutputIntoPane)
    ->Arg(kBytes)
    ->Arg(8'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
