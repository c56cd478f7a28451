// What the player owns must add up after any play: every piece picked up is held in its set's
// slot or placed in its holder, every item taken is in exactly one slot or one socket, every slot
// shows what the record says it holds, and nothing taken still lies in the scene shown. Checked
// at rest, once every flight, drag and delay has run out, by the tests of single gestures and by
// the monkey's random play.
#pragma once

#include <string>
#include <vector>

#include "game/game.hpp"

namespace wrenholt::game {

// One line per rule broken; empty when everything adds up.
std::vector<std::string> ownershipFaults(Game& game);

}  // namespace wrenholt::game
