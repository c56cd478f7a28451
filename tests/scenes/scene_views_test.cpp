// What a scene shows on arrival from the flags alone: a filled socket takes away the way to its
// close-up in the Well Yard, and only there.
#include <gtest/gtest.h>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using test::PlayingGame;

TEST(SceneViews, AFilledWellSocketHidesTheWayToItsCloseUp) {
    PlayingGame g;
    g.startNewGame();
    for (const char* h : {"s2", "s4", "s8", "s11"})
        ASSERT_TRUE(g.tap(h)) << h;
    ASSERT_TRUE(g.find("s70")->visible()) << "an empty socket can be looked at";
    ASSERT_TRUE(g.tap("s70"));
    g.state().ckk[2] = true;
    ASSERT_TRUE(g.tap("bck_btn"));
    EXPECT_EQ(g.scene(), "s11");
    EXPECT_FALSE(g.find("s70")->visible());
    EXPECT_EQ(g.find("hole2")->currentFrame(), 3);
    ASSERT_TRUE(g.tap("s8"));
    ASSERT_TRUE(g.tap("s11"));
    EXPECT_FALSE(g.find("s70")->visible()) << "on every arrival";
}

}  // namespace
}  // namespace wrenholt
