// The way out: the exit of the last scene, the ending, the score, starting over; and the links.
#include <gtest/gtest.h>

#include "shell/settings.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Value;
using test::PlayingGame;

TEST(Score, ComesFromThePlayClockAndNeverFallsBelowAHundred) {
    struct Case {
        int seconds, score;
    };
    for (const auto& c : {Case{60, 100000}, Case{600, 10000}, Case{3600, 1667}, Case{32000, 188},
                          Case{60302, 100}, Case{0, 100}})
        EXPECT_EQ(shell::scoreFor(c.seconds), c.score) << c.seconds;
}

TEST(Ending, TheOpenExitLeadsToTheEndingTheScoreAndANewStart) {
    PlayingGame g;
    g.startNewGame();
    g.state().hkk[13] = true;
    g.state().csk[32] = true;
    for (const char* h : {"s2", "s4", "s8", "s11", "s15", "s19", "s22", "s25"})
        ASSERT_TRUE(g.tap(h)) << h;
    EXPECT_EQ(g.find("pri")->currentFrame(), 3);
    g.store.set("timecount", 599);
    g.stage().advance(1000);
    ASSERT_TRUE(g.tap("khit6"));
    g.stage().advance(499);
    EXPECT_EQ(g.scene(), "s25");
    g.stage().advance(1);
    EXPECT_EQ(g.scene(), "fin");
    g.stage().advance(5000);
    EXPECT_EQ(g.scene(), "gameover") << "after one second";
    EXPECT_EQ(g.state().tim, 600) << "the clock stopped at the exit";
    EXPECT_EQ(g.find("score_txt")->text(), "10000");
    EXPECT_FALSE(g.store.get("savedValue"));
    EXPECT_NE(g.events.str().find("sound stopall"), std::string::npos);
    g.events.str("");
    g.stage().keyUp('P');
    EXPECT_FALSE(g.find("pauseBg")->visible()) << "keys are no longer handled";
    ASSERT_TRUE(g.tap("pAgain_btn"));
    EXPECT_EQ(g.scene(), "startPage");
    EXPECT_EQ(g.find("dead")->currentFrame(), 1);
    EXPECT_FALSE(g.state().hkk[13]);
    ASSERT_TRUE(g.tap("start_btn"));
    ASSERT_TRUE(g.tap("play_btn"));
    EXPECT_EQ(g.find("time_txt")->text(), "00:00");
    g.stage().advance(1000);
    EXPECT_EQ(g.find("time_txt")->text(), "00:01") << "a new game's clock starts at 0";
}

TEST(Links, OpenTheWalkthroughTheMakersHomeAndTheStore) {
    PlayingGame g;
    g.stage().advance(100);
    ASSERT_TRUE(g.tap("logo_mc"));
    ASSERT_TRUE(g.tap("android_btn"));
    g.tap("start_btn");
    g.tap("play_btn");
    ASSERT_TRUE(g.tap("walkthrough_btn"));
    const std::string e = g.events.str();
    // The hosts are the build's settings (empty for the maker: the page's own site); the paths are fixed.
    const std::string maker = shell::settings::kMakerHost, store = shell::settings::kStoreHost;
    EXPECT_NE(e.find("browser open " + maker + "/ _blank\n"), std::string::npos) << e;
    EXPECT_NE(e.find("browser open " + store + "/store/apps/developer?id=Quillmarsh -\n"),
              std::string::npos);
    EXPECT_NE(e.find("browser open " + maker + "/walkthrough/wrenholt/12702 -\n"), std::string::npos);
}

}  // namespace
}  // namespace wrenholt
