// The main window on a 200 MB, 4-million-line C file (with the factory highlighting limit, so
// not highlighted, and without a limit) and on a 60 MB one just under that limit, each step
// through the window's own commands: the first screen (the first paint showing the file's text)
// against a 1 KB file, the whole open, the background styling after it (at most 60 s of it),
// saving unedited and after an edit at line 1 (nine of each in turns: medians, smallest and
// largest), and a language change (the document renamed to another extension).
// Every step reports its time and the longest pause of the event loop during it, measured by a
// timer that fires on every turn of the loop (_gap_ms), and the CPU time the window's thread
// spent in that pause's longest (_gap_cpu_ms). Run it with --benchmark_counters_tabular=true;
// --benchmark_filter=BM_Window/lines:1200000 picks one case.

#include "app/dialogs/dialog_hooks.h"
#include "app/window/frmeditor.h"
#include "features/documents/qazvare.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// A private configuration folder, a 1 KB document and the large ones (by line count), removed
// at exit.
struct Files {
    std::string saDir;
    std::string saSmall;
    Files() {
        char aTemplate[] = "/tmp/window_bench_XXXXXX";
        saDir = mkdtemp(aTemplate);
        setenv("XDG_CONFIG_HOME", saDir.c_str(), 1);
        saSmall = saDir + "/small.c";
        std::ofstream(saSmall, std::ios::binary) << std::string(1000, 'x') << "\n";
    }
    ~Files() { std::system(("rm -rf '" + saDir + "'").c_str()); }

    // A C file of P_ILINES C-like lines (keywords, braces, numbers, words, comments: 51 bytes
    // on average), written on first use.
    std::string saBig(int P_ILINES) const {
        const std::string saPath = saDir + "/big" + std::to_string(P_ILINES) + ".c";
        if (access(saPath.c_str(), F_OK) == 0) {
            return saPath;
        }
        std::ofstream big(saPath, std::ios::binary);
        std::string sa;
        for (int i = 0; i < P_ILINES; ++i) {
            switch (i % 4) {
            case 0:
                sa += "int f" + std::to_string(i) + "(int a, int b) {\n";
                break;
            case 1:
                sa += "    return a + b * " + std::to_string(i % 1000) +
                      "; // the sum of the two words, times the count of lines\n";
                break;
            case 2:
                sa += "}\n";
                break;
            default:
                sa += "/* the quick brown fox jumps over the lazy dog, and the lazy dog sleeps "
                      "in the warm sunset */\n";
            }
            if (sa.size() > (1 << 20)) {
                big << sa;
                sa.clear();
            }
        }
        big << sa;
        return saPath;
    }
};

const Files& TheFiles() {
    static Files files;
    return files;
}

// CPU time the calling thread has used, in milliseconds.
double dThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A step's milliseconds and the longest pause of the event loop while it ran: in time, and in
// CPU time of the window's thread (what the pause cost the thread itself, without the time
// other programs on a busy machine kept it waiting).
struct StepTimes {
    double dMs = 0;
    double dGapMs = 0;
    double dGapCpuMs = 0;
};

// Runs P_STEP from inside the event loop. P_UNTIL, when given, keeps the loop running after the
// step until it holds.
StepTimes Measure(const std::function<void()>& P_STEP, const std::function<bool()>& P_UNTIL = {}) {
    QElapsedTimer clock;
    QElapsedTimer sinceTurn;
    double dCpuAtTurn = 0;
    StepTimes t;
    const auto turn = [&] {
        t.dGapMs = std::max(t.dGapMs, sinceTurn.nsecsElapsed() / 1e6);
        const double dCpu = dThreadCpuMs();
        t.dGapCpuMs = std::max(t.dGapCpuMs, dCpu - dCpuAtTurn);
        dCpuAtTurn = dCpu;
        sinceTurn.start();
    };
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, turn);
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        sinceTurn.start();
        dCpuAtTurn = dThreadCpuMs();
        clock.start();
        P_STEP();
        t.dMs = clock.nsecsElapsed() / 1e6;
        if (!P_UNTIL) {
            loop.quit();
        }
    });
    QTimer poll;
    if (P_UNTIL) {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Styling a whole large document may take minutes: 60 s tell enough.
            if (t.dMs > 0 && (P_UNTIL() || clock.elapsed() > 60'000)) {
                t.dMs = clock.nsecsElapsed() / 1e6;
                loop.quit();
            }
        });
        poll.start(5);
    }
    ticker.start();
    loop.exec();
    ticker.stop();
    turn();
    return t;
}

// Milliseconds from P_CLOCK's start to the first paint of an editor showing text.
class FirstText : public QObject {
public:
    explicit FirstText(const QElapsedTimer& P_CLOCK) : PVT_clock(P_CLOCK) {
        qApp->installEventFilter(this);
    }
    ~FirstText() override { qApp->removeEventFilter(this); }
    double dMs = -1;

protected:
    bool eventFilter(QObject* P_OBJ, QEvent* P_EV) override {
        if (dMs < 0 && P_EV->type() == QEvent::Paint && P_OBJ->parent() != nullptr) {
            auto* ed = qobject_cast<VareEditor*>(P_OBJ->parent());
            if (ed != nullptr && ed->isVisible() && ed->GetTextLen() > 0 &&
                P_OBJ == ed->viewport()) {
                dMs = PVT_clock.nsecsElapsed() / 1e6;
            }
        }
        return false;
    }

private:
    const QElapsedTimer& PVT_clock;
};

// Opens P_SAPATH through File/Open in a shown window: milliseconds to the first text painted
// and to the end of the command, and the longest pause of the event loop.
struct OpenTimes {
    double dFirstMs = 0;
    StepTimes open;
};

