#include "game/land_check.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "game/land_contract.hpp"
#include "game/land_model.hpp"

namespace wrenholt::game {

using content::Land;
using content::Placement;
using content::Symbol;

namespace {

// Hotspot names anywhere inside a symbol, at any of its frames.
void hotspotsInside(const Land& land, const Symbol& s, std::set<std::string>& out,
                    std::set<std::string>& seen) {
    if (!seen.insert(s.name).second) return;
    for (const auto& p : s.children) {
        if (isHotspotName(p.name)) out.insert(p.name);
        if (const Symbol* inner = land.find(p.symbol)) hotspotsInside(land, *inner, out, seen);
    }
}

// Whether a dotted path stands in a root frame: its first name on the root at that frame,
// the rest anywhere inside the symbols below it.
bool standsAt(const Land& land, int frame, const std::string& path) {
    const Symbol* root = land.find(land.rootSymbol);
    std::vector<std::string> names;
    for (size_t start = 0;;) {
        size_t dot = path.find('.', start);
        names.push_back(path.substr(start, dot == std::string::npos ? dot : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    const Symbol* at = nullptr;
    for (const auto& p : root->children)
        if (p.name == names[0] && p.span.covers(frame)) at = land.find(p.symbol);
    for (size_t i = 1; at && i < names.size(); ++i) {
        const Symbol* next = nullptr;
        for (const auto& p : at->children)
            if (p.name == names[i]) next = land.find(p.symbol);
        at = next;
    }
    return at != nullptr;
}

// A container may wear a look of its own in each view that shows it (a lock small in its scene,
// the same lock worked in its close-up): what the looks of one instance hold, it holds once.
void countPlacements(const Land& land, std::map<std::string, int>& counts) {
    std::map<std::string, std::set<std::string>> placedAs;  // symbol -> the names it stands under
    for (const auto& [name, s] : land.symbols)
        for (const auto& p : s.children)
            placedAs[p.symbol].insert(p.name);
    std::map<std::string, std::map<std::string, int>> held;  // holder -> thing -> most in one look
    for (const auto& [name, s] : land.symbols) {
        auto as = placedAs.find(name);
        const bool look =
            as != placedAs.end() && as->second.size() == 1 && !as->second.begin()->empty();
        const std::string holder = look ? "instance " + *as->second.begin() : "symbol " + name;
        std::map<std::string, int> listed;
        for (const auto& p : s.children)
            if (counts.count(p.name)) ++listed[p.name];
        for (const auto& [thing, n] : listed) {
            int& most = held[holder][thing];
            most = std::max(most, n);
        }
    }
    for (const auto& [holder, things] : held)
        for (const auto& [thing, n] : things)
            counts[thing] += n;
}

}  // namespace

std::vector<int> reachableFrames(const Land& land) {
    const Symbol* root = land.find(land.rootSymbol);
    std::vector<int> out;
    auto start = root ? root->frameOf("s1") : std::nullopt;
    if (!start) return out;
    std::set<int> seen{*start};
    std::deque<int> todo{*start};
    while (!todo.empty()) {
        int frame = todo.front();
        todo.pop_front();
        out.push_back(frame);
        std::set<std::string> hotspots, visited;
        for (const auto& p : root->children) {
            if (!p.span.covers(frame)) continue;
            if (isHotspotName(p.name)) hotspots.insert(p.name);
            if (const Symbol* s = land.find(p.symbol)) hotspotsInside(land, *s, hotspots, visited);
        }
        for (const auto& h : hotspots)
            if (auto to = root->frameOf(h); to && seen.insert(*to).second) todo.push_back(*to);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> checkLand(const Land& land) {
    std::vector<std::string> problems;
    const Symbol* root = land.find(land.rootSymbol);
    if (!root) return {"the land has no root symbol " + land.rootSymbol};

    for (const auto& [name, s] : land.symbols)
        for (const auto& p : s.children)
            if (isHotspotName(p.name) && !root->frameOf(p.name))
                problems.push_back("hotspot " + p.name + " in " + name + " leads to no label");

    for (const auto& names : landContract())
        for (int frame = names.first; frame <= names.last; ++frame)
            for (const auto& path : names.paths)
                if (frame <= root->frameCount && !standsAt(land, frame, path))
                    problems.push_back(path + " is not placed in root frame " +
                                       std::to_string(frame));

    std::map<std::string, int> counts;
    for (const auto& n : piecesAndItems())
        counts[n] = 0;
    countPlacements(land, counts);
    for (const auto& [name, n] : counts)
        if (n != 1)
            problems.push_back(name + " is placed " + std::to_string(n) + " times, not once");

    auto reached = reachableFrames(land);
    for (int frame : requiredFrames())
        if (!std::binary_search(reached.begin(), reached.end(), frame))
            problems.push_back("root frame " + std::to_string(frame) +
                               " cannot be reached from s1");
    return problems;
}

}  // namespace wrenholt::game
