// The proofs that a land can be finished: the game's land passes both; a land with a trap under
// the back rule, or with a needed thing behind what it opens, fails with the state found.
#include "game/finishable.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "shell/root_frames.hpp"
#include "support/inline_land.hpp"

namespace wrenholt::game {
namespace {

bool mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

TEST(Finishable, TheGamesLandHasNoTrapAndCanBeDoneInOrder) {
    EXPECT_EQ(checkNoTrap(test::gameLand(), gameRules()), std::vector<std::string>{});
    EXPECT_EQ(checkOrder(test::gameLand(), gameRules()), std::vector<std::string>{});
}

// A first scene with a way to the exit's scene and a close-up, whose detail view has only the back
// button; `closeUpWays` are the close-up's hotspots besides the back button.
content::Land detailBehindACloseUp(const std::string& closeUpWays) {
    return test::inlineLand(R"({"symbols": {
        "Root": {"frames": 4, "labels": [[1, "s1"], [2, "s25"], [3, "s30"], [4, "s31"]],
          "children": [
            {"symbol": "Way", "name": "s31", "frames": [1, 1]},
            {"symbol": "Way", "name": "s25", "frames": [1, 1]},
            {"symbol": "Way", "name": "s1", "frames": [2, 2]},
            {"symbol": "Way", "name": "khit6", "frames": [2, 2]},
            {"symbol": "Way", "name": "bck_btn", "frames": [3, 4]},
            {"symbol": "Way", "name": "s30", "frames": [4, 4]})" +
                            closeUpWays + R"(
          ]},
        "Way": {"kind": "button"}}})");
}

TEST(Finishable, ACloseUpWhoseDetailViewHasOnlyTheBackButtonTrapsThePlayer) {
    auto problems = checkNoTrap(detailBehindACloseUp(""), gameRules());
    // s1 > s31 > s30 > back: the back button now leads from s31 to s31, and s31 leads only to s30
    EXPECT_TRUE(mentions(problems, "trap at (\"s31\", \"s31\")")) << joined(problems);
    EXPECT_TRUE(mentions(problems, "(walk: s1 > s31 > s30 > back)")) << joined(problems);
    EXPECT_FALSE(mentions(problems, "(\"s31\", \"s1\")")) << "back from s31 to s1 is no trap";
}

TEST(Finishable, AWayFromTheCloseUpToItsSceneMendsTheTrap) {
    auto land = detailBehindACloseUp(R"(, {"symbol": "Way", "name": "s1", "frames": [4, 4]})");
    EXPECT_EQ(checkNoTrap(land, gameRules()), std::vector<std::string>{});
}

// The pause menu's map jumps from any view to a place been to, as a hotspot walks: the game's map
// names main scenes only, and one that named a close-up is caught, also by the back proof, which
// walks the jump out of the detail view into its own close-up.
TEST(Finishable, TheMapsJumpsAreWaysTheProofsWalkAndNeverLeadIntoACloseUp) {
    EXPECT_EQ(checkMapPlaces(test::gameLand(), gameRules()), std::vector<std::string>{});
    auto withMap = [](std::vector<std::string> places) {
        auto land = detailBehindACloseUp(R"(, {"symbol": "Way", "name": "s1", "frames": [4, 4]})");
        content::Symbol map;
        map.name = "Map";
        for (const auto& p : places) {
            content::Placement place;
            place.symbol = "Way";
            place.name = "map_" + p;
            map.children.push_back(place);
        }
        land.symbols["Map"] = map;
        return land;
    };
    const auto fine = withMap({"s1", "s25"});
    EXPECT_EQ(checkMapPlaces(fine, gameRules()), std::vector<std::string>{});
    EXPECT_EQ(checkNoTrap(fine, gameRules()), std::vector<std::string>{});
    const auto wrong = withMap({"s1", "s31", "s7"});
    EXPECT_EQ(checkMapPlaces(wrong, gameRules()),
              (std::vector<std::string>{"map: map_s31 leads into s31, a close-up or detail view",
                                        "map: map_s7 names no view"}));
    const auto back = checkBackLeadsAway(wrong, gameRules());
    EXPECT_TRUE(std::any_of(back.begin(), back.end(), [](const std::string& l) {
        return l.rfind("back: in s30, the back button leads to s30 itself", 0) == 0 &&
               l.find("map s31") != std::string::npos;
    })) << joined(back);
}

TEST(Finishable, BackInTheGamesLandAlwaysLeadsToAnotherView) {
    EXPECT_EQ(checkBackLeadsAway(test::gameLand(), gameRules()), std::vector<std::string>{});
}

TEST(Finishable, ADetailViewHungOffACloseUpLeavesBackLeadingToTheCloseUpItself) {
    // with a way from the close-up to its scene, no trap: the player is stuck only for back
    auto land = detailBehindACloseUp(R"(, {"symbol": "Way", "name": "s1", "frames": [4, 4]})");
    EXPECT_EQ(checkBackLeadsAway(land, gameRules()),
              std::vector<std::string>{"back: in s31, the back button leads to s31 itself, after "
                                       "back from s30 (walk: s1 > s31 > s30 > back)"});
    EXPECT_EQ(checkBackLeadsAway(test::landWithAPlaqueOffACloseUp(), gameRules()),
              std::vector<std::string>{"back: in s31, the back button leads to s31 itself, after "
                                       "back from s30 (walk: s1 > s31 > s30 > back)"});
}

