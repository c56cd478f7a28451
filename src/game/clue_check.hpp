// Holds what the land's clues show (the generator's record beside the land, checks/clues.json)
// against the rule tables, so a solution changed in the code without redrawing its clue is caught.
#pragma once

#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/rules.hpp"

namespace wrenholt::game {

inline constexpr const char* kClueRecord = "checks/clues.json";

// One line per problem, naming the clue; empty when every lock and board has a true clue.
std::vector<std::string> checkClues(const content::Land& land, const Rules& rules);

}  // namespace wrenholt::game
