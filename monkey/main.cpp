// wrenholt-monkey: plays seeds of random events on the game's own land and checks its bookkeeping
// after every batch. Prints a line per seed; a failing seed prints what broke and the driver
// script that replays it, and the exit status is 1.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "content/loader.hpp"
#include "data/data_dir.hpp"
#include "monkey.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Random play on the game's land, with its bookkeeping checked after every batch"};
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    wrenholt::monkey::Settings settings;
    std::string content = wrenholt::data::defaultLand();
    std::string replayDir = ".";
    app.add_option("--seed", firstSeed, "the first seed");
    app.add_option("--seeds", seeds, "how many seeds, one after the other")
        ->check(CLI::PositiveNumber);
    app.add_option("--events", settings.events, "events per seed")->check(CLI::PositiveNumber);
    app.add_option("--batch", settings.batch, "events between checks")->check(CLI::PositiveNumber);
    app.add_option("--content", content, "another land")->check(CLI::ExistingDirectory);
    app.add_option("--replay-dir", replayDir, "where a failing seed's script is written")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    wrenholt::content::Land land;
    try {
        land = wrenholt::content::loadLand(content);
    } catch (const wrenholt::content::LoadError& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    namespace fs = std::filesystem;
    settings.storePath =
        (fs::temp_directory_path() / ("wrenholt-monkey-" + std::to_string(getpid()) + ".db"))
            .string();
    long events = 0;
    auto start = std::chrono::steady_clock::now();
    int failed = 0;
    for (int i = 0; i < seeds; ++i) {
        settings.seed = firstSeed + i;
        auto out = wrenholt::monkey::run(land, settings);
        events += out.events;
        std::cout << "seed " << settings.seed << ": " << out.events << " events, " << out.batches
                  << " checks, " << out.restarts << " restarts and kills, " << out.scenes
                  << " scenes seen, up to " << out.pieces
                  << " pieces picked: " << (out.problems.empty() ? "ok" : "FAILED") << std::endl;
        if (out.problems.empty()) continue;
        ++failed;
        for (const auto& p : out.problems)
            std::cout << "  " << p << '\n';
        fs::path replay =
            fs::path(replayDir) / ("monkey-seed-" + std::to_string(settings.seed) + ".txt");
        std::ofstream(replay) << out.script;
        std::cout << "  replay: rm -f replay.db*; wrenholt-cli --store replay.db "
                  << replay.string() << '\n';
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(settings.storePath + suffix);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld events in %.1f s: %.0f events a second; %d of %d seeds failed\n", events,
                seconds, events / seconds, failed, seeds);
    return failed ? 1 : 0;
}
