// What a saved game may hold: every key the game writes, the kind of its value and its range.
// Opening a save file, importing one and the browser's saved game are all read by these, so
// no number read back can index past a list or overflow the clock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.hpp"
#include "shell/game_state.hpp"

namespace wrenholt::shell {

// The clock stops here: far beyond any game, and a tick can never overflow it.
inline constexpr std::int32_t kMaxPlaySeconds = 365 * 24 * 3600;

struct SaveProblem {
    std::string key;
    std::string text;  // a short sentence naming the key and what is wrong with it
};

// What a land's save holds besides the families of fixed size: every range and required key
// follows from it, so a land that grows reads every save of the lands before it.
struct SaveLayout {
    int landVersion = kLandVersion;
    std::vector<int> piecesInSet;    // element K: the pieces of set K in play; element 0 unused
    int lastItem = kLastItemInPlay;  // the highest single item in play
    std::vector<HolderList> holders;
    int views = kViews;  // the scene labels "s1" to "sN" the map remembers
};
// The layout of the game's own tables.
const SaveLayout& gameLayout();

// The key of the land's version. A save without it is of version 1, the land before the key.
inline constexpr const char* kLandVersionKey = "landVersion";

// Reads a saved game in place as the record's fields take values: in a whole number's key a
// fraction is cut towards zero and a text of decimal digits becomes its number, in a real's key
// such a text becomes its number. Keys the game does not know are kept and ignored. Returns the
// first value that cannot be read or is out of its range, or, for a game that can be continued,
// the first key the bookkeeping of the pieces and items needs that is missing; then the values
// are left half read and must not be used. A save of an older land gains the new-game values
// of what came after it.
std::optional<SaveProblem> readSavedGame(std::map<std::string, platform::Value>& values,
                                         const SaveLayout& layout = gameLayout());
// Whether the game writes and reads the key.
bool isSaveKey(const std::string& key);
// The same on a copy, for a caller that only asks.
std::optional<SaveProblem> findSaveProblem(std::map<std::string, platform::Value> values);
// The same as a store's check wants it: the problem's text, or empty when the values are sound.
std::string savedGameProblem(std::map<std::string, platform::Value>& values);

}  // namespace wrenholt::shell
