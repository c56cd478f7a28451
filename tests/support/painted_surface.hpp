// An image the painter draws a stage's draw list into, its pixels read back as 0xAARRGGBB.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "content/model.hpp"
#include "render/cairo_canvas.hpp"

namespace wrenholt::test {

class PaintedSurface {
  public:
    PaintedSurface(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
    ~PaintedSurface() { cairo_surface_destroy(surface_); }
    PaintedSurface(const PaintedSurface&) = delete;
    PaintedSurface& operator=(const PaintedSurface&) = delete;

    void paint(const content::Land& land, const render::DrawList& list, render::ArtCache& art,
               double scaleX = 1, double scaleY = 1) {
        cairo_t* cr = cairo_create(surface_);
        render::paint(cr, land, list, scaleX, scaleY, art);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    std::uint32_t at(int x, int y) const {
        auto* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        return reinterpret_cast<std::uint32_t*>(row)[x];
    }
    // One 8-bit channel of a pixel: 16 red, 8 green, 0 blue.
    int channel(int x, int y, int shift) const { return (at(x, y) >> shift) & 0xFF; }

  private:
    cairo_surface_t* surface_;
};

}  // namespace wrenholt::test
