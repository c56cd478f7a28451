// Reading JSON that comes from outside the game (a saved game, an imported file) with a bound on
// how deeply it nests, so that a text edited into a million open brackets is refused before any
// parser walks it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace wrenholt::game {

// Far deeper than anything the game writes: a saved game is one object of flat values.
inline constexpr int kDeepestJson = 32;

struct JsonText {
    nlohmann::json value;
    std::string error;  // why the text was refused; empty when `value` holds it
};

JsonText parseJsonText(std::string_view text, int deepest = kDeepestJson);

}  // namespace wrenholt::game
