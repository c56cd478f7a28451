// A save of an older land keeps playing: the save file of land version 1 kept beside this test
// continues in today's game, and reads in a scratch copy of the tables that grew by an item,
// a piece, a scene and a holder, where the hand-summed ranges once refused a grown game's save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/inspect.hpp"
#include "shell/save_rules.hpp"
#include "store/sqlite_store.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Value;
using Values = std::map<std::string, Value>;

// As the game of land version 1 saved it, three sets and two items in, in s3.
Values landVersion1Save() {
    std::ifstream in(std::string(WRENHOLT_TEST_DIR) + "/shell/saves/land_version_1_midgame.json");
    auto saved = game::savedGameFromJson(nlohmann::json::parse(in));
    EXPECT_EQ(saved.error, "");
    return saved.values;
}

// The game's tables grown as a maintainer grows them: item 18, an eighth piece of set 1, the
// scene "s81" and a holder with its place list arrO, which came with land version 2.
shell::SaveLayout grownLayout() {
    shell::SaveLayout grown = shell::gameLayout();
    grown.landVersion = 2;
    grown.lastItem += 1;
    grown.piecesInSet[1] += 1;
    grown.views += 1;
    grown.holders.push_back({"arrO", 3, 2});
    return grown;
}

// Continues from the store's saved game, as a player does at the next launch.
void continueGame(test::PlayingGame& g, const Values& saved) {
    g.store.replaceAll(saved);
    g.stage().advance(100);
    ASSERT_EQ(g.find("dead")->currentFrame(), 2) << "the start page offers to continue";
    ASSERT_TRUE(g.tap("dead"));
}

TEST(OlderSaves, TheSaveOfLandVersion1ContinuesAndKeepsPlayingThroughARelaunch) {
    const Values saved = landVersion1Save();
    ASSERT_FALSE(saved.count(shell::kLandVersionKey)) << "made before saves carried the version";
    Values relaunched;
    {
        test::PlayingGame g;
        continueGame(g, saved);
        EXPECT_EQ(g.scene(), "s3");
        EXPECT_EQ(g.state().tNo[1], 2);
        EXPECT_EQ(g.state().tNo[3], 2);
        EXPECT_EQ(g.state().isetArr.intAt(6), shell::slotCodeOfItem(16));
        EXPECT_TRUE(g.state().ckk[4]);
        EXPECT_EQ(g.state().holder("arrA").intAt(1), 2);
        EXPECT_EQ(g.find("hole4")->currentFrame(), 3) << "the socket shows its item";
        EXPECT_EQ(g.state().pFrame, "s6");
        // Playing on: a walk to s8 and its piece of set 7 into the first empty slot.
        ASSERT_TRUE(g.walk({"s1", "s2", "s4", "s8"}));
        ASSERT_TRUE(g.tap("Gobj81"));
        g.stage().advance(600);
        EXPECT_EQ(g.state().tNo[7], 1);
        EXPECT_EQ(g.state().isetArr.intAt(3), shell::slotCodeOfSet(7));
        g.stage().advance(1000);
        relaunched = g.store.all();
    }
    EXPECT_EQ(relaunched.at(shell::kLandVersionKey), Value(shell::kLandVersion))
        << "the next save carries today's version";
    auto problem = shell::findSaveProblem(relaunched);
    ASSERT_FALSE(problem) << problem->text;
    test::PlayingGame g;
    continueGame(g, relaunched);
    EXPECT_EQ(g.scene(), "s8");
    EXPECT_EQ(g.state().tNo[7], 1);
    EXPECT_EQ(g.state().tNo[1], 2);
    EXPECT_TRUE(g.state().bArr[7].intAt(1));
    EXPECT_FALSE(g.find("Gobj81")->visible()) << "the piece picked up stays picked up";
}

TEST(OlderSaves, TheSaveOfLandVersion1ReadsIntoGrownTablesWithTheNewHoldersEmpty) {
    Values saved = landVersion1Save();
    auto problem = shell::readSavedGame(saved, grownLayout());
    ASSERT_FALSE(problem) << problem->text;
    for (int i = 1; i <= shell::kHolderPlaces; ++i)
        EXPECT_EQ(saved.at("arrO" + std::to_string(i)), Value(1)) << "arrO" << i;
    EXPECT_EQ(saved.at("arrA1"), Value(2)) << "what the save held stays";

    // A save that says it is of version 2 was written with arrO: without it, it is refused.
    Values lacking = landVersion1Save();
    lacking[shell::kLandVersionKey] = 2;
    problem = shell::readSavedGame(lacking, grownLayout());
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->text, "\"arrO1\" is missing, which every save of the game holds");
}

