// Proves what a player reads, on the views as the game paints them: in every view a player can
// reach, as a new game finds it and with everything opened, every text
// - lies inside the stage, out of the bar, and out of the title strip unless it is the title;
// - lies inside the panel or board it is drawn on;
// - is clear of every other text and of every thing a tap or a drop is meant for, but the one it
//   is drawn on;
// - stands out from what is painted behind it by a contrast of at least 4.5:1.
// The bar's own texts, which the views hide with the bar, are read once, over the first scene,
// and belong inside the bar.
// The views are painted with Cairo, so the proof lives with the front ends, over the rules and
// the painter both.
#pragma once

#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/rules.hpp"

namespace wrenholt::cli {

inline constexpr double kLeastContrast = 4.5;

// One line per text and problem, naming the view, the words and what they run into.
std::vector<std::string> checkSight(const content::Land& land, const game::Rules& rules);

}  // namespace wrenholt::cli
