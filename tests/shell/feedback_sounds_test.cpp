// The feedback sounds beside the click, the pick-up sound and the loop: heard only in play, never
// while muted or paused, and never the last sound effect, so pause and mute stop the click or
// the pick-up sound as before, and the feedback sound besides.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using shell::Feedback;
using test::PlayingGame;

struct FeedbackSounds : ::testing::Test {
    PlayingGame g;
    FeedbackSounds() {
        g.startNewGame();
        g.events.str("");
    }
    // The sounds said since last asked (the buzzes have a test of their own).
    std::string events() {
        std::istringstream said(g.events.str());
        g.events.str("");
        std::string e;
        for (std::string line; std::getline(said, line);)
            if (line.rfind("vibrate ", 0) != 0) e += line + '\n';
        return e;
    }
};

constexpr Feedback kEvery[] = {Feedback::Refusal, Feedback::Placing, Feedback::Opening,
                               Feedback::Solving, Feedback::PageTurn};

TEST_F(FeedbackSounds, EachPlaysInPlayAndNoneWhileMutedOrPaused) {
    for (Feedback f : kEvery) {
        g.game.root().feedback(f);
        EXPECT_EQ(events(), std::string("sound play ") +
                                shell::kFeedbackSounds[static_cast<int>(f)] + " 3 0\n");
    }
    struct Case {
        const char* how;
        void (*hold)(PlayingGame&);
        void (*release)(PlayingGame&);
    };
    const Case cases[] = {
        {"muted", [](PlayingGame& p) { p.stage().keyUp('M'); },
         [](PlayingGame& p) { p.stage().keyUp('M'); }},
        {"paused", [](PlayingGame& p) { p.stage().keyUp('P'); },
         [](PlayingGame& p) { p.stage().keyUp('P'); }},
        {"idle", [](PlayingGame& p) { p.notices.raise(platform::AppNotices::Kind::Idle); },
         [](PlayingGame& p) { p.tap("pauseBg.btn"); }},
        {"deactivated",
         [](PlayingGame& p) { p.notices.raise(platform::AppNotices::Kind::Deactivate); },
         [](PlayingGame& p) { p.tap("pauseBg.btn"); }},
    };
    for (const auto& c : cases) {
        c.hold(g);
        events();
        for (Feedback f : kEvery)
            g.game.root().feedback(f);
        EXPECT_EQ(events().find("sound play"), std::string::npos) << c.how;
        c.release(g);
        events();
        g.game.root().feedback(Feedback::Placing);
        EXPECT_EQ(events(), "sound play placeSnd 3 0\n") << "heard again after " << c.how;
        g.stage().advance(5000);
    }
}

// A placing and a refusal buzz, muted or not; nothing else does, and nothing with the setting off.
TEST_F(FeedbackSounds, APlacingAndARefusalBuzzUnlessTheSettingIsOff) {
    auto buzzes = [&] {
        g.events.str("");
        for (Feedback f : kEvery)
            g.game.root().feedback(f);
        std::istringstream said(g.events.str());
        std::string out;
        for (std::string line; std::getline(said, line);)
            if (line.rfind("vibrate ", 0) == 0) out += line + '\n';
        return out;
    };
    EXPECT_EQ(buzzes(), "vibrate 30\nvibrate 30\n");
    g.stage().keyUp('M');
    EXPECT_EQ(buzzes(), "vibrate 30\nvibrate 30\n") << "muted";
    g.stage().keyUp('M');
    g.stage().keyUp('P');
    EXPECT_EQ(buzzes(), "") << "paused";
    g.stage().keyUp('P');
    auto settings = g.game.root().playerSettings();
    settings.vibration = false;
    g.game.root().setPlayerSettings(settings);
    EXPECT_EQ(buzzes(), "") << "the setting off";
}

TEST_F(FeedbackSounds, APageTurnIsHeardWithTheClickAndSilentWhenMuted) {
    ASSERT_TRUE(g.tap("rmove"));
    EXPECT_EQ(events(), "sound play pageSnd 3 0\nsound play clickSnd 3 0\n")
        << "the arrow hears the press before the stage does";
    g.stage().advance(500);
    ASSERT_TRUE(g.tap("mute_btn"));
    events();
    ASSERT_TRUE(g.tap("lmove"));
    EXPECT_EQ(events(), "");
    EXPECT_FALSE(g.state().chk[49]) << "the page still turned";
}

// The click is still the last sound effect: a pause stops it, the loop, and the page sound that
// is still heard, in that order; a feedback sound long over is left alone.
TEST_F(FeedbackSounds, APauseStopsTheClickAsBeforeAndTheFeedbackStillHeard) {
    ASSERT_TRUE(g.tap("rmove"));
    events();
    g.stage().keyUp('P');
    EXPECT_EQ(events(), "sound stop clickSnd\nsound stop bgSnd\nsound stop pageSnd\n");
    g.stage().keyUp('P');
    ASSERT_TRUE(g.tap("lmove"));
    g.stage().advance(shell::kFeedbackLongestMs);
    events();
    g.stage().keyUp('P');
    EXPECT_EQ(events(), "sound stop clickSnd\nsound stop bgSnd\n");
}

TEST_F(FeedbackSounds, MutingStopsTheFeedbackStillHeard) {
    ASSERT_TRUE(g.tap("rmove"));
    events();
    g.stage().keyUp('M');
    EXPECT_EQ(events(), "sound stop bgSnd\nsound stop clickSnd\nsound stop pageSnd\n");
}

TEST(FeedbackSoundsOutOfPlay, AreSilentOnTheStartPages) {
    PlayingGame g;
    g.stage().advance(100);
    g.events.str("");
    for (Feedback f : kEvery)
        g.game.root().feedback(f);
    EXPECT_EQ(g.events.str(), "");
}

}  // namespace
}  // namespace wrenholt
