// Working the dial locks and the tile grid: how dials step, when a lock opens, and what it shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using test::PlayingGame;

struct Locks : ::testing::Test {
    PlayingGame g;
    Locks() { g.startNewGame(); }

    Clip* dial(const std::string& lock, int k) { return g.find(lock + ".q" + std::to_string(k)); }
    void turn(const std::string& lock, int k, int times = 1) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(g.tap(lock + ".q" + std::to_string(k)));
    }
    // Turns each dial from frame 1 to the setting.
    void set(const std::string& lock, const std::vector<int>& setting) {
        for (size_t k = 0; k < setting.size(); ++k)
            turn(lock, static_cast<int>(k) + 1, setting[k] - 1);
    }
    std::vector<int> frames(const std::string& lock, int dials) {
        std::vector<int> out;
        for (int k = 1; k <= dials; ++k)
            out.push_back(dial(lock, k)->currentFrame());
        return out;
    }
};

TEST_F(Locks, DialsStepThroughTheirSymbolsAndSomeRestartPastTheFirst) {
    ASSERT_TRUE(g.walk({"s2", "s5", "s9", "s13"}));
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        turn("drw8", 1);
        seen.push_back(dial("drw8", 1)->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 2, 3, 4, 2}));
    EXPECT_EQ(g.state().arr[8].intAt(1), 2);
    EXPECT_EQ(g.state().nor[8], 1);

    ASSERT_TRUE(g.walk({"s9", "s8", "s11", "s51"}));
    seen.clear();
    for (int i = 0; i < 7; ++i) {
        turn("drw7", 2);
        seen.push_back(dial("drw7", 2)->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 1, 2}));
}

TEST_F(Locks, AClueGatedLockOpensOnlyAfterItsClueWasSeen) {
    ASSERT_TRUE(g.walk({"s31"}));
    set("drw1", {4, 2, 1, 3});
    g.stage().advance(600);
    EXPECT_FALSE(g.state().chk[1]) << "the clue scene was not visited yet";
    EXPECT_EQ(g.find("drw1")->currentFrame(), 1);
    ASSERT_TRUE(g.walk({"bck_btn", "s3", "s6"}));
    EXPECT_TRUE(g.state().hint[1]);
    ASSERT_TRUE(g.walk({"s3", "s1", "s31"}));
    EXPECT_EQ(frames("drw1", 4), (std::vector<int>{4, 2, 1, 3})) << "the dials keep their setting";
    turn("drw1", 4, 4);  // a whole turn back to its solution frame
    EXPECT_TRUE(g.state().chk[1]);
    EXPECT_EQ(g.find("drw1")->currentFrame(), 1);
    turn("drw1", 1);
    EXPECT_EQ(dial("drw1", 1)->currentFrame(), 4) << "taps on a solved lock are ignored";
    g.stage().advance(500);
    EXPECT_EQ(g.find("drw1")->currentFrame(), 2);
    ASSERT_TRUE(g.tap("Gobj41"));
    g.stage().advance(500);
    EXPECT_EQ(g.state().bArr[3].intAt(1), 1);
    ASSERT_TRUE(g.walk({"bck_btn"}));
    EXPECT_EQ(g.find("drw1")->currentFrame(), 2) << "the scene shows the lock open";
}

TEST_F(Locks, TheBigLockWaitsForItsSocket) {
    ASSERT_TRUE(g.walk({"s29"}));
    set("drw2", {4, 3, 1, 2, 2, 1, 2, 4, 3, 4, 1, 3, 1});
    g.stage().advance(600);
    EXPECT_FALSE(g.state().chk[2]);
    g.state().ckk[4] = true;
    turn("drw2", 13, 4);
    EXPECT_TRUE(g.state().chk[2]);
}

TEST_F(Locks, TwoLocksShareASettingAndALockWithoutAGateOpensAtOnce) {
    ASSERT_TRUE(g.walk({"s2", "s5", "s9", "s43"}));
    set("drw6", {3, 1, 4, 2});
    EXPECT_TRUE(g.state().chk[6]);
    g.stage().advance(500);
    EXPECT_EQ(g.find("drw6")->currentFrame(), 2);
}

TEST_F(Locks, ARestartKeepsSolvedLocksOpenAndSetsUnsolvedDialsBackToOne) {
    ASSERT_TRUE(g.walk({"s2", "s39"}));
    set("drw4", {1, 3, 2, 3, 1, 3, 2, 3, 1});
    g.stage().advance(600);
    ASSERT_TRUE(g.walk({"bck_btn", "s1", "s31"}));
    turn("drw1", 1, 2);
    g.stage().advance(1000);
    PlayingGame next;
    ASSERT_TRUE(next.continueFrom(g));
    ASSERT_EQ(next.scene(), "s31");
    EXPECT_EQ(next.find("drw1.q1")->currentFrame(), 1);
    ASSERT_TRUE(next.tap("bck_btn"));
    ASSERT_TRUE(next.tap("s2"));
    EXPECT_EQ(next.find("drw4")->currentFrame(), 2);
}

TEST_F(Locks, TheGridSortsByExchangesAndOpens) {
    ASSERT_TRUE(g.walk({"s2", "s4", "s8", "s47"}));
    auto colour = [&](int k) { return g.find("bwa1.b" + std::to_string(k))->currentFrame(); };
    // The same tile twice: nothing moves, and the highlight goes 200 ms later.
    ASSERT_TRUE(g.tap("bwa1.b1"));
    EXPECT_TRUE(g.find("bwa1.b1")->glow().has_value());
    ASSERT_TRUE(g.tap("bwa1.b1"));
    EXPECT_EQ(colour(1), 1);
    g.stage().advance(200);
    EXPECT_FALSE(g.find("bwa1.b1")->glow().has_value());
    // Selection sort by exchanges: tile k takes the colour (k - 1) / 4 + 1.
    for (int k = 1; k <= 16 && !g.state().chk[3]; ++k) {
        const int want = (k - 1) / 4 + 1;
        if (colour(k) == want) continue;
        int j = k + 1;
        while (colour(j) != want)
            ++j;
        ASSERT_TRUE(g.tap("bwa1.b" + std::to_string(k)));
        ASSERT_TRUE(g.tap("bwa1.b" + std::to_string(j)));
        g.stage().advance(200);
    }
    EXPECT_TRUE(g.state().chk[3]);
    EXPECT_EQ(g.state().arr[3].intAt(16), 4);
    g.stage().advance(500);
    EXPECT_EQ(g.find("bwa1")->currentFrame(), 2);
    EXPECT_TRUE(g.find("bwa1.Gobj142")->visible());
}

}  // namespace
}  // namespace wrenholt
