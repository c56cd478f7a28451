// The way out: the exit of the last scene, the ending, the score, starting over; and the links.
#include <gtest/gtest.h>

#include <functional>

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
    ASSERT_EQ(g.scene(), "startPage");
    EXPECT_EQ(g.find("dead")->currentFrame(), 1);
    EXPECT_FALSE(g.state().hkk[13]);
    ASSERT_TRUE(g.tap("start_btn"));
    ASSERT_TRUE(g.tap("play_btn"));
    EXPECT_EQ(g.find("time_txt")->text(), "00:00");
    g.stage().advance(1000);
    EXPECT_EQ(g.find("time_txt")->text(), "00:01") << "a new game's clock starts at 0";
}

// A saved game in the last scene with the exit open, an hour played.
PlayingGame& continueAtTheOpenExit(PlayingGame& g) {
    g.store.replaceAll({{"savedValue", Value(std::string("s25"))},
                        {"backArray0", Value(std::string("s22"))},
                        {"pFrame", Value(std::string("s22"))},
                        {"hkk13", true},
                        {"csk32", true},
                        {"timecount", 3600}});
    g.stage().advance(100);
    g.tap("dead");
    return g;
}

TEST(Ending, AContinuedGameLeftAtOnceScoresAllItsPlayTime) {
    PlayingGame g;
    continueAtTheOpenExit(g);
    EXPECT_EQ(g.find("time_txt")->text(), "00:00") << "the clock shows nothing before its tick";
    ASSERT_TRUE(g.tap("khit6"));
    g.stage().advance(1500);
    ASSERT_EQ(g.scene(), "gameover");
    EXPECT_EQ(g.state().tim, 3600);
    EXPECT_EQ(g.find("score_txt")->text(), "1667");
}

// What a player may try on the way out; none of it may wake the finished game.
struct EndingInput {
    const char* name;
    std::function<void(PlayingGame&)> apply;
};

const EndingInput kEndingInputs[] = {
    {"the pause button", [](PlayingGame& g) { g.tap("pause_btn"); }},
    {"P", [](PlayingGame& g) { g.stage().keyUp('P'); }},
    {"P twice", [](PlayingGame& g) { g.stage().keyUp('P'), g.stage().keyUp('P'); }},
    {"the mute button twice", [](PlayingGame& g) { g.tap("mute_btn"), g.tap("mute_btn"); }},
    {"M twice", [](PlayingGame& g) { g.stage().keyUp('M'), g.stage().keyUp('M'); }},
    {"idle", [](PlayingGame& g) { g.notices.raise(platform::AppNotices::Kind::Idle); }},
    {"deactivate, activate",
     [](PlayingGame& g) {
         g.notices.raise(platform::AppNotices::Kind::Deactivate);
         g.notices.raise(platform::AppNotices::Kind::Activate);
     }},
    {"a tap where the overlay resumes",
     [](PlayingGame& g) {
         platform::Rect b = g.find("pauseBg.btn")->stageBounds();
         platform::Point p{b.x + b.w / 2, b.y + b.h / 2};
         if (g.scene() == "gameover") return;  // there it is the way back to the start page
         g.stage().pointerDown(p);
         g.stage().pointerUp(p);
     }},
};

// The input in the exit's half second, on the ending, on the score screen and after 40 s of idle
// there; then the score screen leads to a fresh game.
void walkTheEndingWith(const EndingInput& input) {
    PlayingGame g;
    continueAtTheOpenExit(g);
    g.stage().advance(1050);  // one tick: 3601 seconds
    ASSERT_TRUE(g.tap("khit6"));
    g.stage().advance(200);
    input.apply(g);  // in the half second before the ending
    g.stage().advance(300);
    ASSERT_EQ(g.scene(), "fin");
    input.apply(g);
    g.stage().advance(1000);
    ASSERT_EQ(g.scene(), "gameover");
    g.events.str("");
    input.apply(g);
    g.stage().advance(40000);
    g.notices.raise(platform::AppNotices::Kind::Idle);
    input.apply(g);
    g.stage().advance(20000);

    EXPECT_EQ(g.find("score_txt")->text(), "1666") << "the clock stopped at the exit";
    EXPECT_FALSE(g.find("pauseBg")->visible());
    EXPECT_EQ(g.find("time_txt")->text(), "60:01");
    EXPECT_EQ(g.store.get("timecount"), Value(3601));
    EXPECT_FALSE(g.store.get("savedValue")) << "nothing saved the finished game again";
    EXPECT_EQ(g.events.str().find("sound play"), std::string::npos) << g.events.str();
    EXPECT_EQ(g.state().bgChannel, 0);
    PlayingGame relaunched;
    relaunched.relaunchOn(g);
    EXPECT_EQ(relaunched.find("dead")->currentFrame(), 1) << "no continue after the score";

    ASSERT_TRUE(g.tap("pAgain_btn"));
    ASSERT_EQ(g.scene(), "startPage");
    EXPECT_EQ(g.find("dead")->currentFrame(), 1);
    g.stage().advance(5000);
    ASSERT_TRUE(g.tap("start_btn"));
    ASSERT_TRUE(g.tap("play_btn"));
    EXPECT_EQ(g.scene(), "s1");
    EXPECT_FALSE(g.find("pauseBg")->visible());
    EXPECT_EQ(g.find("time_txt")->text(), "00:00");
    for (const char* shown : {"00:01", "00:02", "00:03"}) {
        g.stage().advance(1000);
        EXPECT_EQ(g.find("time_txt")->text(), shown) << "one clock, one second a second";
    }
}

TEST(Ending, FromTheExitOnNothingPausesMutesSavesOrStartsAClock) {
    for (const auto& input : kEndingInputs) {
        SCOPED_TRACE(input.name);
        walkTheEndingWith(input);
    }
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
    // The hosts are the build's settings (empty for the maker: the page's own site); the paths are
    // fixed. With no maker's site the logo opens the game's own about page, never the site's
    // home, which would be a second game.
    const std::string maker = shell::settings::kMakerHost, store = shell::settings::kStoreHost;
    const std::string home = maker.empty() ? "/about/wrenholt" : maker + "/";
    EXPECT_NE(e.find("browser open " + home + " _blank\n"), std::string::npos) << e;
    EXPECT_NE(e.find("browser open " + store + "/store/apps/developer?id=Quillmarsh -\n"),
              std::string::npos);
    EXPECT_NE(e.find("browser open " + maker + "/walkthrough/wrenholt/12702 -\n"),
              std::string::npos);
}

}  // namespace
}  // namespace wrenholt
