// Where a pointer lands on drawn shapes: ellipses and polygons by their outlines, the rest by
// their boxes, nothing outside a mask, and the hand shown over whatever asks for it.
#include <gtest/gtest.h>

#include "platform/stage.hpp"
#include "support/inline_land.hpp"

namespace wrenholt::platform {
namespace {

const content::Land& shapesLand() {
    static const content::Land land = test::inlineLand(R"({
      "symbols": {
        "Root": {"children": [
            {"symbol": "Disc", "name": "disc", "x": 100, "y": 100},
            {"symbol": "Wedge", "name": "wedge", "x": 300, "y": 100},
            {"symbol": "Strip", "name": "strip", "x": 500, "y": 100, "mask": [500, 100, 50, 50]},
            {"symbol": "Holder", "name": "holder", "x": 800, "y": 100},
            {"symbol": "Knob", "name": "knob", "x": 1000, "y": 100}
        ]},
        "Disc": {"art": [{"shapes": [{"ellipse": [0, 0, 100, 50]}]}]},
        "Wedge": {"art": [{"shapes": [{"polygon": [0, 0, 100, 0, 0, 100]}]}]},
        "Strip": {"art": [{"shapes": [{"rect": [0, 0, 200, 50]}]}]},
        "Holder": {"art": [{"shapes": [{"rect": [0, 0, 100, 100]}]}],
                   "children": [{"symbol": "Knob", "name": "inner", "x": 10, "y": 10}]},
        "Knob": {"art": [{"shapes": [{"rect": [0, 0, 30, 30]}]}]}
      }})");
    return land;
}

struct Case {
    Point at;
    const char* hit;  // "" for nothing
};

TEST(HitShapes, OutlinesBoxesAndMasksDecideWhatIsHit) {
    Stage stage{shapesLand()};
    stage.launch();
    const Case cases[] = {
        {{150, 125}, "disc"},  {{102, 102}, ""},       // the box's corner lies outside the ellipse
        {{198, 125}, "disc"},  {{150, 148}, "disc"},   // just inside its rim
        {{310, 110}, "wedge"}, {{380, 180}, ""},       // in the box, beyond the slanted side
        {{345, 150}, "wedge"}, {{520, 120}, "strip"},  // under the mask
        {{600, 120}, ""},                              // drawn art, but masked away
    };
    for (const auto& c : cases) {
        Clip* hit = stage.hitTest(c.at);
        EXPECT_EQ(hit ? hit->name() : "", c.hit) << "at " << c.at.x << "," << c.at.y;
    }
}

TEST(HitShapes, TheHandShowsOverAnythingThatAsksForItOrSitsInsideSuch) {
    Stage stage{shapesLand()};
    stage.launch();
    Clip* holder = stage.root().child("holder");
    EXPECT_FALSE(stage.handCursorAt({815, 115}));
    holder->handCursor = true;
    EXPECT_TRUE(stage.handCursorAt({815, 115})) << "over the child of a hand-cursor clip";
    EXPECT_TRUE(stage.handCursorAt({880, 180})) << "over the clip's own art";
    EXPECT_FALSE(stage.handCursorAt({1015, 115})) << "another clip keeps the arrow";
    stage.root().child("knob")->handCursor = true;
    EXPECT_TRUE(stage.handCursorAt({1015, 115}));
    holder->setVisible(false);
    EXPECT_FALSE(stage.handCursorAt({815, 115})) << "a hidden clip shows no hand";
}

}  // namespace
}  // namespace wrenholt::platform
