// The SDK store under load: Compute throughput on one shared key and on distinct keys (1 and 4 threads),
// and writing a store of 10,000 keys to its file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ProcessReset.h"
#include "platform/Settings.h"
#include "sdk/core/VData.h"

namespace {
// A function-local static is initialised once even when several benchmark threads arrive together,
// so the reset runs once here and all threads get the same store.
std::shared_ptr<VData> Store() {
    static std::shared_ptr<VData> store = [] {
        ProcessReset::Run();  // settings in memory: no file behind the compute benchmarks
        return VData::Instance();
    }();
    return store;
}

// Every thread updates the same key, so with 4 threads this measures Compute under full
// contention.
void BM_ComputeOneKey(benchmark::State& state) {
    auto data = Store();
    for (auto _ : state) data->Compute<int32_t>("shared", [](bool, int32_t v) { return v + 1; });
    // The library sums this counter over the threads and divides by wall time, giving the total
    // throughput rather than that of one thread.
    state.counters["computes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputeOneKey)->Threads(1)->Threads(4)->UseRealTime();

void BM_ComputeDistinctKeys(benchmark::State& state) {
    auto data = Store();
    std::vector<std::string> keys;
    // The thread index in the key keeps threads apart: thread 2 uses t2_0 to t2_255. Building the
    // keys before the loop keeps string formatting out of the measurement.
    for (int i = 0; i < 256; ++i) keys.push_back("t" + std::to_string(state.thread_index()) + "_" + std::to_string(i));
    size_t i = 0;
    for (auto _ : state) {
        data->Compute<int32_t>(keys[i], [](bool, int32_t v) { return v + 1; });
        i = (i + 1) % keys.size();
    }
    state.counters["computes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputeDistinctKeys)->Threads(1)->Threads(4)->UseRealTime();

void BM_SaveData10k(benchmark::State& state) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
    // real path afterwards.
    std::string dir = (fs::temp_directory_path() / "zorbel-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    ProcessReset::Run();
    // Must come before the save, since the file is expected under this folder when its size is
    // read below.
    Settings::SetCurrent(Settings::Open(dir));
    VData data;
    for (int i = 0; i < 10000; ++i) data.Save<std::string>("Key_" + std::to_string(i), "value number " + std::to_string(i));
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        data.SaveData();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["save_ms"] = totalMs / static_cast<double>(state.iterations());
    state.counters["file_kb"] = static_cast<double>(fs::file_size(fs::path(dir) / "data" / "Sdk" / "Data.txt")) / 1024.0;
    // Settings let go of the folder before it is deleted.
    ProcessReset::Run();
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveData10k)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
