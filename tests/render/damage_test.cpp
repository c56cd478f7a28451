// Repainting only what changed: after every step of play the surface painted by damage equals a
// full repaint pixel for pixel, in several views and at an uneven scale, and a small change
// repaints a small part (the clock's tick only the clock).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/stage.hpp"
#include "render/painter.hpp"
#include "support/playing_game.hpp"

namespace wrenholt::render {
namespace {

struct Surface {
    cairo_surface_t* s;
    Surface(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
    ~Surface() { cairo_surface_destroy(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

class Damage : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    test::PlayingGame g;
    int width = GetParam().first, height = GetParam().second;
    Surface damaged{width, height}, full{width, height};
    Painter painter;
    DrawList list;
    ArtCache fullArt;

    // Paints the step both ways; the share of the surface the damage repainted.
    double step(const std::string& what) {
        list.update(g.stage());
        const auto& rects = painter.paint(damaged.s, g.stage().land(), list);
        cairo_t* cr = cairo_create(full.s);
        paint(cr, g.stage().land(), list, static_cast<double>(width) / g.stage().land().width,
              static_cast<double>(height) / g.stage().land().height, fullArt);
        cairo_destroy(cr);
        cairo_surface_flush(full.s);
        EXPECT_EQ(differingPixels(), 0) << what << ": first at " << firstX << ", " << firstY;
        long area = 0;
        for (const auto& r : rects)
            area += r.area();
        return static_cast<double>(area) / (width * height);
    }
    // Pixels where the damaged surface and the full repaint differ; the first is kept.
    int firstX = -1, firstY = -1;
    int differingPixels() {
        const int stride = cairo_image_surface_get_stride(full.s);
        const unsigned char* a = cairo_image_surface_get_data(damaged.s);
        const unsigned char* b = cairo_image_surface_get_data(full.s);
        int differing = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (std::memcmp(a + y * stride + x * 4, b + y * stride + x * 4, 4) != 0)
                    if (!differing++) firstX = x, firstY = y;
        return differing;
    }
    platform::Clip& root() { return g.stage().root(); }
    // The visible children of the view that draw something, in drawing order.
    std::vector<platform::Clip*> drawnChildren() {
        std::vector<platform::Clip*> out;
        for (const auto& c : root().children())
            if (c->visible() && c->stageBounds().w > 4 && c->stageBounds().w < 400)
                out.push_back(c.get());
        return out;
    }
};

TEST_P(Damage, AfterEveryMoveTheDamagedRepaintEqualsAFullRepaint) {
    g.stage().advance(100);
    step("the start page");
    g.startNewGame();
    step("the first scene");
    for (const char* view : {"s1", "s5", "s19", "s2"}) {
        g.game.root().gotoLabel(view);
        g.stage().drain();
        step(std::string(view) + ": arriving");
        auto children = drawnChildren();
        ASSERT_GE(children.size(), 3u) << view;
        platform::Clip* mover = children[children.size() / 2];
        for (int k = 1; k <= 6; ++k) {
            mover->setPosition(mover->x() + 7.3 * k, mover->y() - 3.1 * k);
            double share = step(std::string(view) + ": moving " + mover->name());
            EXPECT_LT(share, 0.2) << view << ": one moving element repaints a small part";
        }
        children[0]->setGlow(platform::Glow{0xFFCC00, 1, 8, 8, 2, 2});
        step(std::string(view) + ": glowing");
        children[0]->setPosition(children[0]->x() + 11.5, children[0]->y() + 2.25);
        step(std::string(view) + ": moving while glowing");
        children[0]->setGlow(std::nullopt);
        step(std::string(view) + ": glow off");
        children[1]->setAlpha(0.4);
        step(std::string(view) + ": fading");
        children[1]->setVisible(false);
        step(std::string(view) + ": hiding");
        children[1]->setVisible(true);
        children[1]->setScale(1.37, 0.81);
        step(std::string(view) + ": showing stretched");
        g.stage().advance(1000);
        step(std::string(view) + ": a second of play");
    }
}

TEST_P(Damage, TheClocksTickRepaintsOnlyTheClock) {
    g.startNewGame();
    g.stage().advance(500);
    step("the first scene");
    g.stage().advance(1000);
    list.update(g.stage());
    const auto& rects = painter.paint(damaged.s, g.stage().land(), list);
    platform::Rect clock = g.find("time_txt")->stageBounds();
    const double sx = static_cast<double>(width) / g.stage().land().width,
                 sy = static_cast<double>(height) / g.stage().land().height;
    ASSERT_FALSE(rects.empty());
    for (const auto& r : rects) {
        EXPECT_GE(r.x, clock.x * sx - 6);
        EXPECT_GE(r.y, clock.y * sy - 6);
        EXPECT_LE(r.x + r.w, clock.right() * sx + 6);
        EXPECT_LE(r.y + r.h, clock.bottom() * sy + 6);
    }
}

// The measures of a text field are kept from one list to the next: a text that comes back, or
// a field whose text changes under the same style, must still be repainted where it now lies.
TEST_P(Damage, ATextThatChangesAndComesBackRepaintsWhereItLies) {
    g.startNewGame();
    g.stage().advance(500);
    step("the first scene");
    platform::Clip* clock = g.find("time_txt");
    ASSERT_NE(clock, nullptr);
    const std::string ticked = clock->text();
    for (const char* text : {"1", "88:88:88", "1", "", "88:88:88", "88:88:88", "W", "1"}) {
        clock->setText(text);
        step(std::string("the clock showing \"") + text + "\"");
    }
    clock->setText(ticked);
    step("the clock as it ticked");
}

// SVG pictures moved, faded and flipped over another picture and a gradient.
TEST_P(Damage, PicturesAndGradientsMovedOverEachOtherRepaintAsAFullRepaint) {
    std::ifstream in(WRENHOLT_TEST_DIR "/web/art_land/art/sample.svg");
    const std::string svg(std::istreambuf_iterator<char>(in), {});
    content::Land land = test::inlineLand(R"({
      "symbols": {
        "Root": {"art": [{"svg": "art/sample.svg", "box": [0, 0, 1280, 600]},
                         {"shapes": [{"rect": [0, 600, 1280, 120],
                                      "fill": {"linear": [0, 600, 0, 720], "stops": [[0, "#203040"], [1, "#101820"]]}}]}],
          "children": [{"symbol": "Card", "name": "card", "x": 100.3, "y": 80.6, "scale": 0.3},
                       {"symbol": "Glow", "name": "glow", "x": 600, "y": 300}]},
        "Card": {"art": [{"svg": "art/sample.svg", "box": [0, 0, 1280, 600]}]},
        "Glow": {"art": [{"shapes": [{"ellipse": [-60, -60, 120, 120],
                                      "fill": {"radial": [0, 0, 60], "stops": [[0, "#ffeeaa"], [1, "#ffeeaa00"]]}}]}]}
      }})");
    for (auto& [name, symbol] : land.symbols)
        for (auto& layer : symbol.art)
            if (layer.svg) layer.svg->data = svg;
    platform::Stage stage(land);
    stage.launch();
    const double sx = static_cast<double>(width) / land.width,
                 sy = static_cast<double>(height) / land.height;
    auto check = [&](const std::string& what) {
        list.update(stage);
        painter.paint(damaged.s, land, list);
        cairo_t* cr = cairo_create(full.s);
        paint(cr, land, list, sx, sy, fullArt);
        cairo_destroy(cr);
        cairo_surface_flush(full.s);
        EXPECT_EQ(differingPixels(), 0) << what;
    };
    check("arriving");
    platform::Clip* card = stage.root().child("card");
    platform::Clip* glow = stage.root().child("glow");
    for (int k = 1; k <= 8; ++k) {
        card->setPosition(card->x() + 37.37, card->y() + 11.11 * (k % 3));
        glow->setPosition(glow->x() - 23.3, glow->y() + 4.7);
        check("moving, step " + std::to_string(k));
    }
    card->setAlpha(0.45);
    check("fading");
    card->setScale(-0.3, 0.3);
    check("flipping");
    glow->setVisible(false);
    check("hiding the glow");
}

INSTANTIATE_TEST_SUITE_P(Sizes, Damage,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1000, 700}),
                         [](const auto& param) {
                             return std::to_string(param.param.first) + "x" +
                                    std::to_string(param.param.second);
                         });

}  // namespace
}  // namespace wrenholt::render
