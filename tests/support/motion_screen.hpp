// A screen that shows the game with its motion, as a front end does: each frame the stage's list,
// the game's cues, the motion's list and the damage repaint, on a clock of the test's own.
#pragma once

#include <cstring>
#include <vector>

#include "game/feedback.hpp"
#include "render/cairo_canvas.hpp"
#include "render/motion.hpp"
#include "render/painter.hpp"
#include "support/playing_game.hpp"

namespace wrenholt::test {

struct MotionScreen {
    static constexpr int kWidth = 640, kHeight = 360;
    PlayingGame g;
    game::Feedback feedback{g.game};
    render::Motion motion;
    render::DrawList still;
    platform::MotionCues cues;
    render::Painter painter;
    cairo_surface_t* shown = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    const render::DrawList* list = nullptr;  // what the last frame painted

    MotionScreen() = default;
    ~MotionScreen() { cairo_surface_destroy(shown); }
    MotionScreen(const MotionScreen&) = delete;
    MotionScreen& operator=(const MotionScreen&) = delete;

    // One frame at the front end's time `now`; the rectangles it repainted.
    std::vector<render::PixelRect> frame(double now) {
        const bool changed = still.update(g.stage());
        feedback.collect(cues);
        list = &motion.step(now, still, changed, g.stage(), cues);
        return painter.paint(shown, g.stage().land(), *list);
    }
    // The screen's pixels as they stand.
    std::vector<unsigned char> shownPixels() {
        cairo_surface_flush(shown);
        const unsigned char* data = cairo_image_surface_get_data(shown);
        return {data, data + cairo_image_surface_get_stride(shown) * kHeight};
    }
    // Pixels where the screen differs from `earlier`, what shownPixels() gave.
    long differsFrom(const std::vector<unsigned char>& earlier) {
        const std::vector<unsigned char> now = shownPixels();
        const int stride = cairo_image_surface_get_stride(shown);
        long differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                differing += std::memcmp(&earlier[y * stride + x * 4], &now[y * stride + x * 4], 4) != 0;
        return differing;
    }
    // Pixels where the screen differs from the stage's own list painted whole.
    long differsFromStill() {
        render::DrawList whole;
        whole.update(g.stage());
        cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cairo_t* cr = cairo_create(full);
        render::ArtCache art;
        render::paint(cr, g.stage().land(), whole, double(kWidth) / g.stage().land().width,
                      double(kHeight) / g.stage().land().height, art);
        cairo_destroy(cr);
        cairo_surface_flush(full);
        const unsigned char* data = cairo_image_surface_get_data(full);
        const long differing = differsFrom({data, data + cairo_image_surface_get_stride(full) * kHeight});
        cairo_surface_destroy(full);
        return differing;
    }
    // A stage box in the screen's pixels, grown by `by` stage units.
    render::PixelRect pixels(platform::Rect r, double by) {
        r = {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
        return render::devicePixels(r, double(kWidth) / g.stage().land().width,
                                    double(kHeight) / g.stage().land().height, kWidth, kHeight);
    }
};

inline bool inside(const render::PixelRect& r, const render::PixelRect& box) {
    return r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w &&
           r.y + r.h <= box.y + box.h;
}

}  // namespace wrenholt::test