// What a game of the grown tables writes that today's tables refuse, one key at a time: the
// grown tables' ranges follow from them, so the grown game's own save always reads back.
TEST(OlderSaves, WhatTheGrownTablesAddReadsByThemAndIsRefusedByTodaysOnes) {
    struct Grown {
        const char* key;
        Value value;
        const char* what;
    };
    const Grown grownKeys[] = {
        {"Invcount7", shell::slotCodeOfItem(shell::kLastItemInPlay + 1), "the new item in slot 7"},
        {"tNo1", shell::kPiecesInSet[1] + 1, "every piece of set 1 held"},
        {"journal3", shell::kHints + shell::kViews + 1, "the new scene's view in the journal"},
        {"landVersion", 2, "the grown land's version"},
    };
    for (const auto& g : grownKeys) {
        SCOPED_TRACE(g.what);
        Values saved = landVersion1Save();
        for (int i = 1; i <= shell::kHolderPlaces; ++i)
            saved["arrO" + std::to_string(i)] = 1;  // a key today's tables do not know
        saved[g.key] = g.value;
        Values grown = saved;
        auto problem = shell::readSavedGame(grown, grownLayout());
        EXPECT_FALSE(problem) << problem->text;
        problem = shell::findSaveProblem(saved);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->key, g.key);
        EXPECT_NE(problem->text.find("out of range"), std::string::npos) << problem->text;
    }
}

// The game's land with a new single item, "tobj18", lying on top of s1 where tobj17 lies in s4.
const content::Land& landWithANewItem() {
    static const content::Land land = [] {
        content::Land l = test::gameLand();
        auto& root = l.symbols.at("Root");
        auto old = std::find_if(root.children.begin(), root.children.end(),
                                [](const content::Placement& c) { return c.name == "tobj17"; });
        content::Placement item = *old;
        item.name = "tobj18";
        const int s1 = *root.frameOf("s1");
        item.span = {s1, s1};
        root.children.push_back(item);
        return l;
    }();
    return land;
}

// The failure as a maintainer met it: a new item picked up, and the next launch opens the save
// file. By tables that know the item (its code among the ranges), the game keeps playing; by
// tables that do not, the file is moved aside, naming the slot.
TEST(OlderSaves, ANewItemPickedUpIsStillInTheBarAfterARelaunchByTablesThatKnowIt) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("wrenholt-new-item-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "save.db").string();
    {
        store::SqliteStore saved(file, {});
        test::PlayingGame g(landWithANewItem());
        g.game.root().services().store = &saved;
        g.startNewGame();
        ASSERT_TRUE(g.tap("tobj18"));
        g.stage().advance(1000);
        ASSERT_EQ(g.state().isetArr.intAt(1), shell::slotCodeOfItem(18));
        saved.flush();
    }
    const shell::SaveLayout grown = [] {
        shell::SaveLayout l = shell::gameLayout();
        l.lastItem = 18;
        return l;
    }();
    struct Relaunch {
        const char* tables;
        store::SqliteStore::Check check;
        const char* said;  // the log line's heart; empty when the game goes on
    };
    const Relaunch relaunches[] = {
        {"grown by the item",
         [&](std::map<std::string, Value>& v) {
             auto p = shell::readSavedGame(v, grown);
             return p ? p->text : std::string();
         },
         ""},
        {"today's", shell::savedGameProblem, "\"Invcount1\" is out of range: 19, not 1 to 18"},
    };
    for (const auto& r : relaunches) {
        SCOPED_TRACE(r.tables);
        std::vector<std::string> log;
        store::SqliteStore reopened(
            file, [&](const std::string& l) { log.push_back(l); }, r.check);
        if (*r.said) {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find(r.said), std::string::npos) << log[0];
            continue;
        }
        EXPECT_TRUE(log.empty()) << log[0];
        test::PlayingGame g(landWithANewItem());
        g.game.root().services().store = &reopened;
        g.stage().advance(100);
        ASSERT_TRUE(g.tap("dead"));
        EXPECT_EQ(g.scene(), "s1");
        EXPECT_EQ(g.state().isetArr.intAt(1), shell::slotCodeOfItem(18));
        EXPECT_EQ(g.state().invArr.intAt(18), 1);
        // (Hiding it in s1 as taken is the loose things' table's, which grows in code only.)
        // And on: a walk, and the piece there flies to the next slot.
        ASSERT_TRUE(g.walk({"s2"}));
        ASSERT_TRUE(g.tap("Gobj43"));
        g.stage().advance(1000);
        EXPECT_EQ(g.state().isetArr.intAt(2), shell::slotCodeOfSet(3));
        EXPECT_EQ(g.state().isetArr.intAt(1), shell::slotCodeOfItem(18));
        reopened.flush();
    }
    fs::remove_all(dir);
}

TEST(OlderSaves, ASaveOfALandNewerThanTheGamesIsRefusedNamingTheVersion) {
    Values saved = landVersion1Save();
    saved[shell::kLandVersionKey] = shell::kLandVersion + 1;
    auto problem = shell::findSaveProblem(saved);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->text,
              "\"landVersion\" is out of range: " + std::to_string(shell::kLandVersion + 1) +
                  ", not 1 to " + std::to_string(shell::kLandVersion));
}

}  // namespace
}  // namespace wrenholt
