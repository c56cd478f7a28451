// SVG pictures on the Cairo canvas: drawn into their box in order with the shapes, under the
// clip's transform and alpha, rendered once per size they are shown at, and never a pointer
// target.
#include "render/svg_art.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/stage.hpp"
#include "render/cairo_canvas.hpp"
#include "support/inline_land.hpp"
#include "support/painted_surface.hpp"

namespace wrenholt::render {
namespace {

// Left half red, right half blue, in a 100 x 50 picture.
constexpr const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"
  viewBox="0 0 100 50"><rect width="50" height="50" fill="#ff0000"/>
  <rect x="50" width="50" height="50" fill="#0000ff"/></svg>)";

content::Land artLand() {
    content::Land land = test::inlineLand(R"({
      "stage": {"width": 400, "height": 300, "background": "#000000"},
      "symbols": {
        "Root": {"art": [{"svg": "art/halves.svg", "box": [0, 0, 200, 100]},
                         {"shapes": [{"rect": [90, 40, 20, 20], "fill": "#00ff00"}]}],
          "children": [{"symbol": "Card", "name": "card", "x": 200, "y": 150, "scale": 0.5, "alpha": 0.5},
                       {"symbol": "Button", "name": "under", "x": 200, "y": 150}]},
        "Card": {"art": [{"svg": "art/halves.svg", "box": [0, 0, 200, 100]}]},
        "Button": {"kind": "button", "art": [{"shapes": [{"rect": [0, 0, 10, 10], "fill": "#ffffff"}]}]}
      }})");
    for (auto& [name, symbol] : land.symbols)
        for (auto& layer : symbol.art)
            if (layer.svg) layer.svg->data = kHalves;
    return land;
}

struct SvgPainted : ::testing::Test {
    content::Land land = artLand();
    platform::Stage stage{land};
    DrawList list;
    ArtCache art;
    std::optional<test::PaintedSurface> canvas;
    SvgPainted() { stage.launch(); }

    void draw(int w = 400, int h = 300) {
        canvas.emplace(w, h);
        list.update(stage);
        canvas->paint(land, list, art, w / 400.0, h / 300.0);
    }
    uint32_t at(int x, int y) { return canvas->at(x, y); }
};

TEST_F(SvgPainted, APictureFillsItsBoxInOrderWithTheShapes) {
    draw();
    EXPECT_EQ(at(5, 5), 0xFFFF0000u);
    EXPECT_EQ(at(95, 95), 0xFFFF0000u) << "the 100 x 50 picture is stretched to its 200 x 100 box";
    EXPECT_EQ(at(105, 5), 0xFF0000FFu);
    EXPECT_EQ(at(195, 95), 0xFF0000FFu);
    EXPECT_EQ(at(205, 50), 0xFF000000u) << "nothing outside the box";
    EXPECT_EQ(at(100, 50), 0xFF00FF00u) << "the layer after it is drawn over it";
}

TEST_F(SvgPainted, APlacedPictureTakesTheClipsPositionScaleAndAlpha) {
    draw();
    // Half size at (200, 150), half transparent over black.
    EXPECT_EQ(at(215, 175), 0xFF800000u);
    EXPECT_EQ(at(285, 195), 0xFF000080u);
    EXPECT_EQ(at(305, 175), 0xFF000000u);
    stage.root().child("card")->setAlpha(1);
    stage.root().child("card")->setScale(-0.5, 0.5);
    draw();
    EXPECT_EQ(at(195, 175), 0xFFFF0000u) << "a flipped clip shows the picture mirrored";
    EXPECT_EQ(at(105, 175), 0xFF0000FFu);
}

TEST_F(SvgPainted, EachPictureIsRenderedOncePerSizeItIsShownAt) {
    draw();
    EXPECT_EQ(art.parses(), 1) << "one file, parsed once for both layers";
    EXPECT_EQ(art.renders(), 2) << "the full-size and the half-size picture";
    stage.root().child("card")->setPosition(10, 200);
    draw();
    draw();
    EXPECT_EQ(art.renders(), 2) << "moving a picture or painting again renders nothing";
    draw(800, 600);
    EXPECT_EQ(art.renders(), 3)
        << "a larger window renders the root's picture again, sharp; the card at half size "
           "now takes the image the root's picture had";
    EXPECT_EQ(at(395, 195), 0xFF0000FFu);
    draw();
    EXPECT_EQ(art.renders(), 3) << "and the first size is still kept";
    EXPECT_EQ(art.parses(), 1);
}

TEST_F(SvgPainted, PicturesBeyondTheBudgetAreDroppedOldestFirst) {
    // Room for the pictures at 400 x 300 (200 x 100 and 100 x 50), not for one at 800 x 600.
    ArtCache small((200 * 100 + 100 * 50) * 4);
    auto drawWith = [&](int w, int h) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        list.update(stage);
        paint(cr, land, list, w / 400.0, h / 300.0, small);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    };
    drawWith(400, 300);
    EXPECT_EQ(small.bytes(), (200u * 100 + 100 * 50) * 4);
    drawWith(800, 600);
    EXPECT_EQ(small.renders(), 4) << "the 200 x 100 one was dropped for the 400 x 200 one";
    EXPECT_EQ(small.bytes(), 200u * 100 * 4) << "which went in its turn";
    drawWith(400, 300);
    EXPECT_EQ(small.renders(), 5);
    EXPECT_EQ(small.bytes(), (200u * 100 + 100 * 50) * 4);
}

TEST_F(SvgPainted, WhatAFrameDrawsStaysThoughItOutgrowsTheBudget) {
    // Room for the root's 200 x 100 picture alone; the card's 100 x 50 one is on the screen too.
    ArtCache small(200 * 100 * 4);
    auto frame = [&](int w, int h) {
        small.beginFrame();
        canvas.emplace(w, h);
        list.update(stage);
        canvas->paint(land, list, small, w / 400.0, h / 300.0);
    };
    for (int i = 0; i < 3; ++i)
        frame(400, 300);
    EXPECT_EQ(small.renders(), 2) << "nothing drawn afresh at each paint";
    EXPECT_EQ(small.bytes(), (200u * 100 + 100 * 50) * 4);
    frame(800, 600);
    EXPECT_EQ(small.renders(), 4);
    EXPECT_EQ(small.bytes(), (400u * 200 + 200 * 100) * 4)
        << "the images of the smaller window, off the screen, dropped; the frame's two kept";
    frame(800, 600);
    EXPECT_EQ(small.renders(), 4);
}

TEST_F(SvgPainted, APictureIsNeverAPointerTarget) {
    // The card's picture covers (205, 155); only the button's own square is a target there.
    EXPECT_EQ(stage.hitTest({205, 155}), stage.root().child("under"));
    EXPECT_EQ(stage.hitTest({250, 175}), nullptr) << "over the picture, outside every shape";
    EXPECT_EQ(stage.hitTest({150, 50}), nullptr) << "the root's picture is no target either";
}

}  // namespace
}  // namespace wrenholt::render
