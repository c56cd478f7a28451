// The saved game: what a new game writes first, what every scene entry saves, and what
// continuing brings back.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Value;
using test::PlayingGame;

Value text(const char* s) {
    return Value(std::string(s));
}

TEST(SaveStore, ANewGameWritesTheWholeRecordAtItsFirstScene) {
    PlayingGame g;
    g.startNewGame();
    auto& st = g.store;
    EXPECT_EQ(st.get("savedValue"), text("s1"));
    EXPECT_EQ(st.get("pFrame"), text("s1"));
    EXPECT_EQ(st.get("backArray0"), text("s1"));
    EXPECT_EQ(st.get("timecount"), Value(0));
    for (const char* key : {"chk1", "chk50", "ckk50", "hkk30", "csk50", "hint10", "get26"})
        EXPECT_EQ(st.get(key), Value(false)) << key;
    for (const char* key : {"arrA1", "arrN10", "arrB7"})
        EXPECT_EQ(st.get(key), Value(1)) << key;
    for (const char* key :
         {"b1tNo1", "b26tNo30", "IOArr50", "tNo13", "atNum26", "inchk261", "rowArr4"})
        EXPECT_EQ(st.get(key), Value(0)) << key;
    EXPECT_EQ(st.get("Invcount54"), Value(1));
    EXPECT_EQ(st.get("panelPos"), Value(403.1));
    EXPECT_FALSE(st.get("rowArr5")) << "an element never set is written as no value";
    EXPECT_FALSE(st.get("IOArr51"));
    // The page arrows show the first page's look.
    EXPECT_TRUE(g.find("lmove")->child("endpoint1")->visible());
    EXPECT_FALSE(g.find("lmove")->child("lb")->visible());
    EXPECT_FALSE(g.find("rmove")->child("endpoint1")->visible());
    EXPECT_TRUE(g.find("rmove")->child("rb")->visible());
}

// A store that remembers the order of the keys written to it.
struct OrderedStore : platform::MemoryStore {
    std::vector<std::string> written;
    void set(Slot slot, const Value& value) override {
        written.push_back(keyOf(slot));
        MemoryStore::set(slot, value);
    }
};

std::vector<std::string> numbered(const std::string& prefix, int last,
                                  const std::string& suffix = "") {
    std::vector<std::string> keys;
    for (int n = 1; n <= last; ++n)
        keys.push_back(prefix + std::to_string(n) + suffix);
    return keys;
}

TEST(SaveStore, TheSaveWritesEveryKeyInItsOrder) {
    PlayingGame g;
    g.startNewGame();
    // As a forward move leaves it: the back target and the label just pushed.
    std::vector<std::string> backStack{"s1", "s31"};
    g.state().backArray = backStack;
    OrderedStore store;
    auto& services = g.game.root().services();
    services.store = &store;
    g.game.root().changeFrame();
    services.store = &g.store;

    std::vector<std::string> expected = numbered("get", 26);
    expected.push_back("savedValue");
    expected.insert(expected.end(), {"backArray0", "backArray1", "pFrame"});
    for (auto [prefix, last] :
         {std::pair{"hint", 10}, {"ckk", 50}, {"hkk", 30}, {"csk", 50}, {"chk", 50}}) {
        auto group = numbered(prefix, last);
        expected.insert(expected.end(), group.begin(), group.end());
    }
    for (int i = 1; i <= 10; ++i)
        for (const char* list : {"arrA", "arrB", "arrC", "arrD", "arrE", "arrF", "arrG", "arrH",
                                 "arrJ", "arrK", "arrL", "arrM", "arrN"})
            expected.push_back(list + std::to_string(i));
    for (int p = 1; p <= 30; ++p)
        for (int k = 1; k <= 26; ++k)
            expected.push_back("b" + std::to_string(k) + "tNo" + std::to_string(p));
    for (int k = 1; k <= 26; ++k)
        expected.insert(expected.end(), {"tNo" + std::to_string(k), "atNum" + std::to_string(k)});
    auto bag = numbered("IOArr", 50), slots = numbered("inchk", 26, "1"),
         rows = numbered("rowArr", 10);
    expected.insert(expected.end(), bag.begin(), bag.end());
    expected.insert(expected.end(), slots.begin(), slots.end());
    expected.push_back("panelPos");
    expected.insert(expected.end(), rows.begin(), rows.end());
    auto visited = numbered("visited", 80);
    expected.insert(expected.end(), visited.begin(), visited.end());
    expected.push_back("landVersion");
    EXPECT_EQ(store.written, expected);
    EXPECT_EQ(g.state().pFrame, backStack.front());
    EXPECT_EQ(g.state().backArray.size(), 1u) << "the save hands the last label over";
}

