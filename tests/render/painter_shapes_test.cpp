// The painter's less plain promises: centred text sits about its point or field, a radial
// gradient runs from its centre out, and a mask cuts what lies outside it.
#include <gtest/gtest.h>

#include "platform/stage.hpp"
#include "render/cairo_canvas.hpp"
#include "support/inline_land.hpp"
#include "support/painted_surface.hpp"

namespace wrenholt::render {
namespace {

const content::Land& shapesLand() {
    static const content::Land land = test::inlineLand(R"({
      "stage": {"width": 400, "height": 200, "background": "#000000"},
      "symbols": {
        "Root": {"art": [{"shapes": [
            {"text": "WWW", "at": [100, 60], "size": 30, "align": "center", "fill": "#00ff00"},
            {"rect": [200, 0, 200, 100],
             "fill": {"radial": [300, 50, 50], "stops": [[0, "#ff0000"], [1, "#0000ff"]]}}]}],
          "children": [{"symbol": "Field", "name": "field", "x": 0, "y": 100},
                       {"symbol": "Bar", "name": "bar", "x": 200, "y": 120,
                        "mask": [200, 120, 60, 60]}]},
        "Field": {"kind": "text", "text": {"size": 30, "width": 200, "height": 60, "color": "#00ff00",
                                           "align": "center", "default": "WW"}},
        "Bar": {"art": [{"shapes": [{"rect": [0, 0, 200, 60], "fill": "#ffffff"}]}]}
      }})");
    return land;
}

struct PaintedShapes : ::testing::Test {
    platform::Stage stage{shapesLand()};
    DrawList list;
    ArtCache art;
    test::PaintedSurface canvas{400, 200};
    PaintedShapes() {
        stage.launch();
        list.update(stage);
        canvas.paint(stage.land(), list, art);
    }

    uint32_t at(int x, int y) { return canvas.at(x, y); }
    int channel(int x, int y, int shift) { return canvas.channel(x, y, shift); }
    // The mean x of the green ink within a band of rows, and how much ink there is.
    std::pair<double, int> greenInk(int x0, int x1, int y0, int y1) {
        double sum = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (channel(x, y, 8) > 128) {
                    sum += x;
                    ++n;
                }
        return {n ? sum / n : -1, n};
    }
};

TEST_F(PaintedShapes, CentredTextSitsAboutItsPointAndWithinItsField) {
    auto [shapeMid, shapeInk] = greenInk(0, 200, 20, 70);
    EXPECT_GT(shapeInk, 100);
    EXPECT_NEAR(shapeMid, 100, 4) << "a centred text shape is centred on its point";
    auto [fieldMid, fieldInk] = greenInk(0, 200, 100, 160);
    EXPECT_GT(fieldInk, 100);
    EXPECT_NEAR(fieldMid, 100, 4) << "a centred field is centred in its width";
}

TEST_F(PaintedShapes, ARadialGradientRunsFromItsCentreOut) {
    EXPECT_GT(channel(300, 50, 16), 240) << "red at the centre";
    EXPECT_LT(channel(300, 50, 0), 15);
    EXPECT_GT(channel(349, 50, 0), 200) << "blue at the rim";
    EXPECT_GT(channel(395, 95, 0), 240) << "and beyond it";
    int halfway = channel(325, 50, 16);
    EXPECT_GT(halfway, 80);
    EXPECT_LT(halfway, 180);
}

TEST_F(PaintedShapes, AMaskCutsWhatLiesOutsideIt) {
    EXPECT_EQ(at(230, 150), 0xFFFFFFFFu) << "inside the mask";
    EXPECT_EQ(at(300, 150), 0xFF000000u) << "outside it nothing is drawn";
}

}  // namespace
}  // namespace wrenholt::render
