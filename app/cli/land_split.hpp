// The land's documents split for the web page's streamed start (see content/start_split.hpp),
// with the manifest that tells the page which come first and the start page's picture.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "content/start_split.hpp"

namespace wrenholt::cli {

// What the first documents are called.
inline constexpr const char* kFirstDocument = "first.json";

struct SplitLand {
    content::StartSplit split;
    // {"documents": every file in reading order, "first": how many of them the start frames
    // need, "stage": [width, height], "startPicture": the start page's own pictures, [{"svg": file, "box": [x, y, w, h]}]
    // in drawing order, which the page draws while the core is still on its way}
    nlohmann::json manifest;
};

// The split of a land loaded from its folder, its documents read again from there as JSON.
SplitLand splitLand(const content::Land& land);

// Writes the documents, without spacing, and the manifest into the folder `out`, which must
// exist; throws std::runtime_error naming a file that cannot be written.
void writeSplitLand(const SplitLand& land, const std::string& out);

}  // namespace wrenholt::cli
