// What a saved game may hold: every key the game writes, the kind of its value and its range.
// Opening a save file, importing one and the browser's saved game are all checked by these, so
// no number read back can index past a list or overflow the clock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/value.hpp"

namespace wrenholt::shell {

// The clock stops here: far beyond any game, and a tick can never overflow it.
inline constexpr std::int32_t kMaxPlaySeconds = 365 * 24 * 3600;

struct SaveProblem {
    std::string key;
    std::string text;  // a short sentence naming the key and what is wrong with it
};

// The first key whose value breaks its rule (or that the game never writes), or nullopt.
std::optional<SaveProblem> findSaveProblem(const std::map<std::string, platform::Value>& values);
// The same as a store's check wants it: the problem's text, or empty when the values are sound.
std::string savedGameProblem(const std::map<std::string, platform::Value>& values);

}  // namespace wrenholt::shell
