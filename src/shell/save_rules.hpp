// What a saved game may hold: every key the game writes, the kind of its value and its range.
// Opening a save file, importing one and the browser's saved game are all read by these, so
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

// Reads a saved game in place as the record's fields take values: in a whole number's key a
// fraction is cut towards zero and a text of decimal digits becomes its number, in a real's key
// such a text becomes its number. Keys the game does not know are kept and ignored. Returns the
// first value that cannot be read or is out of its range, or, for a game that can be continued,
// the first key the bookkeeping of the pieces and items needs that is missing; then the values
// are left half read and must not be used.
std::optional<SaveProblem> readSavedGame(std::map<std::string, platform::Value>& values);
// Whether the game writes and reads the key.
bool isSaveKey(const std::string& key);
// The same on a copy, for a caller that only asks.
std::optional<SaveProblem> findSaveProblem(std::map<std::string, platform::Value> values);
// The same as a store's check wants it: the problem's text, or empty when the values are sound.
std::string savedGameProblem(std::map<std::string, platform::Value>& values);

}  // namespace wrenholt::shell
