// The main window on a 200 MB, 4-million-line C file, each step through the window's own
// commands: the first screen (the first paint showing the file's text) against a 1 KB file,
// the whole open, the background styling after it (at most 20 s of it), saving unedited and
// after an edit at line 1, and a language change (the document renamed to another extension).
// Every step reports its time and the longest pause of the event loop during it, measured by a
// timer that fires on every turn of the loop (_gap_ms), and the CPU time the window's thread
// spent in that pause's longest (_gap_cpu_ms). VESKO_HIGHLIGHT_LIMIT_MB, when set, is the
// highlighting limit the window gets.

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

namespace {

// A private configuration folder and the two documents, removed at exit.
struct Files {
    std::string saDir;
    std::string saBig;
    std::string saSmall;
    Files() {
        char aTemplate[] = "/tmp/window_bench_XXXXXX";
        saDir = mkdtemp(aTemplate);
        setenv("XDG_CONFIG_HOME", saDir.c_str(), 1);
        saBig = saDir + "/big.c";
        saSmall = saDir + "/small.c";
        std::ofstream big(saBig, std::ios::binary);
        std::string sa;
        for (int i = 0; i < 4'000'000; ++i) {
            // Short C-like lines: keywords, braces, numbers, words (50 bytes on average).
            switch (i % 4) {
            case 0:
                sa += "int f" + std::to_string(i) + "(int a, int b) {\n";
                break;
            case 1:
                sa += "    return a + b * " + std::to_string(i % 1000) + "; // words\n";
                break;
            case 2:
                sa += "}\n";
                break;
            default:
                sa += "/* the quick brown fox jumps over the dog */\n";
            }
            if (sa.size() > (1 << 20)) {
                big << sa;
                sa.clear();
            }
        }
        big << sa;
        std::ofstream(saSmall, std::ios::binary) << std::string(1000, 'x') << "\n";
    }
    ~Files() { std::system(("rm -rf '" + saDir + "'").c_str()); }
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
            // Styling a whole large document may take minutes: 20 s tell enough.
            if (t.dMs > 0 && (P_UNTIL() || clock.elapsed() > 20'000)) {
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

std::unique_ptr<TfrmEditor> ShownWindow() {
    auto frm = std::make_unique<TfrmEditor>();
    if (const char* saLimit = std::getenv("VESKO_HIGHLIGHT_LIMIT_MB")) {
        EditorOptions->HighlightLimitMB = std::atoi(saLimit);
    }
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

void BM_Window200MB(benchmark::State& state) {
    const Files& files = TheFiles();
    for (auto _ : state) {
        auto small = ShownWindow();
        const OpenTimes tSmall = Open(*small, files.saSmall);
        small.reset();

        auto frm = ShownWindow();
        const OpenTimes tBig = Open(*frm, files.saBig);
        const StepTimes style = Measure([] {}, [&] { return bStyledOrPlain(*frm->SE); });
        const double dStyledPct = 100.0 *
                                  frm->SE->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) /
                                  std::max<int64_t>(frm->SE->GetTextLen(), 1);
        const StepTimes save = Measure([&] { frm->bEditor_FileSave(); });
        frm->SE->ReplaceRange(1, 1, "x");
        frm->SE->ReplaceRange(1, 2, "");
        const StepTimes edited = Measure([&] { frm->bEditor_FileSave(); });
        const StepTimes lang = Measure([&] {
            frm->QazVare->saFileName = files.saDir + "/big.pas";
            frm->ApplyOptions();
        });

        const auto report = [&](const std::string& P_SANAME, const StepTimes& P_T) {
            state.counters[P_SANAME + "_ms"] = P_T.dMs;
            state.counters[P_SANAME + "_gap_ms"] = P_T.dGapMs;
            state.counters[P_SANAME + "_gap_cpu_ms"] = P_T.dGapCpuMs;
        };
        state.counters["small_first_ms"] = tSmall.dFirstMs;
        state.counters["first_ms"] = tBig.dFirstMs;
        state.counters["first_ratio"] = tBig.dFirstMs / tSmall.dFirstMs;
        report("open", tBig.open);
        report("style", style);
        state.counters["styled_pct"] = dStyledPct;
        report("save", save);
        report("save_edited", edited);
        state.counters["edited_ratio"] = edited.dMs / save.dMs;
        report("lang", lang);
        state.counters["lang_ratio"] = lang.dMs / tBig.open.dMs;
        frm.reset();
    }
}

} // namespace

BENCHMARK(BM_Window200MB)->Unit(benchmark::kMillisecond)->Iterations(1);
