// The chase-light ring passes the light on round the ring while it is shown.
#include <gtest/gtest.h>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

TEST(ChaseLamps, ALampNumberedEighteenHandsOverToLampOneAndAHiddenRingEndsTheRun) {
    test::PlayingGame g;
    g.startNewGame();
    for (const char* h : {"s2", "s4", "s8", "s11", "s15", "s19"})
        ASSERT_TRUE(g.tap(h)) << h;
    platform::Clip* last = g.find("c18");
    platform::Clip* first = g.find("c1");
    ASSERT_TRUE(last && first);
    g.stage().advance(1000);
    EXPECT_EQ(first->currentFrame(), 1) << "no lamp is lit by the game itself";
    last->gotoAndPlay(2);
    g.stage().advance(84);  // two frames at 24 a second: lamp 18 reaches frame 4
    EXPECT_EQ(last->currentFrame(), 4);
    EXPECT_FALSE(last->playing());
    EXPECT_TRUE(first->playing());
    last->parent()->setVisible(false);
    g.stage().advance(84);
    EXPECT_EQ(first->currentFrame(), 4);
    EXPECT_FALSE(g.find("c2")->playing()) << "the ring is hidden: the light stops";
}

}  // namespace
}  // namespace wrenholt
