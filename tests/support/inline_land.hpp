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

// The game's land with the Gate Court's plaque (s30) hung off the first lock's close-up (s31), as
// it once was: back, after back from the plaque, leads from the close-up to itself.
inline const content::Land& landWithAPlaqueOffACloseUp() {
    static const content::Land land = [] {
        content::Land l = gameLand();
        auto& root = l.symbols.at("Root");
        const int scene = *root.frameOf("s1"), closeUp = *root.frameOf("s31");
        for (auto& p : root.children)
            if (p.name == "s30" && p.span.first == scene) p.span = {closeUp, closeUp};
        return l;
    }();
    return land;
}

}  // namespace wrenholt::test
