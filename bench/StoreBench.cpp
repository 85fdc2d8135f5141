// StoreBench.cpp -- the settings store's costs: one durable frame commit, one large string read, a commit
// that finds the file locked.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "platform/store/SettingsStore.h"

namespace {

// A fresh directory on disk (not a memory file system, where fsync costs nothing).
class BenchDir {
public:
    BenchDir() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/var/tmp", ec)
                                               ? std::filesystem::path("/var/tmp")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "blockwild-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// A frame that changes five integer counters, committed durably (WAL, synchronous=FULL).
void BM_StoreFrameCommit(benchmark::State& state) {
    BenchDir dir;
    auto store = SettingsStore::Open(dir.path);
    if (!store->isPersistent()) state.SkipWithError("no settings file");
    const std::string keys[5] = {"Coins", "Balls", "Egs", "Stats", "Energy"};
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int k = 0; k < 5; ++k) store->SetInt(keys[k], frame + k);
        if (!store->Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_StoreFrameCommit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// GetString of a committed 100 KB value.
void BM_StoreGetStringLarge(benchmark::State& state) {
    BenchDir dir;
    auto store = SettingsStore::Open(dir.path);
    store->SetString("Blocks", std::string(100 * 1024, 'b'));
    if (!store->Commit()) state.SkipWithError("commit failed");
    for (auto _ : state) {
        std::string value = store->GetString("Blocks");
        benchmark::DoNotOptimize(value.data());
    }
    state.SetBytesProcessed(state.iterations() * 100 * 1024);
}
BENCHMARK(BM_StoreGetStringLarge)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The commit at the end of an autosave's frame: the edit record of 10 000 edits (about 1 MB),
// written durably. The frame pays it once every 30 s of play at most.
void BM_StoreCommitEditRecord(benchmark::State& state) {
    BenchDir dir;
    auto store = SettingsStore::Open(dir.path);
    std::string text(1000 * 1000, 'b');
    for (auto _ : state) {
        text[0] = static_cast<char>('a' + state.iterations() % 26);
        store->SetString("Blocks", text);
        if (!store->Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_StoreCommitEditRecord)->Unit(benchmark::kMillisecond);

// A frame's commit while another connection holds the write lock: the frame's cost of a lock
// held elsewhere (the changes stay pending). Goal: a few milliseconds at most.
void BM_StoreCommitWhileLocked(benchmark::State& state) {
    BenchDir dir;
    auto store = SettingsStore::Open(dir.path);
    store->SetInt("Coins", 0);
    store->Commit();
    sqlite3* other = nullptr;
    if (sqlite3_open((dir.path / SettingsStore::kFileName).c_str(), &other) != SQLITE_OK ||
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot hold the lock");
    }
    int frame = 0;
    for (auto _ : state) {
        store->SetInt("Coins", ++frame);
        benchmark::DoNotOptimize(store->Commit());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(BM_StoreCommitWhileLocked)->Unit(benchmark::kMillisecond);

}  // namespace
