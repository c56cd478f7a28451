// Everything `wrenholt-cli --check-content` proves about a land: the names the code relies on
// stand where it looks, the clues show the rules' solutions, and the land can be finished.
#pragma once

#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/clue_check.hpp"
#include "game/rules.hpp"

namespace wrenholt::game {

// One line per problem; empty when the land is sound.
std::vector<std::string> checkContent(const content::Land& land, const Rules& rules,
                                      const ClueRecord& clues);

}  // namespace wrenholt::game
