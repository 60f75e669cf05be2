// Find Next and Replace All on a 200 MB, 4-million-line document with a million occurrences of a
// three-letter word, beside a plain memmem scan of the same bytes, sed and vim in the same run.
// The editor is loaded as the program loads a file; the timings cover the search and the edits.

#include "app/editing/replace_all_run.h"
#include "features/search/text_search.h"
#include "platform/editor/vare_editor.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr int64_t gLines = 4'000'000;
constexpr int64_t gBytes = 200'000'000;
constexpr int64_t gOccurrences = 1'000'000;
// Filler is made of letters without 'c', so the words below occur only where they are put.
constexpr const char* gsaWord = "cat";         // every fourth line holds it once
constexpr const char* gsaReplacement = "bird"; // Replace All's replacement
constexpr const char* gsaLast = "cow";         // once, at the very end

// Written to /tmp once per run and removed at exit.
struct BigFile {
    std::string saPath = "/tmp/search_bench_200mb.txt";
    BigFile() {
        std::mt19937 rng(7);
        static const char letters[] = "abdefghijklmnopqrstuvwxyz   ";
        std::ofstream out(saPath, std::ios::binary);
        std::string line;
        int64_t i8Written = 0;
        for (int64_t i = 0; i < gLines; ++i) {
            const int64_t i8Left = gBytes - i8Written - (gLines - i - 1) * 50;
            const bool bLast = i + 1 == gLines;
            const int iLen = bLast ? static_cast<int>(std::max<int64_t>(i8Left - 5, 0))
                                   : static_cast<int>(4 + rng() % 92);
            line.assign(static_cast<size_t>(iLen), ' ');
            for (char& c : line)
                c = letters[rng() % (sizeof(letters) - 1)];
            if (i % (gLines / gOccurrences) == 0)
                line.replace(line.size() / 2 - 2, 5, std::string(" ") + gsaWord + " ");
            if (bLast)
                line += std::string(" ") + gsaLast;
            line += '\n';
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            i8Written += static_cast<int64_t>(line.size());
        }
    }
    ~BigFile() { std::remove(saPath.c_str()); }
};

const BigFile& TheFile() {
    static BigFile file;
    return file;
}

// The document loaded once, as the program loads it.
VareEditor& Loaded() {
    static VareEditor* se = [] {
        auto* e = new VareEditor();
        e->LoadFile(TheFile().saPath);
        QCoreApplication::processEvents();
        return e;
    }();
    return *se;
}

TTextPieces Pieces(const VareEditor& P_E) {
    const auto [head, tail] = P_E.TextPieces();
    return {head, tail};
}

double Seconds(std::chrono::steady_clock::time_point P_T0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - P_T0).count();
}

// Find Next from the start of the text to the one occurrence at its very end.
void FindNextBench(benchmark::State& state, bool P_BMATCHCASE) {
    VareEditor& se = Loaded();
    const TTextPieces text = Pieces(se);
    int64_t k = 0;
    for (auto _ : state) {
        k = i8FindOccurrence(text, gsaLast, {true, P_BMATCHCASE, false}, {1, 1},
                             WholeText(text.Length()));
        benchmark::DoNotOptimize(k);
    }
    if (k != text.Length() - 3)
        state.SkipWithError("the occurrence at the end was not found");
    state.counters["MB"] = double(text.Length()) / 1e6;
}
void BM_FindNext_Vare_AnyCase(benchmark::State& state) {
    FindNextBench(state, false);
}
void BM_FindNext_Vare_MatchCase(benchmark::State& state) {
    FindNextBench(state, true);
}

// Baseline: glibc's memmem over the same bytes where they lie.
void BM_FindNext_memmem(benchmark::State& state) {
    const TTextPieces text = Pieces(Loaded());
    for (auto _ : state) {
        const void* p = memmem(text.head.data(), text.head.size(), gsaLast, 3);
        if (!p)
            p = memmem(text.tail.data(), text.tail.size(), gsaLast, 3);
        benchmark::DoNotOptimize(p);
    }
}

// Replace All of the million occurrences, one undo step; undone after each run (not timed).
void BM_ReplaceAll_Vare(benchmark::State& state) {
    VareEditor& se = Loaded();
    const int64_t i8Len = se.GetTextLen();
    int64_t i8Count = 0;
    for (auto _ : state) {
        se.SelStart(1);
        const auto r = RunReplaceAll(
            nullptr, se, {gsaWord, gsaReplacement, {true, false, false}, {1, 1}, WholeText(i8Len)});
        i8Count = r ? r->i8Count : -1;
        state.PauseTiming();
        if (se.GetTextLen() != i8Len + gOccurrences)
            state.SkipWithError("wrong length after Replace All");
        se.undo();
        if (se.GetTextLen() != i8Len)
            state.SkipWithError("one undo did not restore the text");
        state.ResumeTiming();
    }
    state.counters["replaced"] = double(i8Count);
}

// Whole programs on the same file, their own wall time reported.
void ProgramBench(benchmark::State& state, const std::string& P_SACOMMAND) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (std::system(P_SACOMMAND.c_str()) != 0)
            state.SkipWithError(("failed: " + P_SACOMMAND).c_str());
        state.SetIterationTime(Seconds(t0));
    }
}
void BM_ReplaceAll_sed(benchmark::State& state) {
    ProgramBench(state, "sed 's/" + std::string(gsaWord) + "/" + gsaReplacement + "/g' " +
                            TheFile().saPath + " >/dev/null");
}
bool bHaveVim() {
    return std::system("command -v vim >/dev/null 2>&1") == 0;
}
std::string saVim(const std::string& P_SACOMMANDS) {
    return "vim -u NONE -i NONE -n -es " + P_SACOMMANDS + " -c 'q!' " + TheFile().saPath +
           " </dev/null >/dev/null 2>&1";
}
void BM_Load_vim(benchmark::State& state) {
    if (!bHaveVim())
        return state.SkipWithError("vim is not installed");
    ProgramBench(state, saVim(""));
}
void BM_FindNext_vim(benchmark::State& state) {
    if (!bHaveVim())
        return state.SkipWithError("vim is not installed");
    ProgramBench(state, saVim("-c '/" + std::string(gsaLast) + "'"));
}
void BM_ReplaceAll_vim(benchmark::State& state) {
    if (!bHaveVim())
        return state.SkipWithError("vim is not installed");
    ProgramBench(state, saVim("-c '%s/" + std::string(gsaWord) + "/" + gsaReplacement + "/g'"));
}

} // namespace

BENCHMARK(BM_FindNext_memmem)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FindNext_Vare_AnyCase)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FindNext_Vare_MatchCase)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReplaceAll_sed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ReplaceAll_Vare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Load_vim)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_FindNext_vim)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ReplaceAll_vim)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
