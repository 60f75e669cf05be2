// Saving and loading the configuration file: the factory settings, and files with many
// languages to show that the cost grows linearly with the number of languages.
#include "settings/config_file.h"
#include "settings/editor_options.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// The factory settings plus P_ILANGUAGES extra configurable languages, each a copy of TEXT's
// settings with a ten-word keyword list and one extension.
void Fill(TQXEditorOptions& E, int P_ILANGUAGES) {
    E.LoadDefaults();
    E.LangXDL.FoundItem_saName("TEXT");
    const TQXLangOptions& text = *TQXEditorOptions::LangOptionsOf(E.LangXDL.lpItem);
    for (int i = 0; i < P_ILANGUAGES; ++i) {
        const std::string saName = "LANG" + std::to_string(i);
        E.LangXDL.AppendItem_saName_N_saValue(saName, "Language " + std::to_string(i));
        auto* L = new TQXLangOptions(saName, "");
        L->BCopyFrom(text);
        L->saName = saName;
        for (int w = 0; w < 10; ++w) {
            L->KeyWords.AppendItem_saName("word" + std::to_string(w));
        }
        E.LangXDL.Item_lpPTR(L);
        E.ExtXDL.AppendItem_saName_N_saValue(saName, "e" + std::to_string(i));
    }
}

std::string saBenchFile() {
    return (std::filesystem::temp_directory_path() /
            ("vesko_settings_bench_" + std::to_string(getpid()) + ".cfg"))
        .string();
}

void BM_SaveConfig(benchmark::State& state) {
    TQXEditorOptions E;
    Fill(E, static_cast<int>(state.range(0)));
    const std::string saPath = saBenchFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(E.bSaveEditorOptionsToFile(nullptr, saPath));
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(saPath));
    state.counters["languages"] = E.LangXDL.iItems;
    state.SetComplexityN(E.LangXDL.iItems);
    std::filesystem::remove(saPath);
}

void BM_LoadConfig(benchmark::State& state) {
    TQXEditorOptions E;
    Fill(E, static_cast<int>(state.range(0)));
    const std::string saPath = saBenchFile();
    E.bSaveEditorOptionsToFile(nullptr, saPath);
    TQXEditorOptions loaded;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loaded.bLoadEditorOptionsFromFile(nullptr, saPath));
    }
    state.counters["languages"] = loaded.LangXDL.iItems;
    state.SetComplexityN(loaded.LangXDL.iItems);
    std::filesystem::remove(saPath);
}

void BM_LoadDefaults(benchmark::State& state) {
    for (auto _ : state) {
        TQXEditorOptions E;
        E.LoadDefaults();
        benchmark::DoNotOptimize(E.LangXDL.iItems);
    }
}
} // namespace

// 0 extra languages is the factory configuration (17 languages).
BENCHMARK(BM_SaveConfig)->Arg(0)->Arg(250)->Arg(1000)->Arg(4000)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadConfig)->Arg(0)->Arg(250)->Arg(1000)->Arg(4000)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadDefaults);
