// Proves what the rules take for granted about the land: hotspots lead to labels, the names the
// code looks up stand where it looks, every piece and item lies in one place, and every scene and
// close-up can be reached from the first scene.
#pragma once

#include <string>
#include <vector>

#include "content/model.hpp"

namespace wrenholt::game {

// One line per problem; empty when the land is sound.
std::vector<std::string> checkLand(const content::Land& land);

// Root frames reachable from "s1" by hotspot taps, counting hotspots inside placed clips.
std::vector<int> reachableFrames(const content::Land& land);

}  // namespace wrenholt::game
