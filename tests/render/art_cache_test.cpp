// The art the painter keeps is bounded by its surface: as many screenfuls as it keeps, the least
// recently shown dropped first with its parsed file, and a picture dropped is drawn again on
// demand to the same pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/stage.hpp"
#include "render/draw_list.hpp"
#include "render/painter.hpp"
#include "support/inline_land.hpp"

namespace wrenholt::render {
namespace {

constexpr int kViews = 6, kW = 200, kH = 100;

// Each view's picture fills the stage with a gradient and a disc of its own, so that pixels
// drawn from another picture or from a scaled one would differ.
std::string picture(int view) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
      <defs><radialGradient id="g"><stop offset="0" stop-color="#)svg" +
           std::to_string(view) + R"svg(0f0a0"/><stop offset="1" stop-color="#102040"/>
      </radialGradient></defs><rect width="200" height="100" fill="url(#g)"/>
      <circle cx=")svg" + std::to_string(20 + 30 * view) + R"svg(" cy="50" r="17" fill="#f0e0c0"
        stroke="#000" stroke-width="1.5"/></svg>)svg";
}

content::Land viewsLand() {
    std::string layers;
    for (int v = 1; v <= kViews; ++v)
        layers += std::string(v > 1 ? "," : "") + R"({"frames": )" + std::to_string(v) +
                  R"(, "svg": "art/v)" + std::to_string(v) + R"(.svg", "box": [0, 0, 200, 100]})";
    content::Land land = test::inlineLand(R"({"stage": {"width": 200, "height": 100},
      "symbols": {"Root": {"frames": )" + std::to_string(kViews) + R"(, "art": [)" + layers + "]}}}");
    for (auto& layer : land.symbols["Root"].art)
        layer.svg->data = picture(std::stoi(layer.svg->file.substr(5)));
    return land;
}

struct WalkedViews : ::testing::Test {
    content::Land land = viewsLand();
    platform::Stage stage{land};
    DrawList list;
    Painter painter;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    WalkedViews() { stage.launch(); }
    ~WalkedViews() override { cairo_surface_destroy(surface); }

    // The view's pixels as the painter left them.
    std::vector<unsigned char> show(int view) {
        stage.root().gotoAndStop(view);
        list.update(stage);
        painter.paint(surface, land, list);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        return {data, data + cairo_image_surface_get_stride(surface) *
                             cairo_image_surface_get_height(surface)};
    }
    int renders() { return painter.art().renders(); }
};

TEST_F(WalkedViews, TheMostRecentlyShownAreKeptTheLeastDroppedAndDrawnAgainAlike) {
    constexpr std::size_t kScreen = 4u * kW * kH;
    static_assert(Painter::kScreensOfArtKept == 4, "the walk below keeps four views");
    const auto first = show(1);
    for (int v = 2; v <= 5; ++v)
        show(v);
    EXPECT_EQ(renders(), 5);
    EXPECT_EQ(painter.art().budget(), 4 * kScreen) << "four screenfuls of this surface";
    EXPECT_EQ(painter.art().bytes(), 4 * kScreen) << "view 1 dropped for view 5";
    EXPECT_EQ(painter.art().parsedFiles(), 4u) << "and its parsed file with it";

    show(2);
    EXPECT_EQ(renders(), 5) << "view 2 was kept";
    show(6);
    EXPECT_EQ(renders(), 6);
    show(2);
    EXPECT_EQ(renders(), 6) << "shown again after view 3, view 2 outlived it";
    show(3);
    EXPECT_EQ(renders(), 7) << "view 3, the least recently shown, was dropped for view 6";
    EXPECT_LE(painter.art().bytes(), painter.art().budget());

    const int parsed = painter.art().parses();
    EXPECT_EQ(show(1), first) << "a dropped picture is drawn again pixel for pixel";
    EXPECT_EQ(renders(), 8);
    EXPECT_EQ(painter.art().parses(), parsed + 1) << "from its file parsed again";
}

TEST_F(WalkedViews, ALargerSurfaceKeepsAsManyScreensOfItsOwn) {
    cairo_surface_destroy(surface);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2 * kW, 2 * kH);
    for (int v = 1; v <= kViews; ++v)
        show(v);
    EXPECT_EQ(painter.art().budget(), 4u * 4 * kW * kH * 4);
    EXPECT_EQ(painter.art().bytes(), 4u * 4 * kW * kH * 4) << "the last four views, at the size shown";
}

}  // namespace
}  // namespace wrenholt::render
