/*
 * Brings a surface up to date by comparing the operations of the new draw list with those painted
 * last. A full repaint draws straight onto the surface; a partial one draws each damaged rectangle
 * on a scratch surface and copies its pixels across. The new operations then become the ones to
 * compare with next time.
 */
#include "render/painter.hpp"

#include <algorithm>
#include <cstring>

namespace wrenholt::render {

Painter::~Painter() {
    if (scratch_) cairo_surface_destroy(scratch_);
}

const std::vector<PixelRect>& Painter::paint(cairo_surface_t* surface, const content::Land& land,
                                             const DrawList& list) {
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const double sx = static_cast<double>(width) / land.width,
                 sy = static_cast<double>(height) / land.height;
    builder_.build(list, after_);
    // At 1280 x 720 this allows 4 screens of 4 bytes a pixel, 14,745,600 bytes. The cast comes
    // first so that the product is not computed in int.
    if (width != width_ || height != height_)
        art_.setBudget(static_cast<std::size_t>(kScreensOfArtKept) * 4 * width * height);
    art_.beginFrame();
    if (whole_ || surface != surface_ || width != width_ || height != height_)
        damage_ = {{0, 0, width, height}};
    else
        damage_ = damage(before_, after_, sx, sy, width, height);
    // The comparison may also yield the full surface, which then needs no scratch copy.
    const bool whole =
        damage_.size() == 1 && damage_[0].area() == static_cast<long>(width) * height;
    if (whole) {
        cairo_t* cr = cairo_create(surface);
        paintOps(cr, land, list, after_, sx, sy, width, height, art_, nullptr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    } else if (!damage_.empty()) {
        // Outlines are drawn whole on a scratch surface of the same size, and the damaged
        // rectangles copied from it.
        if (!scratch_ || cairo_image_surface_get_width(scratch_) != width ||
            cairo_image_surface_get_height(scratch_) != height) {
            if (scratch_) cairo_surface_destroy(scratch_);
            scratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        }
        // Cairo must finish its pending drawing before the pixels are written directly, and be
        // told of the change afterwards by mark_dirty.
        cairo_surface_flush(surface);
        unsigned char* to = cairo_image_surface_get_data(surface);
        const unsigned char* from = cairo_image_surface_get_data(scratch_);
        // One stride serves both surfaces, which relies on the output having the scratch surface's
        // width and 4-byte pixels.
        const int stride = cairo_image_surface_get_stride(surface);
        cairo_t* cr = cairo_create(scratch_);
        // One at a time: the outlines drawn for one spill over the others.
        for (const auto& r : damage_) {
            paintOps(cr, land, list, after_, sx, sy, width, height, art_, &r);
            cairo_surface_flush(scratch_);
            // A rectangle at x 10, 20 wide, copies 80 bytes from byte 40 of each row.
            for (int y = r.y; y < r.y + r.h; ++y)
                std::memcpy(to + y * stride + r.x * 4, from + y * stride + r.x * 4,
                            static_cast<size_t>(r.w) * 4);
        }
        cairo_destroy(cr);
        cairo_surface_mark_dirty(surface);
    }
    // Done only after painting, so before_ describes what the surface now shows; the next build
    // clears and refills the other list.
    std::swap(before_, after_);
    surface_ = surface, width_ = width, height_ = height, whole_ = false;
    return damage_;
}

}  // namespace wrenholt::render
