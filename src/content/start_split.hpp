// A land's documents split for a front end that streams them (the web page): the first ones
// hold what the start frames show, so the game can launch and show them before the rest has
// come; the rest, read after, make the same land.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/model.hpp"

namespace wrenholt::content {

struct Document {
    std::string file;
    nlohmann::json doc;
};

struct StartSplit {
    // In reading order; every document of the land without symbols (the stage) comes first.
    std::vector<Document> first, rest;
};

// The first documents hold every symbol placed on the root's `startFrames`, with all it places
// in turn, and the root itself with its labels, layers and placements up to the last that
// covers one of those frames; the rest of the root's layers and placements continue it in the
// rest, in their order, so the land read whole is the land of `docs`. `land` is `docs` read
// and finished. `firstFile` names the first documents' symbols.
StartSplit splitForStart(const Land& land, const std::vector<Document>& docs,
                         const std::set<int>& startFrames, const std::string& firstFile);

// The root's own SVG layers on `rootFrame`, in drawing order.
std::vector<const SvgArt*> rootPicturesOn(const Land& land, int rootFrame);

}  // namespace wrenholt::content
