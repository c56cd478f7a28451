// Draws a draw list with Cairo: anti-aliased shapes, gradients, SVG pictures, DejaVu text, glow
// as a halo.
#pragma once

#include <cairo.h>

#include <string>

#include "render/draw_list.hpp"
#include "render/svg_art.hpp"

namespace wrenholt::render {

// Paints the whole stage, scaled by (sx, sy) to the target, background first; SVG pictures
// come from `art`.
void paint(cairo_t* cr, const content::Land& land, const DrawList& list, double sx, double sy,
           ArtCache& art);

// Writes the stage at its own size as a PNG; false when the file cannot be written.
bool writePng(const platform::Stage& stage, DrawList& list, ArtCache& art, const std::string& path);

}  // namespace wrenholt::render
