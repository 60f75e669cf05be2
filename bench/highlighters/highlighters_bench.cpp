// Styling speed of the highlighters, the cost of one keystroke in a large styled file, and a
// 200 MB C++ file: jumping to its end and attaching a lexer, beside QScintilla's defaults.
#include "platform/apply/apply_settings.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/highlighters.h"
#include "settings/editor_options.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using B = QsciScintillaBase;

// A sample file of the highlighter tests, "<LANGUAGE>/<file>".
std::string Sample(const char* P_NAME) {
    const std::string saPath = std::string(VESKO_SAMPLES) + "/" + P_NAME;
    std::ifstream in(saPath, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // Repeating an empty text to a size would never end.
    if (ss.str().empty()) {
        throw std::runtime_error("missing sample " + saPath);
    }
    return ss.str();
}

// P_SAMPLE repeated to P_BYTES bytes, cut at a line end.
std::string Repeat(const std::string& P_SAMPLE, size_t P_BYTES) {
    std::string out;
    out.reserve(P_BYTES + P_SAMPLE.size());
    while (out.size() < P_BYTES) {
        out += P_SAMPLE;
    }
    out.resize(out.rfind('\n', P_BYTES) + 1);
    return out;
}

const TQXEditorOptions& Defaults() {
    static TQXEditorOptions* o = [] {
        auto* p = new TQXEditorOptions();
        p->LoadDefaults();
        return p;
    }();
    return *o;
}

// An editor with the language's highlighter and factory settings, holding P_TEXT.
std::unique_ptr<VareEditor> Editor(const char* P_LANG, const std::string& P_TEXT) {
    auto ed = std::make_unique<VareEditor>();
    InstallHighlighter(*ed, P_LANG);
    ApplyEditorOptions(*ed, Defaults());
    auto& langs = const_cast<VFC_XDL&>(Defaults().LangXDL);
    if (langs.FoundItem_saName(P_LANG)) {
        ApplyLanguageOptions(*ed, *TQXEditorOptions::LangOptionsOf(langs.lpItem));
    }
    ed->SetText(P_TEXT);
    return ed;
}

struct TLexerCase {
    const char* saLang;
    const char* saSample;
};

constexpr TLexerCase kLexers[] = {
    {"CPP", "CPP/stl_pair.h"},    // QScintilla's C++ lexer: the baseline
    {"HLSL", "HLSL/sample.hlsl"}, // our configurable highlighter with a language's word lists
    {"DBP", "DBP/sample.dba"},    // the same with a 597-word keyword list
    {"LFM", "LFM/sample.lfm"},    // our Lazarus form lexer
    {"PYTHON", "PYTHON/decoder.py"}, {"HTML", "HTML/page.html"},
};

// Styling a whole 10 MB document at once.
void BM_StyleWholeDocument(benchmark::State& state) {
    const TLexerCase& c = kLexers[state.range(0)];
    const std::string text = Repeat(Sample(c.saSample), 10u << 20);
    auto ed = Editor(c.saLang, text);
    for (auto _ : state) {
        ed->SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
    }
    state.SetLabel(c.saLang);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_StyleWholeDocument)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// One typed character at the end of a styled file until the styling has settled (what the
// editor restyles, its own per-edit work and the queued follow-ups).
void BM_TypeAtEndOfStyledFile(benchmark::State& state) {
    const TLexerCase& c = kLexers[state.range(0)];
    const std::string text = Repeat(Sample(c.saSample), size_t(state.range(1)) << 20);
    auto ed = Editor(c.saLang, text);
    ed->SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
    ed->SendScintilla(B::SCI_DOCUMENTEND);
    for (auto _ : state) {
        ed->SendScintilla(B::SCI_ADDTEXT, 1UL, "x");
        ed->SendScintilla(B::SCI_COLOURISE, ed->SendScintilla(B::SCI_GETENDSTYLED), -1L);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ed->SendScintilla(B::SCI_GETENDSTYLED));
    }
    state.SetLabel(std::string(c.saLang) + " " + std::to_string(state.range(1)) + " MB");
}
BENCHMARK(BM_TypeAtEndOfStyledFile)
    ->ArgsProduct({{0, 1, 3}, {1, 10}})
    ->Unit(benchmark::kMicrosecond);

