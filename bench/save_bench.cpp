// The save that runs every second: changeFrame against a plain copy of as many values, the
// allocations of one second of play, and writing the save file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <type_traits>
#include <variant>
#include <vector>

#include "first_scene.hpp"
#include "store/sqlite_store.hpp"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// GCC 12 takes the free() below for a mismatch with the replaced operator new it pairs with.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace wrenholt;

using bench::InTheFirstScene;

// Counted outside the timed loop, which allocates a little of its own.
template <class Step>
double allocationsPer(int runs, Step step) {
    long before = gAllocations.load();
    for (int i = 0; i < runs; ++i)
        step();
    return static_cast<double>(gAllocations.load() - before) / runs;
}

// The keys changeFrame writes: the whole store but the clock and the slot counts.
size_t keysSaved(const platform::KeyValueStore& store) {
    size_t n = 0;
    for (const auto& [key, value] : store.all())
        n += key != "timecount" && key.rfind("Invcount", 0) != 0;
    return n;
}

void BM_ChangeFrame(benchmark::State& state) {
    InTheFirstScene g;
    size_t keys = keysSaved(g.store);
    // The floor: copying as many values from one array into another. Taken in turn with the
    // save, so that a busy machine slows both alike.
    std::vector<platform::Value> from(keys, platform::Value(1)), to(keys);
    g.game.root().changeFrame();  // hands the back memory over, once
    using Clock = std::chrono::steady_clock;
    Clock::duration copying{}, saving{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        auto t1 = Clock::now();
        g.game.root().changeFrame();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        copying += t1 - t0;
        saving += t2 - t1;
    }
    auto perRun = [&](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["plain_copy_ns"] = perRun(copying);
    state.counters["save_ns"] = perRun(saving);
    state.counters["times_plain_copy"] = perRun(saving) / perRun(copying);
    state.counters["allocs_per_save"] = allocationsPer(100, [&] { g.game.root().changeFrame(); });
}
BENCHMARK(BM_ChangeFrame)->Unit(benchmark::kMicrosecond);

// One second of play standing in a scene: 24 frames and one tick of the clock with its save.
void BM_OneSecondOfPlay(benchmark::State& state) {
    InTheFirstScene g;
    long allocations = gAllocations.load();
    for (auto _ : state)
        g.game.stage().advance(1000);
    state.counters["allocs_per_tick"] = static_cast<double>(gAllocations.load() - allocations) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneSecondOfPlay)->Unit(benchmark::kMicrosecond);

// An hour of headless play standing in a scene, a second at a time as the driver's waits go,
// the store reaching its file (if it has one) after every second; against an hour of real time.
template <class Store>
void hourInAScene(benchmark::State& state, Store& store, platform::Stage& stage) {
    constexpr int kSeconds = 3600;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (int i = 0; i < kSeconds; ++i) {
            stage.advance(1000);
            store.flush();
        }
    double hourS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   static_cast<double>(state.iterations());
    state.counters["times_real_time"] = kSeconds / hourS;
}

void BM_HourInASceneInMemory(benchmark::State& state) {
    InTheFirstScene g;
    hourInAScene(state, g.store, g.game.stage());
}
BENCHMARK(BM_HourInASceneInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HourInASceneWithStore(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "wrenholt-hour-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        store::SqliteStore file((dir / "save.db").string(), nullptr);
        bench::InTheFirstScene g(&file);
        hourInAScene(state, file, g.game.stage());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HourInASceneWithStore)->Unit(benchmark::kMillisecond)->Iterations(3);

// A save file holding a whole game, and the same game with every value changed.
struct SaveFile {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "wrenholt-save-bench";
    std::unique_ptr<store::SqliteStore> store;
    std::map<std::string, platform::Value> game, changed;
    SaveFile() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<store::SqliteStore>((dir / "save.db").string(), nullptr);
        InTheFirstScene g;
        game = g.store.all();
        for (const auto& [key, value] : game)
            changed[key] = std::visit(
                [](const auto& v) -> platform::Value {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, bool>) return !v;
                    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>)
                        return v + 1;
                    if constexpr (std::is_same_v<T, std::string>) return v + "x";
                    return platform::Value();
                },
                value);
        store->replaceAll(game);
        store->flush();
    }
    ~SaveFile() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_FlushOneChangedKey(benchmark::State& state) {
    SaveFile f;
    std::int32_t t = 0;
    for (auto _ : state) {
        f.store->set("timecount", ++t);
        f.store->flush();
    }
}
BENCHMARK(BM_FlushOneChangedKey)->Unit(benchmark::kMicrosecond);

void BM_FlushWholeStore(benchmark::State& state) {
    SaveFile f;
    bool other = false;
    for (auto _ : state) {
        other = !other;
        f.store->replaceAll(other ? f.changed : f.game);
        f.store->flush();
    }
    state.counters["keys"] = static_cast<double>(f.game.size());
}
BENCHMARK(BM_FlushWholeStore)->Unit(benchmark::kMicrosecond);

// Opening a save file holding a whole game, and the integrity check that is part of it.
void BM_OpenSaveFile(benchmark::State& state) {
    SaveFile f;
    f.store.reset();
    std::string path = (f.dir / "save.db").string();
    for (auto _ : state) {
        store::SqliteStore s(path, nullptr);
        benchmark::DoNotOptimize(s.get("timecount"));
    }
}
BENCHMARK(BM_OpenSaveFile)->Unit(benchmark::kMicrosecond);

void BM_IntegrityCheck(benchmark::State& state) {
    SaveFile f;
    f.store.reset();
    sqlite3* db = nullptr;
    sqlite3_open((f.dir / "save.db").c_str(), &db);
    for (auto _ : state)
        sqlite3_exec(db, "PRAGMA integrity_check(1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
BENCHMARK(BM_IntegrityCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
