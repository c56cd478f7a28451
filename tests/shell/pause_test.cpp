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

// Whatever paused the game, visibly or not, the first press resumes it wherever it lands, and
// that press reaches nothing under the overlay: no walk, no pick-up, no page turn, no link, no
// mute, no second pause.
TEST(PausedPress, ResumesAnywhereAndReachesNothingUnder) {
    struct Pausing {
        const char* name;
        std::function<void(PlayingGame&)> pause;
    };
    const Pausing pausings[] = {
        {"P", [](PlayingGame& g) { g.stage().keyUp('P'); }},
        {"idle", [](PlayingGame& g) { g.notices.raise(platform::AppNotices::Kind::Idle); }},
        {"deactivate, activate",
         [](PlayingGame& g) {
             g.notices.raise(platform::AppNotices::Kind::Deactivate);
             g.notices.raise(platform::AppNotices::Kind::Activate);
         }},
        {"idle, then deactivate, activate",
         [](PlayingGame& g) {
             g.notices.raise(platform::AppNotices::Kind::Idle);
             g.notices.raise(platform::AppNotices::Kind::Deactivate);
             g.notices.raise(platform::AppNotices::Kind::Activate);
         }},
    };
    const char* const places[] = {"s31",       "Gobj21",          "rmove",   "mute_btn",
                                  "pause_btn", "walkthrough_btn", "time_txt"};
    for (const auto& pausing : pausings)
        for (const char* place : places) {
            SCOPED_TRACE(std::string(pausing.name) + ", a press on " + place);
            PlayingGame g;
            g.startNewGame();
            g.stage().advance(1000);
            const double page = g.find("panel_mc")->x();
            platform::Rect b = g.find(place)->stageBounds();
            const platform::Point p{b.x + b.w / 2, b.y + b.h / 2};
            pausing.pause(g);
            ASSERT_TRUE(g.find("pauseBg")->visible());
            g.events.str("");
            g.stage().pointerDown(p);
            g.stage().pointerUp(p);
            EXPECT_FALSE(g.find("pauseBg")->visible());
            EXPECT_EQ(g.find("pauseBg")->alpha(), 1);
            g.stage().advance(1000);
            EXPECT_EQ(g.state().tim, 2) << "the clock runs again";
            EXPECT_EQ(g.scene(), "s1");
            EXPECT_TRUE(g.find("Gobj21")->visibleOnStage());
            EXPECT_FALSE(g.state().Fintake);
            EXPECT_EQ(g.find("panel_mc")->x(), page);
            EXPECT_FALSE(g.state().pauseSound);
            EXPECT_EQ(g.find("mute_btn")->currentFrame(), 1);
            EXPECT_EQ(g.events.str().find("browser"), std::string::npos) << g.events.str();
        }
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
        // A press on a paused game resumes it wherever it lands, so the hold-back's end is seen
        // in the listener it must not have put back.
        EXPECT_FALSE(g.stage().hasListener(platform::EventType::Press, "onClickSound"));
        if (g.find("pauseBg")->visible()) {
            ASSERT_TRUE(g.tap("pauseBg.btn"));
        } else {
            for (int i = 0; i < 2; ++i) {
                g.stage().pointerDown({200, 300});
                g.stage().pointerUp({200, 300});
            }
            EXPECT_EQ(g.events.str().find("clickSnd"), std::string::npos) << g.events.str();
            g.stage().keyUp('M');
        }
        g.events.str("");
        g.stage().pointerDown({200, 300});
        g.stage().pointerUp({200, 300});
        EXPECT_EQ(g.events.str(), "sound play clickSnd 3 0\n") << "back on with the game";
    }
}

}  // namespace
}  // namespace wrenholt
