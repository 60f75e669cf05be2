// Upper-casing a selection and Insert File at 10, 50 and 100 MB, each beside opening a file of
// the same size in the same window: the counters give the times, their ratios to opening (as
// time passed and as CPU time), and CPU milliseconds per megabyte (flat across the sizes when
// the command is linear). Each command's time, the open's too, runs until the window takes input
// again (the first turn of the event loop after it); "_marked_ms" until the change bar has marked
// every line.
//
// Memory the process has not used before costs a page fault per page, and on a virtual machine
// whose host reclaims idle memory far more than the copying itself, varying from run to run.
// The last case highlights documents of any size, so the open makes a highlighted document as
// Insert File fills one: the same work on both sides. "_best" ratios compare each command's fastest
// iteration with the fastest open, the runs least disturbed that way; "_faults/MB" counts the pages
// each command touched for the first time.
#include "app/dialogs/dialog_hooks.h"
#include "app/editing/convert.h"
#include "app/editing/insert_file.h"
#include "app/window/frmeditor.h"
#include "platform/apply/editor_gutter.h"
#include "platform/editor/vare_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <tuple>
#include <utility>

namespace {

const std::string kLine = "the quick brown fox jumps over the lazy dog 01234\n";

// A file of P_I8BYTES bytes of 50-byte lines, made once per size.
std::string saTextFile(const QTemporaryDir& P_DIR, int64_t P_I8BYTES) {
    const std::string saPath =
        P_DIR.path().toStdString() + "/text" + std::to_string(P_I8BYTES) + ".txt";
    std::ofstream out(saPath, std::ios::binary);
    std::string saBlock;
    while (saBlock.size() < (1u << 20)) {
        saBlock += kLine;
    }
    for (int64_t i8 = 0; i8 < P_I8BYTES; i8 += static_cast<int64_t>(saBlock.size())) {
        out.write(saBlock.data(), static_cast<std::streamsize>(std::min<int64_t>(
                                      static_cast<int64_t>(saBlock.size()), P_I8BYTES - i8)));
    }
    return saPath;
}

// One command's totals over the iterations: time passed, this thread's CPU time (on a busy
// machine the first also counts the time other processes had the CPU), the fastest iteration,
// and the pages the whole process touched for the first time.
struct TTimes {
    double dMs = 0;
    double dCpuMs = 0;
    double dBestMs = std::numeric_limits<double>::infinity();
    double dFaults = 0;
};

struct TStopwatch {
    QElapsedTimer clock;
    double dCpuStart = 0;
    long iFaultsStart = 0;

    static double dCpuMs() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    }
    static long iFaults() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }
    void Start() {
        clock.start();
        dCpuStart = dCpuMs();
        iFaultsStart = iFaults();
    }
    // Adds the time since Start to the totals.
    void Add(TTimes& P_TOTALS) const {
        const double dMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        P_TOTALS.dMs += dMs;
        P_TOTALS.dCpuMs += dCpuMs() - dCpuStart;
        P_TOTALS.dBestMs = std::min(P_TOTALS.dBestMs, dMs);
        P_TOTALS.dFaults += static_cast<double>(iFaults() - iFaultsStart);
    }
};

// Runs the event loop until the change bar marks line P_ILINE as changed; keeps the longest
// turn in P_DLONGEST (milliseconds).
void WaitForMark(VareEditor& P_SE, long P_ILINE, double& P_DLONGEST) {
    QElapsedTimer turn;
    while (
        (P_SE.SendScintilla(QsciScintillaBase::SCI_MARKERGET, static_cast<unsigned long>(P_ILINE)) &
         (1L << kMarkerChangedUnsaved)) == 0) {
        turn.start();
        QCoreApplication::processEvents();
        P_DLONGEST = std::max(P_DLONGEST, static_cast<double>(turn.nsecsElapsed()) / 1e6);
    }
}

