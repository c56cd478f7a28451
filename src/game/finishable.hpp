// Proves from the land and the rule tables alone that a player can always finish:
// - no trap: from every (view, back target) a player can reach from the first scene, walking by
//   hotspots and the one-step back memory (a second back press without a forward move stays put),
//   the exit's scene can still be reached, by hotspots that no progress hides or has yet to show;
// - back: in no (view, back target) a player can reach does the back button lead to the view it
//   stands in, as it does in a close-up after back from a detail view hung off it;
// - map: the pause menu's map leads only to main scenes; its jumps, to any place of it reached,
//   are ways the first two proofs walk too;
// - order: every piece, item and clue flag that a lock, board, holder or socket needs can be had,
//   in some order of play, before it is needed, so every one of them opens and the exit is reached.
// Each failure is one line that names the state found.
#pragma once

#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/rules.hpp"

namespace wrenholt::game {

std::vector<std::string> checkNoTrap(const content::Land& land, const Rules& rules);
std::vector<std::string> checkBackLeadsAway(const content::Land& land, const Rules& rules);
std::vector<std::string> checkMapPlaces(const content::Land& land, const Rules& rules);
std::vector<std::string> checkOrder(const content::Land& land, const Rules& rules);

// Whether a tile board's pieces can be moved from its initial layout to its solved one.
bool boardSolvable(const TileBoardRule& board);

}  // namespace wrenholt::game
