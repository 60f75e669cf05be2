// The main window on a 200 MB, 4-million-line C file, each step through the window's own
// commands: the first screen (the first paint showing the file's text) against a 1 KB file,
// the whole open, the background styling after it (at most 20 s of it), saving unedited and
// after an edit at line 1, and a language change (the document renamed to another extension).
// Every step reports its time and the longest pause of the event loop during it, measured by a
// timer that fires on every turn of the loop. VESKO_HIGHLIGHT_LIMIT_MB, when set, is the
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

// Runs P_STEP from inside the event loop and returns its milliseconds; P_GAPMS receives the
// longest time between two turns of the loop while it ran. P_UNTIL, when given, keeps the loop
// running after the step until it holds.
double Measure(const std::function<void()>& P_STEP, double& P_GAPMS,
               const std::function<bool()>& P_UNTIL = {}) {
    QElapsedTimer clock;
    QElapsedTimer sinceTurn;
    double dGap = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        dGap = std::max(dGap, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.start();
    });
    QEventLoop loop;
    double dMs = 0;
    QTimer::singleShot(0, [&] {
        sinceTurn.start();
        clock.start();
        P_STEP();
        dMs = clock.nsecsElapsed() / 1e6;
        if (!P_UNTIL) {
            loop.quit();
        }
    });
    QTimer poll;
    if (P_UNTIL) {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Styling a whole large document may take minutes: 20 s tell enough.
            if (dMs > 0 && (P_UNTIL() || clock.elapsed() > 20'000)) {
                dMs = clock.nsecsElapsed() / 1e6;
                loop.quit();
            }
        });
        poll.start(5);
    }
    ticker.start();
    loop.exec();
    ticker.stop();
    dGap = std::max(dGap, sinceTurn.nsecsElapsed() / 1e6);
    P_GAPMS = dGap;
    return dMs;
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
    double dOpenMs = 0;
    double dGapMs = 0;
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
    t.dOpenMs = Measure(
        [&] {
            clock.start();
            P_FRM.Editor_Open();
        },
        t.dGapMs, [&] { return first.dMs >= 0; });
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
    double dGap = 0;
    Measure([] {}, dGap);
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
        double dStyleGap = 0;
        const double dStyle = Measure([] {}, dStyleGap, [&] { return bStyledOrPlain(*frm->SE); });

        double dSaveGap = 0;
        const double dSave = Measure([&] { frm->bEditor_FileSave(); }, dSaveGap);
        frm->SE->ReplaceRange(1, 1, "x");
        frm->SE->ReplaceRange(1, 2, "");
        double dEditedGap = 0;
        const double dEdited = Measure([&] { frm->bEditor_FileSave(); }, dEditedGap);

        double dLangGap = 0;
        const double dLang = Measure(
            [&] {
                frm->QazVare->saFileName = files.saDir + "/big.pas";
                frm->ApplyOptions();
            },
            dLangGap);

        state.counters["small_first_ms"] = tSmall.dFirstMs;
        state.counters["first_ms"] = tBig.dFirstMs;
        state.counters["first_ratio"] = tBig.dFirstMs / tSmall.dFirstMs;
        state.counters["open_ms"] = tBig.dOpenMs;
        state.counters["open_gap_ms"] = tBig.dGapMs;
        state.counters["style_ms"] = dStyle;
        state.counters["style_gap_ms"] = dStyleGap;
        state.counters["styled_pct"] = 100.0 *
                                       frm->SE->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) /
                                       std::max<int64_t>(frm->SE->GetTextLen(), 1);
        state.counters["save_ms"] = dSave;
        state.counters["save_gap_ms"] = dSaveGap;
        state.counters["save_edited_ms"] = dEdited;
        state.counters["save_edited_gap_ms"] = dEditedGap;
        state.counters["edited_ratio"] = dEdited / dSave;
        state.counters["lang_ms"] = dLang;
        state.counters["lang_gap_ms"] = dLangGap;
        state.counters["lang_ratio"] = dLang / tBig.dOpenMs;
        frm.reset();
    }
}

} // namespace

BENCHMARK(BM_Window200MB)->Unit(benchmark::kMillisecond)->Iterations(1);
