// The window copies only the damage into a frame it keeps between presents: what it shows after
// a run of small changes must equal a full repaint of the stage, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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

// Pixels where the window and a full repaint of the stage differ.
long differingPixels(const Window& window, const platform::Stage& stage) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> shown = window.shownPixels(w, h);
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(w) * h) << SDL_GetError();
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
    long differing = shown.empty() ? 1 : 0;
    for (int y = 0; y < h && !shown.empty(); ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t painted = 0;
            std::memcpy(&painted, data + y * stride + x * 4, 4);
            // The window has no alpha to keep.
            if ((shown[static_cast<std::size_t>(y) * w + x] | 0xFF000000u) !=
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

}  // namespace
}  // namespace wrenholt::native
