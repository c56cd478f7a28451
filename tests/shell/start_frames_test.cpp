// From launch through the start and about pages into the first scene, as a new player goes.
#include <gtest/gtest.h>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using test::PlayingGame;

TEST(Launch, TheStartPageOffersNoContinueOnAFirstLaunch) {
    PlayingGame g;
    EXPECT_EQ(g.stage().root().currentFrame(), 1);
    g.stage().advance(100);
    EXPECT_EQ(g.scene(), "startPage");
    ASSERT_NE(g.find("dead"), nullptr);
    EXPECT_EQ(g.find("dead")->currentFrame(), 1);
    g.tap("dead");
    g.stage().advance(1000);
    EXPECT_EQ(g.scene(), "startPage");
    EXPECT_EQ(g.events.str(), "advert init wrenholt-start\nadvert show wrenholt-start\n");
}

TEST(Launch, StartThenPlayEntersTheFirstSceneWithANewGame) {
    PlayingGame g;
    g.store.set("savedValue", std::string("s9"));
    g.stage().advance(100);
    EXPECT_EQ(g.find("dead")->currentFrame(), 2);
    g.tap("start_btn");
    EXPECT_EQ(g.scene(), "aboutpage");
    EXPECT_FALSE(g.store.get("savedValue")) << "start forgets the saved game";
    g.tap("play_btn");
    EXPECT_EQ(g.scene(), "s1");
    EXPECT_EQ(g.events.str(),
              "advert init wrenholt-start\nadvert show wrenholt-start\nsound play btn 3 0\nsound "
              "play btn 3 0\nsound play bgSnd 1.2 2147483647\n");
    EXPECT_EQ(g.find("time_txt")->text(), "00:00");
    EXPECT_FALSE(g.find("stopAction_mc")->visible());
    EXPECT_FALSE(g.find("pauseBg")->visible());
    auto& s = g.state();
    EXPECT_TRUE(s.gameStart);
    EXPECT_EQ(s.tim, 0);
    EXPECT_EQ(s.pFrame, "s1");
    EXPECT_TRUE(s.backArray.empty());
    EXPECT_EQ(s.bArr[5].size(), 31u);
    EXPECT_EQ(s.AddAARR.intAt(6), 1800);
    ASSERT_TRUE(s.invObj);
    EXPECT_EQ(s.invObj->symbol().name, "objclass");
    // Slot positions: page 1 as placed, the other pages share them.
    EXPECT_DOUBLE_EQ(s.posx.realAt(1),
                     g.find("obj1")->stageBounds().x + g.find("obj1")->stageBounds().w / 2);
    EXPECT_EQ(s.posx.realAt(10), s.posx.realAt(1));
    EXPECT_EQ(s.posy.realAt(54), s.posy.realAt(9));
}

}  // namespace
}  // namespace wrenholt
