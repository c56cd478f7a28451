// The land checker on the game's land and on lands broken on purpose.
#include "game/land_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/inline_land.hpp"

namespace wrenholt::game {
namespace {

TEST(LandCheck, TheGamesLandIsSound) {
    EXPECT_EQ(checkLand(test::gameLand()), std::vector<std::string>{});
}

TEST(LandCheck, TheHiddenNooksAreReachedOnlyThroughTheirRevealClips) {
    content::Land land = test::gameLand();
    auto reached = reachableFrames(land);
    EXPECT_TRUE(std::binary_search(reached.begin(), reached.end(), 11));
    // Without the reveal inside the boathouse holder, scene s7 (frame 11) is cut off.
    auto& reveal = land.symbols.at("Reveal_op4");
    reveal.children.clear();
    reached = reachableFrames(land);
    EXPECT_FALSE(std::binary_search(reached.begin(), reached.end(), 11));
    auto problems = checkLand(land);
    EXPECT_NE(
        std::find(problems.begin(), problems.end(), "root frame 11 cannot be reached from s1"),
        problems.end());
}

TEST(LandCheck, ReportsStrayHotspotsMissingNamesAndTwicePlacedPieces) {
    content::Land land = test::gameLand();
    auto& root = land.symbols.at("Root");
    for (auto& p : root.children) {
        if (p.name == "bck_btn" && p.span.first == 40) p.name = "s99";
        if (p.name == "Gobj43") p.name = "Gobj21";
    }
    auto problems = checkLand(land);
    for (const char* expected :
         {"hotspot s99 in Root leads to no label", "bck_btn is not placed in root frame 40",
          "Gobj43 is placed 0 times, not once", "Gobj21 is placed 2 times, not once"})
        EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end())
            << expected;
}

}  // namespace
}  // namespace wrenholt::game
