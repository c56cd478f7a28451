// Nothing a player presses lies under a drawn panel that takes the press: the game's land passes,
// and a sign laid over a socket, a hotspot or a piece is named with its view.
#include "game/cover_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "support/inline_land.hpp"

namespace wrenholt::game {
namespace {

// The game's land with a drawn panel (a plain clip with a filled shape, so a pointer target) at
// (x, y) in the view of that label, over everything placed there before it.
content::Land withASign(const std::string& label, double x, double y) {
    content::Land land = test::gameLand();
    content::Symbol sign;
    sign.name = sign.className = "Sign";
    content::Shape panel;
    panel.kind = content::Shape::Kind::Rect;
    panel.x = -120;
    panel.y = -60;
    panel.w = 240;
    panel.h = 120;
    sign.art.push_back({{1, 1}, {panel}, {}});
    land.symbols["Sign"] = sign;
    auto& root = land.symbols.at("Root");
    const int frame = *root.frameOf(label);
    content::Placement p;
    p.symbol = "Sign";
    p.name = "sign";
    p.x = x;
    p.y = y;
    p.span = {frame, frame};
    root.children.push_back(p);
    return land;
}

TEST(CoverCheck, TheGamesLandHasNothingOverWhatIsPressed) {
    EXPECT_EQ(checkCovers(test::gameLand(), gameRules()), std::vector<std::string>{});
}

TEST(CoverCheck, ASignOverASocketIsNamedWithItsView) {
    // s70: the close-up of hole2, worked at (640, 300)
    EXPECT_EQ(checkCovers(withASign("s70", 640, 300), gameRules()),
              (std::vector<std::string>{
                  "cover: in s70, sign lies over hole2 and takes the presses meant for it",
                  // the opened socket shows the way into the vault, under the sign as well
                  "cover: in s70 (everything opened), sign lies over s18 and takes the presses "
                  "meant for it"}));
}

TEST(CoverCheck, ASignOverAWayAndAPieceIsNamedForEach) {
    // s1: the way on to s2 at (640, 90), the piece Gobj21 at (200, 500)
    for (auto [x, y, under] : {std::tuple{640.0, 90.0, "s2"}, {200.0, 500.0, "Gobj21"}}) {
        auto lines = checkCovers(withASign("s1", x, y), gameRules());
        for (const char* state : {"", " (everything opened)"})
            EXPECT_NE(std::find(lines.begin(), lines.end(),
                                std::string("cover: in s1") + state + ", sign lies over " + under +
                                    " and takes the presses meant for it"),
                      lines.end())
                << under << state;
    }
}

}  // namespace
}  // namespace wrenholt::game
