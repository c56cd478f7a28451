// What to repaint when the picture changes: the boxes of the operations that differ between
// the last list painted and the new one, in device pixels, with a pixel of margin for
// antialiasing. Outside them every pixel is covered by the same operations in the same order,
// so repainting inside them alone gives what a full repaint would.
#pragma once

#include <vector>

#include "render/damage_rules.hpp"
#include "render/paint_ops.hpp"

namespace wrenholt::render {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    long area() const { return static_cast<long>(w) * h; }
    bool overlaps(const PixelRect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// The device box of a stage box at scale (sx, sy), grown by the margin and cut to the target.
PixelRect devicePixels(const platform::Rect& stage, double sx, double sy, int width, int height);

// The rectangles to repaint, few and not overlapping; the whole target when most of it changed.
std::vector<PixelRect> damage(const std::vector<PaintOp>& before, const std::vector<PaintOp>& after,
                              double sx, double sy, int width, int height);

}  // namespace wrenholt::render