TEST(SaveStore, EveryScenePassedIsSaved) {
    PlayingGame g;
    g.startNewGame();
    g.state().chk[6] = true;
    g.state().bArr[3].set(6, 1);
    ASSERT_TRUE(g.tap("s2"));
    EXPECT_EQ(g.store.get("savedValue"), text("s2"));
    EXPECT_EQ(g.store.get("chk6"), Value(true));
    EXPECT_EQ(g.store.get("b3tNo6"), Value(1));
}

TEST(SaveStore, ContinuingRestoresTheSceneTheRecordAndTheBackTarget) {
    PlayingGame g;
    g.store.replaceAll({{"savedValue", text("s30")},
                        {"pFrame", text("s31")},
                        {"backArray0", text("s31")},
                        {"chk6", true},
                        {"hkk3", true},
                        {"arrC2", 2},
                        {"b3tNo6", 1},
                        {"tNo3", 2},
                        {"atNum3", 1},
                        {"Invcount1", 4},
                        {"Invcount2", 16},
                        {"IOArr15", 1},
                        {"inchk31", 1},
                        {"rowArr1", 0},
                        {"panelPos", -334.4},
                        {"chk49", true}});
    g.stage().advance(100);
    ASSERT_EQ(g.find("dead")->currentFrame(), 2);
    g.tap("dead");
    EXPECT_EQ(g.scene(), "s30");
    EXPECT_EQ(g.events.str().find("sound play btn"), std::string::npos)
        << "continuing plays no button sound";
    auto& s = g.state();
    EXPECT_TRUE(s.chk[6]);
    EXPECT_TRUE(s.hkk[3]);
    EXPECT_EQ(s.holder("arrC").intAt(2), 2);
    EXPECT_EQ(s.bArr[3].intAt(6), 1);
    EXPECT_EQ(s.tNo[3], 2);
    EXPECT_EQ(s.invArr.intAt(15), 1);
    EXPECT_EQ(s.isetArr.intAt(2), 16);
    EXPECT_EQ(g.find("panel_mc")->child("obj1")->currentFrame(), 4);
    EXPECT_EQ(g.find("panel_mc")->child("obj2")->currentFrame(), 16);
    EXPECT_EQ(g.find("panel_mc")->x(), -334.4);
    EXPECT_FALSE(g.find("lmove")->child("endpoint1")->visible()) << "a middle page's look";
    EXPECT_EQ(s.arr[1].intAt(1), 1) << "dial positions are not saved";
    EXPECT_EQ(s.pFrame, "s31");
    EXPECT_TRUE(s.backArray.empty());
    ASSERT_TRUE(g.tap("bck_btn"));
    EXPECT_EQ(g.scene(), "s31") << "the back button leads where it led before the restart";
}

TEST(SaveStore, PageMarksNeverSetStayAbsentThroughAContinue) {
    PlayingGame g;
    g.startNewGame();
    ASSERT_TRUE(g.tap("s2"));
    ASSERT_FALSE(g.store.get("rowArr5"));
    PlayingGame next;
    ASSERT_TRUE(next.continueFrom(g));
    next.stage().advance(1000);
    for (const char* key : {"rowArr5", "rowArr6", "rowArr7", "rowArr10"})
        EXPECT_FALSE(next.store.get(key)) << key;
    EXPECT_TRUE(platform::isNothing(next.state().rowArr.at(5)));
    EXPECT_EQ(next.store.get("rowArr1"), Value(0));
}

