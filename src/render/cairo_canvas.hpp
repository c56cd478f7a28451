// Draws a draw list with Cairo: anti-aliased shapes, gradients, SVG pictures, DejaVu text, glow
// as a halo.
#pragma once

#include <cairo.h>

#include <string>

#include "render/damage.hpp"
#include "render/draw_list.hpp"
#include "render/paint_ops.hpp"
#include "render/svg_art.hpp"

namespace wrenholt::render {

// Paints the whole stage, scaled by (sx, sy) to the target, background first; SVG pictures
// come from `art`.
void paint(cairo_t* cr, const content::Land& land, const DrawList& list, double sx, double sy,
           ArtCache& art);

// Paints operations built from `list` at scale (sx, sy) on a target of width x height device
// pixels, background first. With `only`, the pixels inside that rectangle come out as a full
// paint's do, and those outside it are left undone: only the operations that touch it are
// drawn, and outlines are drawn whole, since Cairo antialiases a clipped outline a shade
// otherwise. Operations that touch no pixel of the target are left out either way.
void paintOps(cairo_t* cr, const content::Land& land, const DrawList& list,
              const std::vector<PaintOp>& ops, double sx, double sy, int width, int height,
              ArtCache& art, const PixelRect* only);

// Writes the stage at its own size as a PNG; false when the file cannot be written.
bool writePng(const platform::Stage& stage, DrawList& list, ArtCache& art, const std::string& path);

}  // namespace wrenholt::render