OpenTimes Open(TfrmEditor& P_FRM, const std::string& P_SAPATH) {
    DialogHooks().fileDialog = [P_SAPATH](TFileDialogRequest& r) {
        r.saChosen = P_SAPATH;
        return true;
    };
    OpenTimes t;
    QElapsedTimer clock;
    clock.start();
    FirstText first(clock);
    t.open = Measure(
        [&] {
            clock.start();
            P_FRM.Editor_Open();
        },
        [&] { return first.dMs >= 0; });
    t.dFirstMs = first.dMs;
    DialogHooks().fileDialog = nullptr;
    return t;
}

// A shown main window with the highlighting limit P_ILIMITMB (negative: the factory setting).
std::unique_ptr<TfrmEditor> ShownWindow(int P_ILIMITMB) {
    auto frm = std::make_unique<TfrmEditor>();
    EditorOptions->HighlightLimitMB = P_ILIMITMB < 0 ? giDefaultHighlightLimitMB : P_ILIMITMB;
    frm->ShowMain();
    Measure([] {});
    return frm;
}

bool bStyledOrPlain(VareEditor& P_SE) {
    using B = QsciScintillaBase;
    const bool bNoStyles =
        (P_SE.SendScintilla(B::SCI_GETDOCUMENTOPTIONS) & B::SC_DOCUMENTOPTION_STYLES_NONE) != 0;
    return bNoStyles || P_SE.SendScintilla(B::SCI_GETENDSTYLED) >= P_SE.GetTextLen();
}

// The median of P_A and the spread around it (its smallest and largest value).
struct Spread {
    double dMedian = 0;
    double dMin = 0;
    double dMax = 0;
};

Spread SpreadOf(std::vector<double> P_A) {
    std::sort(P_A.begin(), P_A.end());
    return {P_A[P_A.size() / 2], P_A.front(), P_A.back()};
}

// Saves of each kind, taken in turns so that both meet the same state of the disk.
constexpr int kSavesEach = 9;

// Arguments: the large file's line count and the highlighting limit in MB (-1: the factory
// setting, 0: no limit).
void BM_Window(benchmark::State& state) {
    const Files& files = TheFiles();
    const std::string saBig = files.saBig(static_cast<int>(state.range(0)));
    const int iLimitMB = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto small = ShownWindow(iLimitMB);
        const OpenTimes tSmall = Open(*small, files.saSmall);
        small.reset();

        auto frm = ShownWindow(iLimitMB);
        const OpenTimes tBig = Open(*frm, saBig);
        const StepTimes style = Measure([] {}, [&] { return bStyledOrPlain(*frm->SE); });
        const double dStyledPct = 100.0 *
                                  frm->SE->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) /
                                  std::max<int64_t>(frm->SE->GetTextLen(), 1);
        std::vector<double> aSave;
        std::vector<double> aEdited;
        StepTimes saveGap;
        StepTimes editedGap;
        const auto keepGap = [](StepTimes& P_MAX, const StepTimes& P_T) {
            P_MAX.dGapMs = std::max(P_MAX.dGapMs, P_T.dGapMs);
            P_MAX.dGapCpuMs = std::max(P_MAX.dGapCpuMs, P_T.dGapCpuMs);
        };
        for (int i = 0; i < kSavesEach; ++i) {
            const StepTimes save = Measure([&] { frm->bEditor_FileSave(); });
            aSave.push_back(save.dMs);
            keepGap(saveGap, save);
            frm->SE->ReplaceRange(1, 1, "x");
            frm->SE->ReplaceRange(1, 2, "");
            const StepTimes edited = Measure([&] { frm->bEditor_FileSave(); });
            aEdited.push_back(edited.dMs);
            keepGap(editedGap, edited);
        }
        const StepTimes lang = Measure([&] {
            frm->QazVare->saFileName = files.saDir + "/big.pas";
            frm->ApplyOptions();
        });

        const auto report = [&](const std::string& P_SANAME, const StepTimes& P_T) {
            state.counters[P_SANAME + "_ms"] = P_T.dMs;
            state.counters[P_SANAME + "_gap_ms"] = P_T.dGapMs;
            state.counters[P_SANAME + "_gap_cpu_ms"] = P_T.dGapCpuMs;
        };
        const auto reportSaves = [&](const std::string& P_SANAME, const Spread& P_S,
                                     StepTimes P_GAP) {
            P_GAP.dMs = P_S.dMedian;
            report(P_SANAME, P_GAP);
            state.counters[P_SANAME + "_min_ms"] = P_S.dMin;
            state.counters[P_SANAME + "_max_ms"] = P_S.dMax;
        };
        state.counters["small_first_ms"] = tSmall.dFirstMs;
        state.counters["first_ms"] = tBig.dFirstMs;
        state.counters["first_ratio"] = tBig.dFirstMs / tSmall.dFirstMs;
        report("open", tBig.open);
        report("style", style);
        state.counters["styled_pct"] = dStyledPct;
        const Spread save = SpreadOf(aSave);
        const Spread edited = SpreadOf(aEdited);
        reportSaves("save", save, saveGap);
        reportSaves("save_edited", edited, editedGap);
        state.counters["edited_ratio"] = edited.dMedian / save.dMedian;
        report("lang", lang);
        state.counters["lang_ratio"] = lang.dMs / tBig.open.dMs;
        frm.reset();
    }
}

} // namespace

// 200 MB, not highlighted by default and highlighted without a limit; 60 MB, just under the
// factory limit, as users get it.
BENCHMARK(BM_Window)
    ->ArgNames({"lines", "limit_mb"})
    ->Args({4'000'000, -1})
    ->Args({4'000'000, 0})
    ->Args({1'200'000, -1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