TEST(Finishable, TheGamesLandWithThePlaqueOffTheFirstLocksCloseUpAndNoWayOutFails) {
    content::Land land = test::landWithAPlaqueOffACloseUp();
    auto& children = land.symbols.at("Root").children;
    const int closeUp = *land.symbols.at("Root").frameOf("s31");
    std::erase_if(children, [&](const content::Placement& p) {
        return p.name == "s1" && p.span.first == closeUp;
    });
    auto problems = checkNoTrap(land, gameRules());
    EXPECT_TRUE(mentions(problems,
                         "trap at (\"s31\", \"s31\"): in s31, with the back button "
                         "leading to s31, the exit's scene s25 can no longer be reached"))
        << joined(problems);
}

// Moves the placement of `name` from the root into `container`'s symbol, on frames first..last.
void moveInto(content::Land& land, const std::string& name, const std::string& container, int first,
              int last) {
    auto& root = land.symbols.at("Root").children;
    auto it = std::find_if(root.begin(), root.end(), [&](auto& p) { return p.name == name; });
    ASSERT_NE(it, root.end()) << name;
    content::Placement moved = *it;
    root.erase(it);
    moved.span = {first, last};
    land.symbols.at(container).children.push_back(moved);
}

struct OrderCase {
    const char* name;
    std::function<void(content::Land&)> changeLand;
    std::function<void(Rules&)> changeRules;
    std::vector<const char*> expected;
};

class AnOrderFault : public ::testing::TestWithParam<OrderCase> {};

TEST_P(AnOrderFault, FailsTheProofNamingWhatStaysShut) {
    content::Land land = test::gameLand();
    Rules rules = gameRules();
    if (GetParam().changeLand) GetParam().changeLand(land);
    if (GetParam().changeRules) GetParam().changeRules(rules);
    auto problems = checkOrder(land, rules);
    EXPECT_TRUE(mentions(problems, "order: the land cannot be finished; after all a player can do"))
        << joined(problems);
    for (const char* line : GetParam().expected)
        EXPECT_TRUE(mentions(problems, line)) << line << "\n" << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Finishable, AnOrderFault,
    ::testing::Values(
        // drw2 opens once hole4 holds tobj17; put tobj17 inside drw2
        OrderCase{"AnItemBehindTheLockItOpens",
                  [](content::Land& l) { moveInto(l, "tobj17", "Lock_drw2", 2, 2); },
                  nullptr,
                  {"order: tobj17 can never be taken: it lies in drw2",
                   "order: hole4 stays empty: it needs tobj17, which can never be taken",
                   "order: drw2 stays shut: it needs ckk4, which is never set",
                   "order: the exit khit6 is never reached"}},
        OrderCase{"APieceInsideTheHolderItCompletes",
                  [](content::Land& l) { moveInto(l, "Gobj33", "Holder_blue", 2, 2); },
                  nullptr,
                  {"order: blue stays incomplete: it needs 3 pieces of set 2, and only 2 can be "
                   "taken (not Gobj33)",
                   "order: Gobj33 can never be taken: it lies in blue in s3, which stays shut"}},
        OrderCase{"AClueSceneNoHotspotLeadsTo",
                  nullptr,
                  [](Rules& r) {
                      for (auto& c : r.clueScenes)
                          if (c.flag == "hint1") c.frame = shell::frameOf("s72");
                  },
                  {"order: hint1 is never set: its scene s72 is never reached",
                   "order: drw1 stays shut: it needs hint1, which is never set",
                   "order: Gobj41 can never be taken: it lies in drw1"}},
        OrderCase{"ADialSolutionPastTheDialsFrames",
                  nullptr,
                  [](Rules& r) { r.locks[2].solution[0] = r.locks[2].frames + 1; },
                  {"order: drw4 stays shut: its dials cannot show its solution"}},
        OrderCase{"ABoardWhosePiecesCannotReachTheSolvedLayout",
                  nullptr,
                  [](Rules& r) { r.tileBoards[0].solved[0] = 3; },
                  {"order: puz1 stays unsolved: its tiles cannot reach the solved layout"}},
        OrderCase{"AFigureInTwoParts",
                  nullptr,
                  [](Rules& r) {
                      r.dotBoard.figure = {1, 28};
                  },
                  {"order: puz9 stays unsolved: its figure cannot be drawn in one stroke"}},
        OrderCase{"AHolderInAnotherScene",
                  nullptr,
                  [](Rules& r) { r.holders[1].scene = "s4"; },
                  {"order: blue stays incomplete: it is never reached in s4"}}),
    [](const ::testing::TestParamInfo<OrderCase>& param) { return param.param.name; });

TEST(Finishable, ABoardIsSolvableOnlyWhereItsMovesLead) {
    for (const auto& b : gameRules().tileBoards)
        EXPECT_TRUE(boardSolvable(b)) << b.instance;
    // the eight-tile puzzle on the 3 x 3 grid: two pieces swapped cannot be put right
    TileBoardRule eight = gameRules().tileBoards.back();
    ASSERT_EQ(eight.neighbourKind, "3x3 grid");
    eight.initial = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    eight.solved = {1, 3, 2, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(boardSolvable(eight));
    eight.solved = {2, 3, 6, 1, 4, 5, 7, 8, 9};
    EXPECT_TRUE(boardSolvable(eight));
}

}  // namespace
}  // namespace wrenholt::game
