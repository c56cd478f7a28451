// Whether an SVG document reaches outside itself. A picture of the land may use only what it
// holds: a reference to a file or URL would draw differently, or not at all, in the two
// renderers, and would let one file of the land read others.
#pragma once

#include <string>
#include <string_view>

namespace wrenholt::content {

// The first reference to anything outside the document, as one short phrase ("href
// \"sky.png\""), or "" when there is none. Fragments ("#id") and embedded PNG or JPEG data are
// inside the document.
std::string outsideReference(std::string_view svg);

}  // namespace wrenholt::content
