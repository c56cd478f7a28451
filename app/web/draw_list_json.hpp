// The draw list as JSON for the page's Canvas 2D painter: colours resolved, transforms absolute.
#pragma once

#include <string>

#include "render/draw_list.hpp"

namespace wrenholt::web {

std::string drawListJson(const render::DrawList& list);

}  // namespace wrenholt::web
