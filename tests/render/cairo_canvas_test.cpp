// What the painter puts on the page: shapes where they stand, a halo round a glowing clip,
// text in the field's colour, nothing of a hidden clip; and a draw list rebuilt only on change.
#include "render/cairo_canvas.hpp"

#include <gtest/gtest.h>

#include "platform/stage.hpp"
#include "support/inline_land.hpp"
#include "support/painted_surface.hpp"

namespace wrenholt::render {
namespace {

const content::Land& paintLand() {
    static const content::Land land = test::inlineLand(R"({
      "stage": {"width": 200, "height": 200, "background": "#000000"},
      "symbols": {
        "Root": {"art": [{"shapes": [{"rect": [10, 10, 40, 40], "fill": "#ff0000"}]}],
          "children": [{"symbol": "Blue", "name": "halo", "x": 100, "y": 100},
                       {"symbol": "Blue", "name": "hidden", "x": 10, "y": 150, "visible": false},
                       {"symbol": "Label", "name": "label", "x": 60, "y": 10}]},
        "Blue": {"art": [{"shapes": [{"rect": [0, 0, 40, 40], "fill": "#0000ff"}]}]},
        "Label": {"kind": "text", "text": {"size": 30, "width": 120, "height": 40, "color": "#00ff00",
                                           "default": "WWW"}}
      }})");
    return land;
}

struct Painted : ::testing::Test {
    platform::Stage stage{paintLand()};
    DrawList list;
    ArtCache art;
    test::PaintedSurface canvas{200, 200};
    Painted() { stage.launch(); }

    void draw() {
        list.update(stage);
        canvas.paint(stage.land(), list, art);
    }
    uint32_t at(int x, int y) { return canvas.at(x, y); }
    int red(int x, int y) { return canvas.channel(x, y, 16); }
    int green(int x, int y) { return canvas.channel(x, y, 8); }
    int blue(int x, int y) { return canvas.channel(x, y, 0); }
};

TEST_F(Painted, ShapesTextAndHiddenClips) {
    draw();
    EXPECT_EQ(at(30, 30), 0xFFFF0000u);
    EXPECT_EQ(at(120, 120), 0xFF0000FFu);
    EXPECT_EQ(at(30, 170), 0xFF000000u) << "a hidden clip draws nothing";
    int greenPixels = 0;
    for (int x = 60; x < 180; ++x)
        for (int y = 10; y < 50; ++y)
            greenPixels += green(x, y) > 128 ? 1 : 0;
    EXPECT_GT(greenPixels, 100);
}

TEST_F(Painted, AGlowingClipHasASoftHalo) {
    draw();
    EXPECT_EQ(red(95, 120), 0);
    stage.root().child("halo")->setGlow(platform::Glow{0xFF0000, 1, 8, 8, 2, 2});
    draw();
    EXPECT_GT(red(95, 120), 40) << "just outside the clip";
    EXPECT_GT(red(97, 120), red(93, 120)) << "fading away from the edge";
    EXPECT_EQ(red(80, 120), 0) << "no further than the blur";
    EXPECT_EQ(at(120, 120), 0xFF0000FFu) << "the clip itself stays on top";
}

TEST_F(Painted, TheDrawListIsRebuiltOnlyWhenTheTreeChanged) {
    EXPECT_TRUE(list.update(stage));
    EXPECT_FALSE(list.update(stage));
    stage.root().child("halo")->setPosition(100, 100);
    EXPECT_FALSE(list.update(stage)) << "setting the same position changes nothing";
    stage.root().child("halo")->setX(90);
    EXPECT_TRUE(list.update(stage));
}

}  // namespace
}  // namespace wrenholt::render
