// The editor control on a 200 MB, 4-million-line document: loading it (time and peak memory
// against the file's size) and typing in its middle (per key, with and without an active
// assistive tool), each beside a plain QScintilla control doing the same.

#include "platform/editor/vare_editor.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int64_t gLines = 4'000'000;
constexpr int64_t gBytes = 200'000'000;

// The large file: lines of 1 to 99 printable bytes (50 on average) ending in LF. Written to
// /tmp once per run and removed at exit.
struct BigFile {
    std::string saPath = "/tmp/editor_bench_200mb.txt";
    BigFile() {
        std::mt19937 rng(42);
        std::ofstream out(saPath, std::ios::binary);
        std::string line;
        int64_t i8Written = 0;
        for (int64_t i = 0; i < gLines; ++i) {
            const int64_t i8Left = gBytes - i8Written - (gLines - i - 1) * 50;
            const int iLen = i + 1 == gLines ? static_cast<int>(std::max<int64_t>(i8Left - 1, 0))
                                             : static_cast<int>(1 + rng() % 98);
            line.assign(static_cast<size_t>(iLen), ' ');
            for (char& c : line)
                c = static_cast<char>('a' + rng() % 26);
            line += '\n';
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            i8Written += static_cast<int64_t>(line.size());
        }
    }
    ~BigFile() { std::remove(saPath.c_str()); }
    std::string Read() const {
        std::ifstream in(saPath, std::ios::binary | std::ios::ate);
        std::string sa(static_cast<size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(sa.data(), static_cast<std::streamsize>(sa.size()));
        return sa;
    }
};

const BigFile& TheFile() {
    static BigFile file;
    return file;
}

int64_t StatusKb(const char* P_KEY) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(P_KEY, 0) == 0)
            return std::stoll(line.substr(std::string(P_KEY).size()));
    return 0;
}

// Starts a new peak-memory measurement (Linux resets VmHWM to the current RSS).
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Loading: read the file, put it into the control, until the control is ready to show it.
template <typename Editor, typename Load> void LoadBench(benchmark::State& state, Load&& P_LOAD) {
    const BigFile& file = TheFile();
    double dPeakRatio = 0;
    int64_t i8Size = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto se = std::make_unique<Editor>();
        QCoreApplication::processEvents();
        const int64_t i8Base = StatusKb("VmRSS:");
        ResetPeak();
        state.ResumeTiming();
        std::string sa = file.Read();
        i8Size = static_cast<int64_t>(sa.size());
        P_LOAD(*se, std::move(sa));
        QCoreApplication::processEvents();
        state.PauseTiming();
        dPeakRatio = double(StatusKb("VmHWM:") - i8Base) * 1024.0 / double(i8Size);
        se.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(i8Size) / 1e6;
    state.counters["peak_rss_x_file"] = dPeakRatio;
}

void BM_Load_VareEditor(benchmark::State& state) {
    LoadBench<VareEditor>(state, [](VareEditor& se, std::string sa) {
        se.LoadBytes(std::move(sa));
        benchmark::DoNotOptimize(se.LineCount());
    });
}

// Straight from the file into the control, without the whole text in memory first.
void BM_LoadFile_VareEditor(benchmark::State& state) {
    const BigFile& file = TheFile();
    double dPeakRatio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto se = std::make_unique<VareEditor>();
        QCoreApplication::processEvents();
        const int64_t i8Base = StatusKb("VmRSS:");
        ResetPeak();
        state.ResumeTiming();
        if (!se->LoadFile(file.saPath))
            state.SkipWithError("cannot read the file");
        QCoreApplication::processEvents();
        state.PauseTiming();
        dPeakRatio = double(StatusKb("VmHWM:") - i8Base) * 1024.0 / double(se->GetTextLen());
        se.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(gBytes) / 1e6;
    state.counters["peak_rss_x_file"] = dPeakRatio;
}

// Baseline: the whole text handed to a plain control in one raw call, with undo collection
// off (the text never becomes a QString, which would be slower still).
void BM_Load_PlainQsci(benchmark::State& state) {
    LoadBench<QsciScintilla>(state, [](QsciScintilla& se, std::string sa) {
        se.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
        se.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(sa.size()),
                         sa.data());
        se.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
        benchmark::DoNotOptimize(se.lines());
    });
}

// Typing: one key in the middle of the document, then the repaint it causes; the median of
// the keys is reported as well as the mean.
template <typename Editor> void TypeBench(benchmark::State& state, bool P_BACCESSIBILITY) {
    auto se = std::make_unique<Editor>();
    se->resize(800, 600);
    se->show();
    if constexpr (std::is_same_v<Editor, VareEditor>) {
        se->LoadFile(TheFile().saPath);
    } else {
        const std::string sa = TheFile().Read();
        se->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
        se->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(sa.size()),
                          sa.data());
        se->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
    }
    se->SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                      se->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) / 2);
    QAccessible::setActive(P_BACCESSIBILITY);
    if (P_BACCESSIBILITY) {
        // An assistive tool asks for the editor's interface and where the caret is.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(se.get());
        if (iface && iface->textInterface())
            benchmark::DoNotOptimize(iface->textInterface()->cursorPosition());
    }
    QTest::keyClick(se.get(), Qt::Key_X); // the first key moves the buffer's gap here
    QCoreApplication::processEvents();
    std::vector<double> keys;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QTest::keyClick(se.get(), Qt::Key_X);
        QCoreApplication::processEvents();
        keys.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    QAccessible::setActive(false);
    state.counters["slowest_key_index"] =
        double(std::max_element(keys.begin(), keys.end()) - keys.begin());
    std::sort(keys.begin(), keys.end());
    state.counters["median_ms_per_key"] = keys.empty() ? 0 : keys[keys.size() / 2];
    state.counters["max_ms_per_key"] = keys.empty() ? 0 : keys.back();
}

void BM_TypeMiddle_VareEditor(benchmark::State& state) {
    TypeBench<VareEditor>(state, false);
}
void BM_TypeMiddle_VareEditor_Accessible(benchmark::State& state) {
    TypeBench<VareEditor>(state, true);
}
void BM_TypeMiddle_PlainQsci(benchmark::State& state) {
    TypeBench<QsciScintilla>(state, false);
}
void BM_TypeMiddle_PlainQsci_Accessible(benchmark::State& state) {
    TypeBench<QsciScintilla>(state, true);
}

} // namespace

BENCHMARK(BM_Load_VareEditor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadFile_VareEditor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Load_PlainQsci)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TypeMiddle_VareEditor)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_TypeMiddle_VareEditor_Accessible)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_TypeMiddle_PlainQsci)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TypeMiddle_PlainQsci_Accessible)->Unit(benchmark::kMillisecond)->Iterations(3);