// A shown editor holding a freshly opened 200 MB C++ file.
std::unique_ptr<QsciScintilla> LargeEditor(bool P_BOURS, const std::string& P_TEXT) {
    std::unique_ptr<QsciScintilla> ed;
    if (P_BOURS) {
        auto v = std::make_unique<VareEditor>();
        InstallHighlighter(*v, "CPP");
        ApplyEditorOptions(*v, Defaults());
        v->SetText(P_TEXT);
        ed = std::move(v);
    } else {
        // QScintilla's defaults: the lexer set on the empty editor, then the text.
        ed = std::make_unique<QsciScintilla>();
        ed->setLexer(new QsciLexerCPP(ed.get()));
        ed->SendScintilla(B::SCI_APPENDTEXT, static_cast<unsigned long>(P_TEXT.size()),
                          P_TEXT.data());
    }
    ed->resize(800, 600);
    ed->show();
    QCoreApplication::processEvents();
    return ed;
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

const std::string& LargeCpp() {
    static const std::string text = Repeat(Sample("CPP/stl_pair.h"), 200u << 20);
    return text;
}

// Ctrl+End on a freshly opened 200 MB file until the end is painted; then how long the
// longest pause of the window is while the rest is styled in the background.
void BM_Large_CtrlEndPaint(benchmark::State& state) {
    const bool ours = state.range(0) != 0;
    double longestPauseMs = 0;
    int longestTurn = -1;
    // The same in this thread's CPU time: the wall time includes other programs' turns.
    double longestPauseCpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ed = LargeEditor(ours, LargeCpp());
        state.ResumeTiming();
        ed->SendScintilla(B::SCI_DOCUMENTEND);
        ed->viewport()->repaint();
        state.PauseTiming();
        // The background styling, one event-loop turn at a time.
        QElapsedTimer t;
        QElapsedTimer total;
        total.start();
        const long len = ed->SendScintilla(B::SCI_GETLENGTH);
        int idleTurns = 0;
        int turn = 0;
        // Stops when the styling reaches the end, or when it stops moving on.
        while (ours && ed->SendScintilla(B::SCI_GETENDSTYLED) < len && idleTurns < 200) {
            const long before = ed->SendScintilla(B::SCI_GETENDSTYLED);
            t.start();
            const double cpu0 = ThreadCpuMs();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const double ms = t.nsecsElapsed() / 1e6;
            longestPauseCpuMs = std::max(longestPauseCpuMs, ThreadCpuMs() - cpu0);
            if (ms > longestPauseMs) {
                longestPauseMs = ms;
                longestTurn = turn;
            }
            ++turn;
            idleTurns = ed->SendScintilla(B::SCI_GETENDSTYLED) == before ? idleTurns + 1 : 0;
        }
        state.counters["background_styled_fraction"] =
            double(ed->SendScintilla(B::SCI_GETENDSTYLED)) / double(len);
        state.counters["background_styling_s"] = total.nsecsElapsed() / 1e9;
        ed.reset();
        state.ResumeTiming();
    }
    state.counters["longest_pause_ms"] = longestPauseMs;
    state.counters["longest_pause_turn"] = longestTurn;
    state.counters["longest_pause_cpu_ms"] = longestPauseCpuMs;
    state.SetLabel(ours ? "ours" : "QScintilla defaults");
}
BENCHMARK(BM_Large_CtrlEndPaint)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Attaching the C++ lexer to an editor that already holds the 200 MB file.
void BM_Large_AttachLexerToLoadedDocument(benchmark::State& state) {
    const bool ours = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ed = std::make_unique<VareEditor>();
        ed->SetText(LargeCpp());
        state.ResumeTiming();
        if (ours) {
            InstallHighlighter(*ed, "CPP");
        } else {
            ed->setLexer(new QsciLexerCPP(ed.get()));
        }
        state.PauseTiming();
        ed.reset();
        state.ResumeTiming();
    }
    state.SetLabel(ours ? "InstallHighlighter" : "QsciScintilla::setLexer");
}
BENCHMARK(BM_Large_AttachLexerToLoadedDocument)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
