// Proves that nothing a player presses lies under something else that takes the press: in every
// view a player can reach, as a new game finds it and with every container opened, no
// pointer-enabled element (a panel, a card, a prop with a hit area) lies over a hotspot, a socket,
// a holder's place, a piece or an item, unless its placement declares it enlarges that one's hit
// area.
#pragma once

#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/rules.hpp"

namespace wrenholt::game {

// One line per covered target, naming the view, what covers and what is covered.
std::vector<std::string> checkCovers(const content::Land& land, const Rules& rules);

}  // namespace wrenholt::game