TEST(SaveStore, StartForgetsTheSavedGameButKeepsItsKeysUntilTheNextSave) {
    PlayingGame g;
    g.store.replaceAll({{"savedValue", text("s9")}, {"chk6", true}});
    g.stage().advance(100);
    g.tap("start_btn");
    EXPECT_FALSE(g.store.get("savedValue"));
    EXPECT_EQ(g.store.get("chk6"), Value(true));
    g.tap("play_btn");
    EXPECT_EQ(g.store.get("chk6"), Value(false)) << "the new game's first save overwrites it";
    EXPECT_FALSE(g.state().chk[6]);
}

TEST(SaveStore, ASaveWithoutTheStripsScrollContinuesOnItsFirstPage) {
    PlayingGame g;
    g.store.replaceAll({{"savedValue", text("s2")}});
    g.stage().advance(100);
    g.tap("dead");
    EXPECT_EQ(g.find("panel_mc")->x(), 403.1);
}

TEST(SaveStore, ASavedGameThatNamesNoSceneOffersNoContinue) {
    // Labels of the land that are no scene, and texts that are no label at all.
    for (const char* label : {"nowhere", "", "startPage", "aboutpage", "fin", "gameover"}) {
        SCOPED_TRACE(label);
        PlayingGame g;
        g.store.replaceAll({{"savedValue", text(label)}, {"chk6", true}});
        g.stage().advance(100);
        EXPECT_EQ(g.find("dead")->currentFrame(), 1);
        g.tap("dead");
        EXPECT_EQ(g.scene(), "startPage");
        std::vector<std::string> logged;
        std::istringstream said(g.events.str());
        for (std::string line; std::getline(said, line);)
            if (line.rfind("log ", 0) == 0) logged.push_back(line);
        ASSERT_EQ(logged.size(), 1u) << g.events.str();
        EXPECT_NE(logged[0].find("names no scene"), std::string::npos) << logged[0];
        g.tap("start_btn");
        g.tap("play_btn");
        EXPECT_EQ(g.scene(), "s1");
        EXPECT_FALSE(g.state().chk[6]) << "the next game is a new one";
    }
}

// A saved game in the first scene with one value changed.
struct Continued : PlayingGame {
    explicit Continued(std::map<std::string, Value> changed) {
        std::map<std::string, Value> saved{
            {"savedValue", text("s30")}, {"pFrame", text("s1")}, {"backArray0", text("s1")}};
        for (auto& [k, v] : changed)
            saved[k] = v;
        store.replaceAll(saved);
        stage().advance(100);
        tap("dead");
    }
};

TEST(SaveStore, AStripScrollOffThePagesContinuesOnTheFirstPage) {
    struct Case {
        double saved;
        int savedPage;  // the page whose look the saved flags give
        double shown;
    };
    const Case cases[] = {{403.1, 1, 403.1},   {-334.4, 2, -334.4}, {1136.6, 5, 1136.6},
                          {1878.6, 6, 1878.6}, {7, 2, 403.1},       {6.1e223, 6, 403.1},
                          {-334.3, 2, 403.1},  {0, 1, 403.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Continued g({{"panelPos", c.saved},
                     {"chk49", c.savedPage >= 2 && c.savedPage <= 5},
                     {"chk50", c.savedPage == 6}});
        EXPECT_EQ(g.find("panel_mc")->x(), c.shown);
        bool firstPage = c.shown == 403.1;
        EXPECT_EQ(g.find("lmove")->child("endpoint1")->visible(), firstPage)
            << "the page arrows show the page shown";
        if (firstPage) {
            EXPECT_FALSE(g.state().chk[49] || g.state().chk[50]);
        }
    }
}

TEST(SaveStore, ABackTargetThatNamesNoSceneLeadsToTheFirstScene) {
    struct Case {
        const char *saved, *target;
    };
    const Case cases[] = {
        {"s31", "s31"}, {"nowhere", "s1"}, {"", "s1"}, {"startPage", "s1"}, {"gameover", "s1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Continued g({{"pFrame", text(c.saved)}, {"backArray0", text(c.saved)}});
        EXPECT_EQ(g.state().pFrame, c.target);
        ASSERT_TRUE(g.tap("bck_btn"));
        EXPECT_EQ(g.scene(), c.target);
    }
}

}  // namespace
}  // namespace wrenholt
