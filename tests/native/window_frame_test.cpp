// The window copies only the damage into a frame it keeps between presents: what it shows after
// a run of small changes must equal a full repaint of the stage, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "native/window.hpp"
#include "render/painter.hpp"
#include "support/playing_game.hpp"

namespace wrenholt::native {
namespace {

struct Video {
    bool up;
    Video() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~Video() {
        if (up) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Pixels where the window and a full repaint of the stage differ: the stage over the whole
// window, or kept in proportion in `view` with the land's colour round it.
long differingPixels(const Window& window, const platform::Stage& stage,
                     std::optional<SDL_Rect> view = std::nullopt) {
    int ww = 0, wh = 0;
    std::vector<std::uint32_t> shown = window.shownPixels(ww, wh);
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(ww) * wh) << SDL_GetError();
    const SDL_Rect v = view.value_or(SDL_Rect{0, 0, ww, wh});
    long differing = shown.empty() ? 1 : 0;
    const auto& c = stage.land().background;
    const std::uint32_t band = 0xFF000000u | (std::lround(c.r * 255) << 16) |
                               (std::lround(c.g * 255) << 8) | std::lround(c.b * 255);
    for (int y = 0; y < wh && !shown.empty(); ++y)
        for (int x = 0; x < ww; ++x)
            if ((x < v.x || x >= v.x + v.w || y < v.y || y >= v.y + v.h) &&
                (shown[static_cast<std::size_t>(y) * ww + x] | 0xFF000000u) != band)
                ++differing;
    const int w = v.w, h = v.h;
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    render::DrawList list;
    list.update(stage);
    render::ArtCache art;
    cairo_t* cr = cairo_create(full);
    render::paint(cr, stage.land(), list, static_cast<double>(w) / stage.land().width,
                  static_cast<double>(h) / stage.land().height, art);
    cairo_destroy(cr);
    cairo_surface_flush(full);
    const int stride = cairo_image_surface_get_stride(full);
    const unsigned char* data = cairo_image_surface_get_data(full);
    for (int y = 0; y < h && !shown.empty(); ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t painted = 0;
            std::memcpy(&painted, data + y * stride + x * 4, 4);
            // The window has no alpha to keep.
            if ((shown[static_cast<std::size_t>(y + v.y) * ww + x + v.x] | 0xFF000000u) !=
                (painted | 0xFF000000u))
                ++differing;
        }
    cairo_surface_destroy(full);
    return differing;
}

TEST(WindowFrame, AfterTicksAndMovesTheWindowShowsAFullRepaint) {
    Video video;
    ASSERT_TRUE(video.up) << SDL_GetError();
    test::PlayingGame g;
    g.startNewGame();
    Window window(g.stage().land(), 1000, 600, false, "");
    ASSERT_TRUE(window.show(g.stage()));
    EXPECT_EQ(differingPixels(window, g.stage()), 0) << "the first scene";
    for (int k = 1; k <= 3; ++k) {
        g.stage().advance(1000);
        EXPECT_TRUE(window.show(g.stage())) << "the clock ticked";
        EXPECT_EQ(differingPixels(window, g.stage()), 0) << "after tick " << k;
    }
    platform::Clip* mover = nullptr;
    for (const auto& c : g.stage().root().children())
        if (c->visible() && c->stageBounds().w > 4 && c->stageBounds().w < 400) mover = c.get();
    ASSERT_NE(mover, nullptr);
    for (int k = 1; k <= 4; ++k) {
        mover->setPosition(mover->x() + 9.7 * k, mover->y() + 4.3 * k);
        window.show(g.stage());
        EXPECT_EQ(differingPixels(window, g.stage()), 0) << "moving " << mover->name() << " " << k;
    }
}

// The player's "keep proportions": the stage in its own shape in the middle of a wide window, the
// land's colour beside it, through ticks and back to the stretched stage.
TEST(WindowFrame, KeptInProportionTheStageSitsInTheMiddleWithTheLandsColourRound) {
    Video video;
    ASSERT_TRUE(video.up) << SDL_GetError();
    test::PlayingGame g;
    g.startNewGame();
    Window window(g.stage().land(), 1000, 400, false, "");
    window.keepProportions(true);
    ASSERT_TRUE(window.show(g.stage()));
    const SDL_Rect kept = letterboxed(1280, 720, 1000, 400);
    EXPECT_GT(kept.x, 100) << "a band on each side";
    EXPECT_EQ(differingPixels(window, g.stage(), kept), 0) << "kept";
    const platform::Rect view = window.view();
    EXPECT_NEAR(view.x, kept.x, 1e-6);
    EXPECT_NEAR(view.w, kept.w, 1e-6);
    g.stage().advance(1000);
    EXPECT_TRUE(window.show(g.stage())) << "the clock ticked";
    EXPECT_EQ(differingPixels(window, g.stage(), kept), 0) << "kept, after a tick";
    window.keepProportions(false);
    ASSERT_TRUE(window.show(g.stage()));
    EXPECT_EQ(differingPixels(window, g.stage()), 0) << "stretched again";
    EXPECT_NEAR(window.view().w, 1000, 1e-6);
}

}  // namespace
}  // namespace wrenholt::native
