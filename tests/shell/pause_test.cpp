// Pause, mute and the keys, the idle and deactivate notices, and the click sound.
#include <gtest/gtest.h>

#include <functional>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Value;
using test::PlayingGame;

struct Pause : ::testing::Test {
    PlayingGame g;
    Pause() {
        g.startNewGame();
        g.events.str("");
    }
    bool paused() { return g.find("pauseBg")->visible(); }
    int muteFrame() { return g.find("mute_btn")->currentFrame(); }
    std::string events() {
        std::string e = g.events.str();
        g.events.str("");
        return e;
    }
};

TEST_F(Pause, PTwicePausesAndResumesAndTheClockStandsStillBetween) {
    g.stage().advance(1000);
    g.stage().keyUp('P');
    EXPECT_TRUE(paused());
    EXPECT_EQ(muteFrame(), 2);
    EXPECT_NE(events().find("sound stop bgSnd"), std::string::npos);
    g.stage().advance(5000);
    EXPECT_EQ(g.store.get("timecount"), Value(1)) << "paused time does not count";
    g.stage().keyUp('M');
    EXPECT_FALSE(g.state().pauseSound) << "M does nothing while paused";
    g.stage().keyUp('P');
    EXPECT_FALSE(paused());
    EXPECT_EQ(muteFrame(), 1);
    EXPECT_EQ(events(), "sound play bgSnd 1.2 2147483647\n")
        << "the loop starts again from its beginning";
    g.stage().advance(1000);
    EXPECT_EQ(g.store.get("timecount"), Value(2));
}

TEST_F(Pause, AMutedGameStaysMutedThroughAPause) {
    ASSERT_TRUE(g.tap("mute_btn"));
    EXPECT_TRUE(g.state().pauseSound);
    EXPECT_EQ(muteFrame(), 2);
    ASSERT_TRUE(g.tap("pause_btn"));
    ASSERT_TRUE(paused());
    ASSERT_TRUE(g.tap("pauseBg.btn"));
    EXPECT_FALSE(paused());
    EXPECT_EQ(muteFrame(), 2);
    std::string e = events();
    EXPECT_EQ(e.find("sound play"), std::string::npos) << e;
    g.stage().keyUp('M');
    EXPECT_FALSE(g.state().pauseSound);
    EXPECT_EQ(events(), "sound play bgSnd 1.2 2147483647\n");
}

TEST_F(Pause, APressRightAfterAPickUpDoesNotClick) {
    ASSERT_TRUE(g.tap("Gobj21"));
    EXPECT_EQ(events(), "sound play clickSnd 3 0\nsound play clicktake 3 0\n");
    g.stage().advance(100);
    g.stage().pointerDown({640, 470});
    g.stage().pointerUp({640, 470});
    EXPECT_EQ(events(), "") << "held back for 200 ms";
    g.stage().advance(500);
    g.stage().pointerDown({640, 470});
    g.stage().pointerUp({640, 470});
    EXPECT_EQ(events(), "sound play clickSnd 3 0\n");
}

TEST_F(Pause, IdleAndDeactivatePauseAndADeactivatedOverlayTurnsOpaqueOnResume) {
    g.notices.raise(platform::AppNotices::Kind::Idle);
    EXPECT_TRUE(paused());
    EXPECT_EQ(g.find("pauseBg")->alpha(), 1);
    EXPECT_NE(events().find("sound stopall"), std::string::npos);
    ASSERT_TRUE(g.tap("pauseBg.btn1"));
    EXPECT_FALSE(paused());
    g.notices.raise(platform::AppNotices::Kind::Deactivate);
    EXPECT_TRUE(paused());
    EXPECT_EQ(g.find("pauseBg")->alpha(), 0) << "invisible, but still there to take the press";
    ASSERT_TRUE(g.tap("pauseBg.btn"));
    EXPECT_FALSE(paused());
    EXPECT_EQ(g.find("pauseBg")->alpha(), 1);
    EXPECT_EQ(g.notices.idleThresholdSeconds(), 40);
}

TEST(ClickHoldBack, APauseOrMuteInsideItStaysSilent) {
    struct Case {
        const char* name;
        std::function<void(PlayingGame&)> pause;
    };
    const Case cases[] = {
        {"P", [](PlayingGame& game) { game.stage().keyUp('P'); }},
        {"idle", [](PlayingGame& game) { game.notices.raise(platform::AppNotices::Kind::Idle); }},
        {"deactivate",
         [](PlayingGame& game) { game.notices.raise(platform::AppNotices::Kind::Deactivate); }},
        {"mute", [](PlayingGame& game) { game.stage().keyUp('M'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayingGame g;
        g.startNewGame();
        ASSERT_TRUE(g.tap("Gobj21"));
        g.stage().advance(100);
        c.pause(g);
        g.stage().advance(1000);
        g.events.str("");
        for (int i = 0; i < 2; ++i) {
            g.stage().pointerDown({200, 300});
            g.stage().pointerUp({200, 300});
        }
        EXPECT_EQ(g.events.str().find("clickSnd"), std::string::npos) << g.events.str();
        if (g.find("pauseBg")->visible())
            ASSERT_TRUE(g.tap("pauseBg.btn"));
        else
            g.stage().keyUp('M');
        g.events.str("");
        g.stage().pointerDown({200, 300});
        g.stage().pointerUp({200, 300});
        EXPECT_EQ(g.events.str(), "sound play clickSnd 3 0\n") << "back on with the game";
    }
}

}  // namespace
}  // namespace wrenholt
