// Small lands written inline, for tests that need a timeline and nothing of the game.
#pragma once

#include <string>

#include "content/loader.hpp"
#include "render/svg_art.hpp"

namespace wrenholt::test {

inline content::Land inlineLand(const std::string& json) {
    content::Land land;
    content::readDocument(land, "inline.json", json);
    content::finishLand(land, "inline.json");
    return land;
}

// The land of the game itself, loaded once.
inline const content::Land& gameLand() {
    static const content::Land land = render::loadCheckedLand(WRENHOLT_LAND_DIR);
    return land;
}

}  // namespace wrenholt::test
