// The recovery journal on a 200 MB document: typing in its middle per key (median and 99th
// percentile) without and with the journal in the same run, the key that begins a journal, and
// the longest pause of the event loop while a compaction writes a new 200 MB snapshot in slices
// as typing goes on, beside the longest pause of the same typing without one.

#include "features/recovery/journal.h"
#include "platform/editor/journal_recorder.h"
#include "platform/editor/vare_editor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int64_t gBytes = 200'000'000;
constexpr int giKeys = 500;
const std::string gsaFile = "/tmp/recovery_bench_200mb.txt";
const std::string gsaFolder = "/tmp/recovery_bench_state";

void WriteBigFile() {
    std::mt19937 rng(42);
    std::ofstream out(gsaFile, std::ios::binary);
    std::string line;
    for (int64_t i8Written = 0; i8Written < gBytes;) {
        line.assign(1 + rng() % 98, ' ');
        for (char& c : line) {
            c = static_cast<char>('a' + rng() % 26);
        }
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        i8Written += static_cast<int64_t>(line.size());
    }
}

double MsSince(std::chrono::steady_clock::time_point P_T0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - P_T0)
        .count();
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// One key in the middle and the repaint it causes: its wall
// time, and the window thread's CPU time (which other programs on a busy machine do not add to).
struct TKeyCost {
    double dWallMs;
    double dCpuMs;
};

// Keys typed on one line before the caret goes to the start of the next, so that typing never
// scrolls the view sideways: a key that does repaints the whole view, about 2 ms here whatever
// the document's size and with or without a journal, and would be most of the 99th percentile.
constexpr int giKeysPerLine = 40;

TKeyCost KeyCost(VareEditor& P_SE) {
    static int iOnLine = 0;
    if (++iOnLine > giKeysPerLine) {
        iOnLine = 1;
        QTest::keyClick(&P_SE, Qt::Key_Down);
        QTest::keyClick(&P_SE, Qt::Key_Home);
        QCoreApplication::processEvents();
    }
    const auto t0 = std::chrono::steady_clock::now();
    const double dCpu0 = ThreadCpuMs();
    QTest::keyClick(&P_SE, Qt::Key_X);
    QCoreApplication::processEvents();
    return {MsSince(t0), ThreadCpuMs() - dCpu0};
}

double KeyMs(VareEditor& P_SE) {
    return KeyCost(P_SE).dWallMs;
}

void Report(benchmark::State& P_STATE, const std::string& P_SANAME, std::vector<double> P_MS) {
    std::sort(P_MS.begin(), P_MS.end());
    P_STATE.counters[P_SANAME + "_median_ms"] = P_MS[P_MS.size() / 2];
    P_STATE.counters[P_SANAME + "_p99_ms"] = P_MS[P_MS.size() * 99 / 100];
}

void Report(benchmark::State& P_STATE, const std::string& P_SANAME,
            const std::vector<TKeyCost>& P_KEYS) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const TKeyCost& k : P_KEYS) {
        wall.push_back(k.dWallMs);
        cpu.push_back(k.dCpuMs);
    }
    Report(P_STATE, P_SANAME, std::move(wall));
    Report(P_STATE, P_SANAME + "_cpu", std::move(cpu));
}

struct TTyping {
    double dLongestGap = 0; // between two turns of the event loop
    double dLongestKey = 0; // one key and its repaint
    int iKeys = 0;
};

// Types a key every 5 ms while P_BGOING() holds; the journal's timers run meanwhile.
template <typename Going> TTyping TypeWhile(VareEditor& P_SE, Going P_BGOING) {
    TTyping t;
    auto tLast = std::chrono::steady_clock::now();
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        t.dLongestGap = std::max(t.dLongestGap, MsSince(tLast));
        tLast = std::chrono::steady_clock::now();
    });
    tick.start();
    while (P_BGOING()) {
        t.dLongestKey = std::max(t.dLongestKey, KeyMs(P_SE));
        ++t.iKeys;
        QTest::qWait(5);
    }
    return t;
}

void BM_Journal_200MB(benchmark::State& state) {
    WriteBigFile();
    VareEditor se;
    se.resize(800, 600);
    se.show();
    se.LoadFile(gsaFile);
    se.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, se.GetTextLen() / 2);
    QTest::keyClick(&se, Qt::Key_Home);
    TJournalRecorder recorder(
        gsaFolder, [&se] { return &se; }, [] { return gsaFile; });
    for (auto _ : state) {
        KeyMs(se); // the first key moves the buffer's gap to the caret
        std::vector<TKeyCost> without;
        for (int i = 0; i < giKeys; ++i) {
            without.push_back(KeyCost(se));
        }
        Report(state, "no_journal", without);

        recorder.Watch(se);
        // The first key begins the journal; its snapshot is written a slice per turn.
        state.counters["begin_key_ms"] = KeyMs(se);
        recorder.Flush();
        std::vector<TKeyCost> with;
        for (int i = 0; i < giKeys; ++i) {
            with.push_back(KeyCost(se));
        }
        Report(state, "journal", with);

        // Compaction while typing goes on: the longest gap between two turns of the event loop,
        // beside the same typing for two seconds without a compaction (the machine's own gaps).
        recorder.Flush();
        const auto t1 = std::chrono::steady_clock::now();
        const TTyping idle = TypeWhile(se, [&] { return MsSince(t1) < 2000; });
        state.counters["idle_longest_loop_gap_ms"] = idle.dLongestGap;
        state.counters["idle_longest_key_ms"] = idle.dLongestKey;
        recorder.Flush();
        const auto t0 = std::chrono::steady_clock::now();
        const bool bStarted = recorder.bCompact();
        state.counters["compaction_start_ms"] = MsSince(t0);
        if (!bStarted) {
            state.SkipWithError("compaction did not start");
            break;
        }
        const TTyping during = TypeWhile(se, [&] { return recorder.Journal().bWriting(); });
        state.counters["compaction_ms"] = MsSince(t0);
        state.counters["compaction_longest_loop_gap_ms"] = during.dLongestGap;
        state.counters["compaction_longest_key_ms"] = during.dLongestKey;
        state.counters["keys_during_compaction"] = during.iKeys;
        recorder.Flush();
        const bool bSame = ReplayJournal([&] {
                               std::ifstream in(recorder.Journal().Path(), std::ios::binary);
                               return std::string(std::istreambuf_iterator<char>(in), {});
                           }())
                               .saText == se.Text();
        if (!bSame) {
            state.SkipWithError("the journal does not replay to the document");
        }
    }
    recorder.Discard();
    std::remove(gsaFile.c_str());
}

} // namespace

BENCHMARK(BM_Journal_200MB)->Unit(benchmark::kMillisecond)->Iterations(1);
