// Every lock and board that waits for something carries a lamp with the sign of what it waits for:
// dark while it waits, lit once that is done, wherever the player works it.
#include "game/gate_lamps.hpp"

#include <gtest/gtest.h>

#include "game/rules.hpp"
#include "puzzles/boards.hpp"
#include "shell/root_frames.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

struct Gated {
    std::string instance, gate;
    int workedFrame;
};

std::vector<Gated> gatedThings() {
    std::vector<Gated> out;
    for (const auto& l : game::gameRules().locks)
        if (!l.gate.empty()) out.push_back({l.instance, l.gate, l.workedFrame});
    auto clue = [](int hint) { return "hint" + std::to_string(hint); };
    for (const auto& b : puzzles::kTileSwapBoards)
        if (b.clueFlag) out.push_back({b.instance, clue(b.clueFlag), b.workedFrame});
    out.push_back({puzzles::kDotPathBoard.instance, clue(puzzles::kDotPathBoard.clueFlag),
                   puzzles::kDotPathBoard.workedFrame});
    out.push_back({puzzles::kButtonSequenceBoard.instance,
                   clue(puzzles::kButtonSequenceBoard.clueFlag),
                   puzzles::kButtonSequenceBoard.workedFrame});
    return out;
}

// The lamp's frame in the view where the thing is worked, continued there from a save.
int lampFrame(const Gated& g, bool gateOpen) {
    test::PlayingGame game;
    game.store.set("savedValue", platform::Value(shell::rootFrame(g.workedFrame).label));
    if (gateOpen) game.store.set(g.gate, platform::Value(true));
    game.stage().advance(100);
    EXPECT_TRUE(game.tap("dead"));
    game.stage().advance(100);
    const platform::Clip* lamp = game.find(g.instance + ".lamp");
    EXPECT_NE(lamp, nullptr) << g.instance << " has no lamp";
    EXPECT_TRUE(lamp && lamp->visibleOnStage()) << g.instance;
    return lamp ? lamp->currentFrame() : 0;
}

TEST(GateLamps, EachLightsOnceItsGateIsOpenAndNotBefore) {
    const auto things = gatedThings();
    ASSERT_EQ(things.size(), 10u) << "five locks and five boards wait for something";
    for (const auto& g : things) {
        EXPECT_EQ(lampFrame(g, false), 1) << g.instance << " waits for " << g.gate;
        EXPECT_EQ(lampFrame(g, true), 2) << g.instance << " is open to " << g.gate;
    }
}

TEST(GateLamps, ThingsWithoutAGateHaveNone) {
    shell::GameState s;
    EXPECT_FALSE(game::gateOpen(s, "drw4").has_value());
    EXPECT_FALSE(game::gateOpen(s, "puz2").has_value());
    EXPECT_EQ(game::gateOpen(s, "drw2"), std::optional<bool>(false));
    s.ckk[4] = true;
    EXPECT_EQ(game::gateOpen(s, "drw2"), std::optional<bool>(true)) << "the socket it waits for";
}

}  // namespace
}  // namespace wrenholt
