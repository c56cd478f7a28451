// The land as the proofs of finishability see it: what stands in each root frame (hotspots,
// pieces and items, containers, the exit, the back button) and which flags must be set before a
// player can reach it, because it lies inside a container that shows it only once opened.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/rules.hpp"

namespace wrenholt::game {

using Flags = std::set<std::string>;

struct Spot {
    std::string name;
    int frame = 0;  // the root frame it stands in
    Flags needs;    // the flags of the containers it lies inside
};

struct LandModel {
    std::map<std::string, int> frameOf;  // root labels
    std::vector<Spot> hotspots;          // those that lead to a label
    std::vector<Spot> things;            // set pieces and single items
    std::vector<Spot> containers;        // instances the rules open by a flag
    std::vector<Spot> exits;
    std::set<int> backButtons;                    // root frames with the back button
    std::map<std::string, std::string> openedBy;  // container instance -> its flag

    std::string labelOf(int frame) const;
    // Whether a hotspot of that frame can be hidden again by the rules.
    bool mayHide(const Rules& rules, const Spot& hotspot) const;
    bool hidden(const Rules& rules, const Spot& hotspot, const Flags& set) const;
};

LandModel modelOf(const content::Land& land, const Rules& rules);

// "s" and digits: a hotspot's name, which is the label it leads to.
bool isHotspotName(const std::string& name);

}  // namespace wrenholt::game
