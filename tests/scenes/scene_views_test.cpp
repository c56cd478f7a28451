// What a scene shows on arrival from the flags alone: a filled socket takes away the way to its
// close-up in the Well Yard, and only there; a filled socket shows what it gives apart from the
// item set in it.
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

// Where the item went, the item stays: what the socket gives stands clear of its hollow, so no
// player reads the reward as the item changed.
TEST(SceneViews, AFilledSocketShowsItsGiftClearOfTheItemSetInIt) {
    struct Case {
        const char *view, *socket, *gift;
    };
    for (const Case& c : {Case{"s3", "hole4", "Gobj63"}, Case{"s4", "hole1", "op21"},
                          Case{"s70", "hole2", "op28"}}) {
        PlayingGame g;
        g.store.set("savedValue", platform::Value(c.view));
        for (const char* flag : {"ckk1", "ckk2", "ckk4", "csk21", "csk28"})
            g.store.set(flag, platform::Value(true));
        g.stage().advance(100);
        ASSERT_TRUE(g.tap("dead"));
        g.stage().advance(500);
        const platform::Clip* socket = g.find(c.socket);
        const platform::Clip* gift = g.find(std::string(c.socket) + "." + c.gift);
        ASSERT_TRUE(socket && gift) << c.view;
        ASSERT_EQ(socket->currentFrame(), 3) << c.view;
        EXPECT_TRUE(gift->visibleOnStage()) << c.view;
        const platform::Rect r = gift->stageBounds();
        // The item is drawn over the middle half of the socket's 112 x 80 stone.
        const platform::Rect hollow = socket->toStage().apply(platform::Rect{-28, -20, 56, 40});
        const bool apart = r.x + r.w <= hollow.x || hollow.x + hollow.w <= r.x ||
                           r.y + r.h <= hollow.y || hollow.y + hollow.h <= r.y;
        EXPECT_TRUE(apart) << c.view << ": " << c.gift << " lies over the item in " << c.socket;
    }
}

}  // namespace
}  // namespace wrenholt
