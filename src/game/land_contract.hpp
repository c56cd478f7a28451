// The names the rules look up in each root frame: the contract between code and content.
#pragma once

#include <string>
#include <vector>

namespace wrenholt::game {

struct FrameNames {
    int first, last;  // root frames
    std::vector<std::string> paths;
};

// Dotted paths; the first name stands on the root, the rest anywhere inside its symbol.
const std::vector<FrameNames>& landContract();

// Root frames whose scenes and close-ups the player must be able to reach.
const std::vector<int>& requiredFrames();

// Every set piece ("Gobj21" ...) and single item ("tobj14" ...) in play.
std::vector<std::string> piecesAndItems();

}  // namespace wrenholt::game
