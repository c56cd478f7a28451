// Which SVG files a view may show, and those of the views one hotspot away: what a front end
// that loads art slowly (the web page) fetches before it is needed.
#pragma once

#include <string>
#include <vector>

#include "content/model.hpp"

namespace wrenholt::content {

// The files of the root's art on `rootFrame` and of everything placed on it (every frame of
// the placed symbols, since a container may open while the view is shown); then those of each
// view a placement on that frame leads to by its name (a hotspot named as the view's label).
// Each file once, the view's own first.
std::vector<std::string> artNear(const Land& land, int rootFrame);

// The root's own SVG layers on the views one hotspot away from `rootFrame`: the pictures drawn
// in the stage's units, each a view's backdrop, which a front end may render ahead at the size
// it will show them. Each layer once, in the order of artNear.
std::vector<const SvgArt*> viewPicturesNear(const Land& land, int rootFrame);

}  // namespace wrenholt::content
