// Loading and saving a 200 MB file against the system's own tools on the same file in the same
// run: `cat FILE >/dev/null` for loading, `cp` followed by `sync FILE` for saving (saving
// includes its flush to disk too). The "ratio" counter is our time over the tool's time.
// One untimed round of each comes first: in virtual machines the first touch of fresh memory
// and page cache can cost more than the work itself, and that cost belongs to neither side.
#include "foundation/fileio.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr size_t kSize = 200u * 1024 * 1024;

// The content and its file under /tmp, made once and removed at exit.
class BigFile {
public:
    BigFile() : PVT_saPath("/tmp/vesko_bench_" + std::to_string(getpid())) {
        PVT_saData.resize(kSize);
        uint64_t u8 = 88172645463325252ULL;
        for (size_t i = 0; i < kSize; ++i) {
            u8 ^= u8 << 13;
            u8 ^= u8 >> 7;
            u8 ^= u8 << 17;
            // Printable text with line breaks, like a (very) large source file.
            PVT_saData[i] = (i % 97 == 96) ? '\n' : static_cast<char>(' ' + u8 % 95);
        }
        uint16_t u2;
        if (!bSaveFile(Path("src"), PVT_saData, 0, 0, u2, false)) {
            throw std::runtime_error("cannot write the benchmark file");
        }
    }
    ~BigFile() {
        for (const char* sz : {"src", "save", "cp"}) {
            unlink(Path(sz).c_str());
        }
    }
    std::string Path(const char* P_SZ) const { return PVT_saPath + "." + P_SZ; }
    const std::string& Data() const { return PVT_saData; }

private:
    std::string PVT_saPath;
    std::string PVT_saData;
};

const BigFile& File() {
    static const BigFile file;
    return file;
}

double dSeconds(std::chrono::steady_clock::time_point P_T0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - P_T0).count();
}

// Runs a program with its output sent to /dev/null and returns the wall time it took.
double dRun(std::vector<std::string> P_ARGS) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> aArgv;
    for (std::string& sa : P_ARGS) {
        aArgv.push_back(sa.data());
    }
    aArgv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, aArgv[0], &actions, nullptr, aArgv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + P_ARGS[0]);
    }
    int iStatus = 0;
    waitpid(pid, &iStatus, 0);
    const double d = dSeconds(t0);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(iStatus) || WEXITSTATUS(iStatus) != 0) {
        throw std::runtime_error(P_ARGS[0] + " failed");
    }
    return d;
}

void Report(benchmark::State& P_STATE, double P_DOURS, double P_DTOOL, const char* P_SZTOOL) {
    P_STATE.counters[P_SZTOOL] = benchmark::Counter(P_DTOOL * 1000.0 / P_STATE.iterations());
    P_STATE.counters["ours_ms"] = benchmark::Counter(P_DOURS * 1000.0 / P_STATE.iterations());
    P_STATE.counters["ratio"] = benchmark::Counter(P_DOURS / P_DTOOL);
    P_STATE.SetBytesProcessed(static_cast<int64_t>(P_STATE.iterations() * kSize));
}

void BM_LoadVersusCat(benchmark::State& P_STATE) {
    const std::string saPath = File().Path("src");
    double dOurs = 0;
    double dTool = 0;
    {
        std::string saData;
        uint16_t u2;
        bLoadTextFile(saPath, saData, u2);
        dRun({"cat", saPath});
    }
    for (auto _ : P_STATE) {
        double dThis;
        {
            std::string saData;
            uint16_t u2;
            const auto t0 = std::chrono::steady_clock::now();
            if (!bLoadTextFile(saPath, saData, u2) || saData.size() != kSize) {
                P_STATE.SkipWithError("load failed");
                return;
            }
            dThis = dSeconds(t0);
            benchmark::DoNotOptimize(saData.data());
        }
        dOurs += dThis;
        dTool += dRun({"cat", saPath});
        P_STATE.SetIterationTime(dThis);
    }
    Report(P_STATE, dOurs, dTool, "cat_ms");
}

void BM_SaveVersusCpSync(benchmark::State& P_STATE) {
    const std::string saSave = File().Path("save");
    const std::string saCp = File().Path("cp");
    double dOurs = 0;
    double dTool = 0;
    {
        uint16_t u2;
        bSaveFile(saSave, File().Data(), 0, 0, u2, false);
        dRun({"cp", File().Path("src"), saCp});
        dRun({"sync", saCp});
    }
    for (auto _ : P_STATE) {
        uint16_t u2;
        const auto t0 = std::chrono::steady_clock::now();
        if (!bSaveFile(saSave, File().Data(), 0, 0, u2, false)) {
            P_STATE.SkipWithError("save failed");
            return;
        }
        const double dThis = dSeconds(t0);
        dOurs += dThis;
        dTool += dRun({"cp", File().Path("src"), saCp}) + dRun({"sync", saCp});
        P_STATE.SetIterationTime(dThis);
    }
    Report(P_STATE, dOurs, dTool, "cp_sync_ms");
}

} // namespace

BENCHMARK(BM_LoadVersusCat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SaveVersusCpSync)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
