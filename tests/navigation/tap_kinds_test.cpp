// What a tap does is known from the land once: each placed name has its kind, and a name the
// land does not place, or one the rules keep the dispatcher off, does nothing.
#include "navigation/tap_kinds.hpp"

#include <gtest/gtest.h>

#include "support/inline_land.hpp"

namespace wrenholt::navigation {
namespace {

using Kind = TapKind::Kind;

TEST(TapKinds, EachNameOfTheLandHasTheKindItsNameGives) {
    const TapKinds kinds(test::gameLand());
    struct Case {
        const char* name;
        Kind kind;
        int item = 0;            // Item
        int set = 0, piece = 0;  // Piece
    };
    const Case cases[] = {
        {"bck_btn", Kind::Back},
        {"s2", Kind::Hotspot},
        {"s31", Kind::Hotspot},
        {"tobj14", Kind::Item, 14},
        {"tobj17", Kind::Item, 17},
        {"Gobj21", Kind::Piece, 0, 1, 1},
        {"Gobj46", Kind::Piece, 0, 3, 6},
        {"Gobj143", Kind::Piece, 0, 13, 3},
        {"score_txt", Kind::Nothing},  // an "s" that is no label
        {"start_btn", Kind::Nothing},
        {"panel_mc.obj1", Kind::Nothing},
        {"pill1", Kind::Nothing},       // a lowercase "i" keeps the dispatcher off
        {"invObj", Kind::Nothing},      // the runtime's own
        {"instance12", Kind::Nothing},  // unnamed, so named by the runtime
        {"tobj99", Kind::Nothing},      // not placed in this land
        {"s99", Kind::Nothing},
        {"drw1", Kind::Nothing},
        {"", Kind::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TapKind& k = kinds.of(c.name);
        EXPECT_EQ(k.kind, c.kind);
        if (c.kind == Kind::Item) {
            EXPECT_EQ(k.item, c.item);
        }
        if (c.kind == Kind::Piece) {
            ASSERT_TRUE(k.piece);
            EXPECT_EQ(k.piece->set, c.set);
            EXPECT_EQ(k.piece->piece, c.piece);
        }
    }
}

TEST(TapKinds, ALandGivesItsOwnHotspotsAndThings) {
    const auto land = test::inlineLand(R"({"symbols": {
        "Root": {"frames": 2, "labels": [[1, "s1"], [2, "s7"]],
                 "children": [{"symbol": "Spot", "name": "s7"}, {"symbol": "Spot", "name": "s8"},
                              {"symbol": "Box", "name": "box"}]},
        "Box": {"children": [{"symbol": "Spot", "name": "tobj3"}, {"symbol": "Spot", "name": "Gobj52"},
                             {"symbol": "Spot", "name": "tobj3x"}]},
        "Spot": {"kind": "button"}}})");
    const TapKinds kinds(land);
    EXPECT_EQ(kinds.of("s7").kind, Kind::Hotspot);
    EXPECT_EQ(kinds.of("s8").kind, Kind::Nothing) << "no label of this root";
    EXPECT_EQ(kinds.of("s2").kind, Kind::Nothing) << "a label of another land";
    EXPECT_EQ(kinds.of("tobj3").item, 3);
    EXPECT_EQ(kinds.of("Gobj52").piece->set, 4);
    EXPECT_EQ(kinds.of("tobj3x").kind, Kind::Item) << "a thing whose number cannot be read";
    EXPECT_FALSE(kinds.of("tobj3x").item);
    EXPECT_EQ(kinds.of("box").kind, Kind::Nothing);
}

}  // namespace
}  // namespace wrenholt::navigation
