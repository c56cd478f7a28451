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

// A lock wears one look in its scene and another in its close-up; what the two hold is held once,
// but a piece in a second lock, or twice in one look, is still placed twice.
TEST(LandCheck, ThePiecesOfALockInTwoLooksAreCountedOnce) {
    auto twice = [](const content::Land& land, const std::string& piece) {
        auto problems = checkLand(land);
        return std::find(problems.begin(), problems.end(),
                         piece + " is placed 2 times, not once") != problems.end();
    };
    const content::Land game = test::gameLand();
    ASSERT_FALSE(twice(game, "Gobj31"));
    auto heldBy = [](const content::Symbol& s, const std::string& piece) {
        return *std::find_if(s.children.begin(), s.children.end(),
                             [&](const content::Placement& p) { return p.name == piece; });
    };
    content::Land inAnother = game;
    inAnother.symbols.at("Lock_drw1")
        .children.push_back(heldBy(game.symbols.at("Lock_drw2"), "Gobj31"));
    EXPECT_TRUE(twice(inAnother, "Gobj31"));
    content::Land twiceInALook = game;
    auto& far = twiceInALook.symbols.at("Lock_drw2_far");
    far.children.push_back(heldBy(far, "Gobj31"));
    EXPECT_TRUE(twice(twiceInALook, "Gobj31"));
}

}  // namespace
}  // namespace wrenholt::game
