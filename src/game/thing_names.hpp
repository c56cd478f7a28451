// What every set and single item in play is called, in one place: the hints, the journal and
// (through `wrenholt-cli --rules-json`) the walkthrough page say these words, and the art draws
// each set's pieces as the thing named here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/game_state.hpp"

namespace wrenholt::game {

struct ThingName {
    int number;  // the set K, or the single item n ("tobjN")
    std::string_view one, many;
};

inline constexpr std::array<ThingName, shell::kSetsInPlay> kSetNames{{
    {1, "red feather", "red feathers"},
    {2, "orange acorn", "orange acorns"},
    {3, "yellow coin", "yellow coins"},
    {4, "green leaf", "green leaves"},
    {5, "sea-green shell", "sea-green shells"},
    {6, "blue bottle", "blue bottles"},
    {7, "indigo bell", "indigo bells"},
    {8, "purple pawn", "purple pawns"},
    {9, "pink ring", "pink rings"},
    {10, "brown spool", "brown spools"},
    {11, "grey thimble", "grey thimbles"},
    {12, "white candle", "white candles"},
    {13, "cyan fish", "cyan fish"},
}};

inline constexpr std::array<ThingName, shell::kLastItemInPlay - shell::kFirstItemInPlay + 1>
    kItemNames{{
        {14, "key", "keys"},
        {15, "lantern", "lanterns"},
        {16, "gear", "gears"},
        {17, "crystal", "crystals"},
    }};

consteval bool numberedInOrder() {
    for (size_t i = 0; i < kSetNames.size(); ++i)
        if (kSetNames[i].number != static_cast<int>(i) + 1) return false;
    for (size_t i = 0; i < kItemNames.size(); ++i)
        if (kItemNames[i].number != shell::kFirstItemInPlay + static_cast<int>(i)) return false;
    return true;
}
static_assert(numberedInOrder(), "one name for each set and item in play, in their order");

// The name of set K or item n; empty for a number not in play.
inline std::string_view setName(int set, bool many = false) {
    if (set < 1 || set > static_cast<int>(kSetNames.size())) return {};
    const auto& t = kSetNames[static_cast<size_t>(set - 1)];
    return many ? t.many : t.one;
}
inline std::string_view itemName(int item) {
    const int i = item - shell::kFirstItemInPlay;
    if (i < 0 || i >= static_cast<int>(kItemNames.size())) return {};
    return kItemNames[static_cast<size_t>(i)].one;
}

// "four", for the count of a set's pieces said in words.
inline std::string countWord(int n) {
    constexpr std::array<std::string_view, 11> kNumbers{
        "no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    if (n >= 0 && n < static_cast<int>(kNumbers.size()))
        return std::string(kNumbers[static_cast<size_t>(n)]);
    return std::to_string(n);
}

}  // namespace wrenholt::game
