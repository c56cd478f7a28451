// Continuing a game saved at an awkward moment: a save inside a flight or a drag, or a quit between
// an item's landing and the next save, still gives back everything the player owned, once.
#include <gtest/gtest.h>

#include <map>

#include "game/ownership_check.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Value;
using test::PlayingGame;

struct SavedAt {
    const char* moment;
    std::map<std::string, Value> keys;  // over a game saved in "s6" with nothing taken yet
    int slot1;                          // what slot 1 holds after the continue
    int slot2;
};

const SavedAt kSaves[] = {
    {"an item in flight", {{"IOArr16", 1}}, 17, 1},
    {"an item landed, its flag not yet saved", {{"Invcount1", 17}}, 17, 1},
    {"an item landed, its flag saved", {{"Invcount1", 17}, {"IOArr16", 1}}, 17, 1},
    {"an item dragged out of its slot", {{"IOArr17", 1}}, 18, 1},
    {"an item used in its socket", {{"IOArr16", 1}, {"ckk1", true}}, 1, 1},
    {"a first piece in flight",
     {{"b3tNo6", 1}, {"tNo3", 1}, {"get3", true}, {"atNum3", 1}, {"inchk31", 1}},
     4,
     1},
    {"a second piece in flight",
     {{"b3tNo6", 1},
      {"b3tNo3", 1},
      {"tNo3", 2},
      {"get3", true},
      {"atNum3", 1},
      {"inchk31", 1},
      {"Invcount1", 4}},
     4,
     1},
    {"the last piece of a set dragged out",
     {{"b2tNo3", 1},
      {"tNo2", 0},
      {"get2", true},
      {"atNum2", 2},
      {"inchk21", 1},
      {"Invcount1", 17},
      {"IOArr16", 1}},
     17,
     3},
    {"a piece placed, one more held",
     {{"b3tNo6", 1},
      {"b3tNo3", 1},
      {"arrC1", 2},
      {"tNo3", 1},
      {"get3", true},
      {"atNum3", 1},
      {"inchk31", 1},
      {"Invcount1", 4}},
     4,
     1},
};

// A new game walked to "s6" and saved there.
std::map<std::string, Value> savedInTheGreenStudy() {
    PlayingGame g;
    g.startNewGame();
    g.tap("s3");
    g.tap("s6");
    return g.store.all();
}

TEST(ResumeRepair, EverythingOwnedIsBackOnceAfterTheContinue) {
    const auto base = savedInTheGreenStudy();
    ASSERT_EQ(base.at("savedValue"), Value(std::string("s6")));
    for (const auto& save : kSaves) {
        SCOPED_TRACE(save.moment);
        PlayingGame g;
        auto keys = base;
        for (const auto& [key, value] : save.keys)
            keys[key] = value;
        g.store.replaceAll(keys);
        g.stage().advance(100);
        ASSERT_TRUE(g.tap("dead"));
        ASSERT_EQ(g.scene(), "s6");
        g.stage().advance(1000);
        EXPECT_EQ(game::ownershipFaults(g.game), std::vector<std::string>{});
        EXPECT_EQ(g.state().isetArr.intAt(1), save.slot1);
        EXPECT_EQ(g.state().isetArr.intAt(2), save.slot2);
        EXPECT_EQ(g.store.get("Invcount1"), Value(save.slot1)) << "the repair is saved";
        ASSERT_NE(g.find("tobj16"), nullptr);
        const bool itemTaken = g.state().invArr.intAt(16) == 1;
        EXPECT_EQ(g.find("tobj16")->visible(), !itemTaken);
        EXPECT_EQ(g.store.get("IOArr16"), Value(itemTaken ? 1 : 0));
    }
}

// A save that lacks the bar's keys: every slot reads empty, the resume puts back what the
// bookkeeping says is held, and the next piece picked up lands in its slot.
TEST(ResumeRepair, ASaveWithoutTheBarsKeysGivesBackTheBarAndTheNextPieceLandsInIt) {
    auto keys = savedInTheGreenStudy();
    for (const auto& [key, value] : std::map<std::string, Value>{{"b2tNo3", 1},
                                                                 {"tNo2", 1},
                                                                 {"get2", true},
                                                                 {"atNum2", 2},
                                                                 {"inchk21", 1},
                                                                 {"IOArr16", 1}})
        keys[key] = value;
    for (int i = 1; i <= shell::kSlots; ++i)
        keys.erase("Invcount" + std::to_string(i));
    PlayingGame g;
    g.store.replaceAll(keys);
    g.stage().advance(100);
    ASSERT_TRUE(g.tap("dead"));
    g.stage().advance(1000);
    EXPECT_EQ(game::ownershipFaults(g.game), std::vector<std::string>{});
    EXPECT_EQ(g.state().isetArr.intAt(2), 3) << "set 2 in its own slot";
    EXPECT_EQ(g.state().isetArr.intAt(1), 17) << "the item in the lowest empty one";
    // A set new to the bar takes the lowest empty slot.
    ASSERT_TRUE(g.tap("Gobj46"));
    g.stage().advance(1000);
    EXPECT_FALSE(g.state().Fintake);
    EXPECT_EQ(g.state().atNum[3], 3);
    EXPECT_EQ(g.state().isetArr.intAt(3), 4);
    EXPECT_EQ(g.find("panel_mc.obj3")->currentFrame(), 4);
    EXPECT_EQ(game::ownershipFaults(g.game), std::vector<std::string>{});
}

}  // namespace
}  // namespace wrenholt