void BM_EditCommands(benchmark::State& state) {
    const int64_t i8Bytes = state.range(0) * 1'000'000;
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const std::string saFile = saTextFile(dir, i8Bytes);
    const bool bHighlightAll = state.range(1) != 0;
    if (bHighlightAll) {
        std::ofstream(dir.path().toStdString() + "/dideduravir.cfg")
            << "global.HighlightLimitMB=0\n";
    }
    DialogHooks().fileDialog = [&](TFileDialogRequest& P_REQ) {
        P_REQ.saChosen = saFile;
        return true;
    };
    DialogHooks().yesNo = [](TfrmYesNo&) { return 0; }; // no saving before Open
    auto frm = std::make_unique<TfrmEditor>();
    frm->show();
    (void)QTest::qWaitForWindowExposed(frm.get());
    // Time passed and CPU time of each command, summed over the iterations.
    TTimes load, upper, insert, upperMarked, insertMarked;
    double dLongestTurn = 0; // while the change bar catches up
    for (auto _ : state) {
        TStopwatch watch;
        watch.Start();
        frm->Editor_Open();
        QCoreApplication::processEvents();
        watch.Add(load);
        VareEditor& se = *frm->SE;
        if (se.GetTextLen() != i8Bytes) {
            state.SkipWithError("the file did not load");
            break;
        }
        if (se.bHighlightingOff() == (bHighlightAll || i8Bytes <= se.HighlightLimit())) {
            state.SkipWithError("the document is not highlighted as this case expects");
            break;
        }

        se.SelStart(1);
        se.SelEnd(i8Bytes + 1);
        watch.Start();
        Editor_UpperCase(*frm);
        QCoreApplication::processEvents();
        watch.Add(upper);
        WaitForMark(se, se.lines() - 2, dLongestTurn);
        watch.Add(upperMarked);
        if (se.Line(0) != "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 01234") {
            state.SkipWithError("not upper-cased");
            break;
        }
        se.undo();
        if (se.Line(0) != kLine.substr(0, kLine.size() - 1) || se.CanUndo()) {
            state.SkipWithError("upper-casing was not one undo step");
            break;
        }

        se.ClearAll();
        se.SelText("head");
        se.SelStart(3);
        watch.Start();
        mnuVare_InsertFileClick(*frm);
        QCoreApplication::processEvents();
        watch.Add(insert);
        WaitForMark(se, se.lines() - 2, dLongestTurn);
        watch.Add(insertMarked);
        if (se.GetTextLen() != i8Bytes + 4) {
            state.SkipWithError("the file was not inserted");
            break;
        }
        se.undo();
        if (se.Text() != "head") {
            state.SkipWithError("Insert File was not one undo step");
            break;
        }
    }
    frm.reset();
    DialogHooks() = {};
    const auto n = static_cast<double>(state.iterations());
    const double dMB = static_cast<double>(i8Bytes) / 1e6;
    state.counters["open_ms"] = load.dMs / n;
    state.counters["open_cpu_ms/MB"] = load.dCpuMs / n / dMB;
    state.counters["open_faults/MB"] = load.dFaults / n / dMB;
    for (const auto& [name, totals, marked] :
         {std::tuple{"upper", upper, upperMarked}, std::tuple{"insert", insert, insertMarked}}) {
        state.counters[std::string(name) + "_ms"] = totals.dMs / n;
        state.counters[std::string(name) + "_cpu_ms/MB"] = totals.dCpuMs / n / dMB;
        state.counters[std::string(name) + "_faults/MB"] = totals.dFaults / n / dMB;
        state.counters[std::string(name) + "/open"] = totals.dMs / load.dMs;
        state.counters[std::string(name) + "/open_best"] = totals.dBestMs / load.dBestMs;
        state.counters[std::string(name) + "/open_cpu"] = totals.dCpuMs / load.dCpuMs;
        state.counters[std::string(name) + "_marked_ms"] = marked.dMs / n;
    }
    state.counters["marking_longest_turn_ms"] = dLongestTurn;
}

BENCHMARK(BM_EditCommands)
    ->ArgNames({"MB", "highlight_all"})
    ->Args({10, 0})
    ->Args({50, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
