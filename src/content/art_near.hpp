// Which SVG files a view may show, and those of the views one hotspot away: what a front end
// that loads art slowly (the web page) fetches before it is needed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/model.hpp"

namespace wrenholt::content {

// The files of the root's art on `rootFrame` and of everything placed on it (every frame of
// the placed symbols, since a container may open while the view is shown); then those of each
// view a placement on that frame leads to by its name (a hotspot named as the view's label).
// Each file once, the view's own first.
std::vector<std::string> artNear(const Land& land, int rootFrame);

// An SVG picture as the land places it on the stage: its points x go to x * sx + tx, y to
// y * sy + ty, stage units.
struct PlacedPicture {
    const SvgArt* art = nullptr;
    std::array<double, 4> transform{1, 1, 0, 0};  // sx, sy, tx, ty
    bool operator==(const PlacedPicture&) const = default;
};

// The pictures the views one hotspot away from `rootFrame` show and it does not, where the
// land places them, which a front end may render ahead at the size it will show them: first
// the root's own layers, each a view's backdrop drawn in the stage's units, then the pictures
// placed on those views (every frame of what is placed, as in artNear). Each once, in the order
// of artNear. A placement the game moves at run time is not where this says.
std::vector<PlacedPicture> picturesNear(const Land& land, int rootFrame);

}  // namespace wrenholt::content
