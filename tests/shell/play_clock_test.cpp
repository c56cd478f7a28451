// The play clock: what it shows, what it saves every second, and when it asks for adverts.
#include <gtest/gtest.h>

#include "shell/save_rules.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Value;
using test::PlayingGame;

std::string clockText(PlayingGame& g) {
    return g.find("time_txt")->text();
}

TEST(PlayClock, CountsPlaySecondsInTheStoreAndSavesEachTick) {
    PlayingGame g;
    g.startNewGame();
    EXPECT_EQ(clockText(g), "00:00");
    g.stage().advance(999);
    EXPECT_EQ(clockText(g), "00:00");
    g.stage().advance(1);
    EXPECT_EQ(clockText(g), "00:01");
    EXPECT_EQ(g.store.get("timecount"), Value(1));
    g.state().chk[8] = true;
    g.stage().advance(2000);
    EXPECT_EQ(g.state().tim, 3);
    EXPECT_EQ(g.store.get("chk8"), Value(true)) << "every tick saves the game";
}

TEST(PlayClock, ShowsMinutesAndSecondsWithoutCappingTheMinutes) {
    struct Case {
        int stored;
        const char* shown;
    };
    for (const auto& c :
         {Case{58, "00:59"}, Case{59, "01:00"}, Case{5998, "99:59"}, Case{5999, "100:00"}}) {
        PlayingGame g;
        g.startNewGame();
        g.store.set("timecount", c.stored);
        g.stage().advance(1000);
        EXPECT_EQ(clockText(g), c.shown) << c.stored;
    }
}

TEST(PlayClock, StopsAtItsBoundInsteadOfOverflowing) {
    struct Case {
        std::int32_t stored, after;
        const char* shown;
    };
    const std::int32_t last = shell::kMaxPlaySeconds;
    for (const auto& c : {Case{last - 1, last, "525600:00"}, Case{last, last, "525600:00"}}) {
        SCOPED_TRACE(c.stored);
        PlayingGame g;
        g.startNewGame();
        g.store.set("timecount", c.stored);
        g.stage().advance(3000);
        EXPECT_EQ(g.store.get("timecount"), Value(c.after));
        EXPECT_EQ(clockText(g), c.shown);
    }
}

TEST(PlayClock, WalkingBackToTheFirstSceneStartsNoSecondClock) {
    PlayingGame g;
    g.startNewGame();
    ASSERT_TRUE(g.tap("s2"));
    ASSERT_TRUE(g.tap("s1"));
    g.stage().advance(3000);
    EXPECT_EQ(g.store.get("timecount"), Value(3));
}

TEST(PlayClock, AsksForATimedAdvertOnceAtEachFiveMinutes) {
    PlayingGame g;
    g.startNewGame();
    g.store.set("timecount", 298);
    g.events.str("");
    g.stage().advance(3000);
    EXPECT_EQ(g.events.str(), "advert show wrenholt-timed\n");
    g.store.set("timecount", 1799);
    g.stage().advance(2000);
    EXPECT_EQ(g.events.str(), "advert show wrenholt-timed\nadvert show wrenholt-timed\n")
        << "1800 is the last; 1801 asks for none";
}

TEST(PlayClock, WithoutAdvertsTheBootFrameSaysSoOnceAndTheClockRunsAlike) {
    PlayingGame g(false);
    EXPECT_EQ(g.events.str(), "log the advert service will not work on this platform\n");
    g.startNewGame();
    g.store.set("timecount", 299);
    g.stage().advance(1000);
    EXPECT_EQ(clockText(g), "05:00");
    EXPECT_EQ(g.events.str().find("advert show"), std::string::npos);
}

}  // namespace
}  // namespace wrenholt
