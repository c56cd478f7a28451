// What must hold whenever the game has come to rest (no finger down, a few seconds without input):
// the bookkeeping of pieces and items against what the bar and the scenes show, and no input
// blocker left up.
#pragma once

#include <string>
#include <vector>

#include "game/game.hpp"

namespace wrenholt::monkey {

// One line per broken rule; empty when the game is sound.
std::vector<std::string> checkAtRest(game::Game& game);

// Whether the root shows a scene of play (not a start, about or ending page), and whether the
// pause overlay is up.
bool inPlay(game::Game& game);
bool paused(game::Game& game);

}  // namespace wrenholt::monkey
