// The saved game: what a new game writes first, what every scene entry saves, and what
// continuing brings back.
#include <gtest/gtest.h>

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

TEST(SaveStore, ASavedSceneThatIsNoLabelContinuesInTheFirstScene) {
    PlayingGame g;
    g.store.replaceAll({{"savedValue", text("nowhere")}});
    g.stage().advance(100);
    g.tap("dead");
    EXPECT_EQ(g.scene(), "s1");
    EXPECT_EQ(g.store.get("savedValue"), text("s1"));
}

}  // namespace
}  // namespace wrenholt
