// Paints a stage that changes a little at a time: only the rectangles where the new draw list
// differs from the one painted last, the rest of the surface kept as it was. The art it keeps is
// bounded by the surface: as many screenfuls of images as the view and the views next to it
// show, the least recently drawn dropped first.
#pragma once

#include <cairo.h>

#include <vector>

#include "render/cairo_canvas.hpp"

namespace wrenholt::render {

class Painter {
  public:
    // Brings `surface` (the output, of any size: the stage is stretched to it) up to `list`;
    // the rectangles repainted, in the surface's pixels. The first call, a call after
    // invalidate() and a call on another surface or size repaint everything.
    const std::vector<PixelRect>& paint(cairo_surface_t* surface, const content::Land& land,
                                        const DrawList& list);
    // What the surface shows is lost: the next paint repaints everything.
    void invalidate() { whole_ = true; }

    Painter() = default;
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    ArtCache& art() { return art_; }

    // The view shown and those one tap away that a player goes back and forth between: a main
    // scene leads to three others at most, and a close-up back to its scene.
    static constexpr int kScreensOfArtKept = 4;

  private:
    OpBuilder builder_;
    ArtCache art_;
    std::vector<PaintOp> before_, after_;
    std::vector<PixelRect> damage_;
    const cairo_surface_t* surface_ = nullptr;
    cairo_surface_t* scratch_ = nullptr;  // where damaged rectangles are painted
    int width_ = 0, height_ = 0;
    bool whole_ = true;
};

}  // namespace wrenholt::render
