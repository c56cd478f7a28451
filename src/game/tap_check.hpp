// Proves that a finger finds what it is shown: in every view a player can reach, as a new game
// finds it and with every container opened, no two things a tap or a drop is meant for (hotspots,
// sockets, a holder's places, pieces and items) overlap, unless one is declared the other's
// enlarged hit area, and the topmost hit at the centre of each is itself.
#pragma once

#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/rules.hpp"

namespace wrenholt::game {

// One line per pair that overlaps and per target a finger cannot find, naming the view.
std::vector<std::string> checkTaps(const content::Land& land, const Rules& rules);

}  // namespace wrenholt::game
