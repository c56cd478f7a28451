// A seeded monkey: random taps on what is shown, drags from the bar, presses, moves and releases,
// keys, waits, idle and deactivate, restarts and kills, in batches. After each batch the finger
// is lifted, the game is left alone for a few seconds, and checkAtRest and the clock are checked.
// Every event is a driver line, so a failing seed gives a script that replays it.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "content/model.hpp"

namespace wrenholt::monkey {

struct Settings {
    std::uint64_t seed = 1;
    long events = 2000;
    int batch = 25;
    std::string storePath;  // the save file the run plays on (made fresh)
};

struct Outcome {
    long events = 0;  // played, batches' settling waits included
    long batches = 0;
    long restarts = 0;                  // restarts and kills
    int scenes = 0;                     // root labels seen
    int pieces = 0;                     // the most set pieces picked in one game
    std::vector<std::string> problems;  // empty: every check held
    std::string script;                 // every line played, in order
    std::string finalState;             // the record at the end, as the driver's `state` prints it
};

Outcome run(const content::Land& land, const Settings& settings);

}  // namespace wrenholt::monkey
