// The state record: its defaults, the reset at the start page, and the int fields' reading.
#include "shell/game_state.hpp"

#include <gtest/gtest.h>

#include "shell/state_json.hpp"

namespace wrenholt::shell {
namespace {

TEST(GameState, DefaultsFollowTheRecordsTable) {
    GameState s;
    EXPECT_EQ(s.backArray, std::vector<std::string>{"s1"});
    EXPECT_EQ(s.tcount, 1);
    EXPECT_EQ(s.isetArr.size(), 55u);
    EXPECT_EQ(s.isetArr.intAt(54), 1);
    EXPECT_EQ(s.invArr.intAt(72), 0);
    EXPECT_EQ(s.rowArr.size(), 5u);
    EXPECT_EQ(s.arr[3].intAt(2), 4);
    EXPECT_EQ(s.arr[14].size(), 15u);
    EXPECT_EQ(s.holder("arrB").size(), 8u);
    EXPECT_EQ(s.bgTransForm, 1.2);
    auto j = stateToJson(s);
    EXPECT_EQ(j["bArr3"], nlohmann::json::parse(R"(["", 0, 0, 0, 0, 0, 0])"));
    EXPECT_EQ(j["inchk7"], nlohmann::json::parse(R"(["", 0])"));
    EXPECT_TRUE(j.contains("chk50"));
    EXPECT_FALSE(j.contains("chk51"));
    EXPECT_FALSE(j.contains("arr9")) << "only the locks of the game have dial lists";
}

TEST(GameState, TheStartPageResetKeepsOnlyTheBackTarget) {
    GameState s;
    s.pFrame = "s4";
    s.chk[7] = true;
    s.tim = 90;
    s.backArray.clear();
    s.bArr[3].set(6, 1);
    s.resetToDefaults();
    EXPECT_EQ(s.pFrame, "s4");
    EXPECT_FALSE(s.chk[7]);
    EXPECT_EQ(s.tim, 0);
    EXPECT_EQ(s.backArray, std::vector<std::string>{"s1"});
    EXPECT_EQ(s.bArr[3].intAt(6), 0);
}

TEST(GameState, ANewGameExtendsEverySetListToThirtyPieces) {
    GameState s;
    EXPECT_EQ(s.bArr[1].size(), 8u);
    s.applyNewGame();
    for (int k = 1; k <= kSets; ++k) {
        ASSERT_EQ(s.bArr[k].size(), 31u) << k;
        EXPECT_EQ(s.bArr[k].intAt(30), 0);
    }
    EXPECT_EQ(s.holder("arrN").size(), 11u);
    EXPECT_EQ(s.holder("arrN").intAt(10), 1);
}

TEST(GameState, IntFieldsCutFractionsAndReadDigits) {
    struct Case {
        Value in;
        std::int32_t out;
    };
    for (const auto& [in, out] : std::vector<Case>{{2.9, 2},
                                                   {-2.9, -2},
                                                   {std::string("42"), 42},
                                                   {std::string("4x"), 0},
                                                   {true, 1},
                                                   {Value{}, 0},
                                                   {1e12, 2147483647}})
        EXPECT_EQ(platform::toInt(in), out) << platform::toText(in);
}

}  // namespace
}  // namespace wrenholt::shell
