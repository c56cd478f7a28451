// The save that runs every second: changeFrame against a plain copy of as many values, the
// allocations of one second of play, and writing the save file.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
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
    // The floor: copying as many values from one array into another.
    std::vector<platform::Value> from(keys, platform::Value(1)), to(keys);
    auto start = std::chrono::steady_clock::now();
    constexpr int kCopies = 20000;
    for (int i = 0; i < kCopies; ++i) {
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    double copyNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        kCopies;

    g.game.root().changeFrame();  // hands the back memory over, once
    start = std::chrono::steady_clock::now();
    for (auto _ : state)
        g.game.root().changeFrame();
    double saveNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["plain_copy_ns"] = copyNs;
    state.counters["times_plain_copy"] = saveNs / copyNs;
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

// A save file holding a whole game.
struct SaveFile {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "wrenholt-save-bench";
    std::unique_ptr<store::SqliteStore> store;
    std::map<std::string, platform::Value> game;
    SaveFile() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<store::SqliteStore>((dir / "save.db").string(), nullptr);
        InTheFirstScene g;
        game = g.store.all();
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
    for (auto _ : state) {
        f.store->replaceAll(f.game);
        f.store->flush();
    }
    state.counters["keys"] = static_cast<double>(f.game.size());
}
BENCHMARK(BM_FlushWholeStore)->Unit(benchmark::kMicrosecond);

}  // namespace
