// The monkey's checks at rest: quiet on a sound game, and each one speaks up on the fault it is
// there for, made by hand in the record or on stage.
#include "checks.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "cli/script.hpp"
#include "cli/session.hpp"
#include "monkey.hpp"
#include "shell/state_json.hpp"
#include "support/playing_game.hpp"

namespace wrenholt::monkey {
namespace {

struct Fault {
    const char* name;
    std::function<void(test::PlayingGame&)> make;
    const char* says;
};

class MonkeyChecks : public ::testing::TestWithParam<Fault> {};

TEST_P(MonkeyChecks, FindTheFault) {
    test::PlayingGame g;
    g.startNewGame();
    g.stage().advance(1000);
    ASSERT_TRUE(g.tap("Gobj21")) << "the first scene's piece";
    g.stage().advance(1000);
    ASSERT_TRUE(checkAtRest(g.game).empty()) << checkAtRest(g.game).front();
    GetParam().make(g);
    auto problems = checkAtRest(g.game);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find(GetParam().says), std::string::npos) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MonkeyChecks,
    ::testing::Values(Fault{"StuckGuard", [](test::PlayingGame& g) { g.state().Fintake = true; },
                            "a flight or a drag is still under way"},
                      Fault{"StuckBlocker",
                            [](test::PlayingGame& g) { g.find("stopAction_mc")->setVisible(true); },
                            "stopAction_mc is still shown"},
                      Fault{"PieceReturnedTwice",
                            [](test::PlayingGame& g) { g.state().tNo[1] = 2; },
                            "set 1: 1 picked up, but 2 held and 0 placed"},
                      Fault{"SlotKeptAfterTheLastPiece",
                            [](test::PlayingGame& g) {
                                g.state().tNo[1] = 0;
                                g.state().holder("arrB").set(3, 2);
                            },
                            "set 1: 0 held, but 1 slots hold it"},
                      Fault{"SetInTwoSlots",
                            [](test::PlayingGame& g) {
                                g.state().isetArr.set(2, 2);
                                g.find("panel_mc.obj2")->gotoAndStop(2);
                            },
                            "set 1: 1 held, but 2 slots hold it"},
                      Fault{"SlotLooksOtherThanItsRecord",
                            [](test::PlayingGame& g) { g.find("panel_mc.obj1")->gotoAndStop(1); },
                            "slot 1 shows frame 1 but holds 2"},
                      Fault{"ItemTakenButNowhere",
                            [](test::PlayingGame& g) { g.state().invArr.set(14, 1); },
                            "item 14 is taken, but it is in 0 slots and sockets"},
                      Fault{"ItemInASocketAndASlot",
                            [](test::PlayingGame& g) {
                                g.state().invArr.set(16, 1);
                                g.state().ckk[1] = true;
                                g.state().isetArr.set(3, 17);
                                g.find("panel_mc.obj3")->gotoAndStop(17);
                            },
                            "item 16 is taken, but it is in 2 slots and sockets"}),
    [](const ::testing::TestParamInfo<Fault>& param) { return param.param.name; });

// A seed plays the same every time, and its script played by the driver on a fresh save file
// arrives at the same record: that is what makes a failing seed's script a bug report.
TEST(Monkey, ASeedsScriptReplaysItExactly) {
    namespace fs = std::filesystem;
    Settings settings;
    settings.seed = 7;
    settings.events = 300;
    settings.storePath = (fs::temp_directory_path() / "wrenholt-monkey-test.db").string();
    Outcome first = run(test::gameLand(), settings);
    Outcome again = run(test::gameLand(), settings);
    EXPECT_EQ(first.script, again.script);
    // It plays all its events, or stops at the batch where a check failed.
    EXPECT_TRUE(first.events >= 300 || !first.problems.empty()) << first.events;
    EXPECT_EQ(first.problems, again.problems);

    std::string replayStore = settings.storePath + ".replay";
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(replayStore + suffix);
    std::ostringstream out;
    {
        cli::Options options;
        options.storePath = replayStore;
        cli::Session session(test::gameLand(), options, out);
        cli::Script script(session);
        std::istringstream in(first.script);
        script.run(in);
        EXPECT_EQ(shell::stateToJson(session.game().root().state()).dump(), first.finalState);
    }
    for (const std::string& f : {settings.storePath, replayStore})
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(f + suffix);
}

}  // namespace
}  // namespace wrenholt::monkey
