#include "game/tap_check.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "game/land_model.hpp"
#include "game/view_states.hpp"

namespace wrenholt::game {

using platform::Clip;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kLeastOverlap = 1;  // square pixels: hit areas that only touch share no press

double overlapArea(const Rect& a, const Rect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

using Finding = std::tuple<std::string, std::string, std::string>;  // view, over, under

// Findings wait until every view is known: a hotspot over a small board leads to its close-up,
// where what the board shows is taken, so standing over it there takes nothing from a finger.
struct Seen {
    std::map<std::string, std::set<std::string>> shown;  // view -> the targets that stand in it
    std::set<Finding> overlaps, unreached;               // unreached: "" over for nothing at all
    bool leadsTo(const std::string& over, const std::string& under) {
        return isHotspotName(over) && shown[over].count(under);
    }
};

void look(platform::Stage& stage, const ViewState& at, Seen& seen) {
    std::vector<Clip*> targets;
    targetsIn(stage.root(), at.opened, targets);
    for (size_t i = 0; i < targets.size(); ++i) {
        Clip* t = targets[i];
        seen.shown[at.view].insert(t->name());
        const Rect b = t->stageBounds();
        const Point centre{b.x + b.w / 2, b.y + b.h / 2};
        Clip* hit = stage.hitTest(centre);
        if (!hit || !within(hit, *t))
            seen.unreached.insert({at.name(), hit ? nameOf(*hit) : "", t->name()});
        for (size_t j = i + 1; j < targets.size(); ++j) {
            Clip* u = targets[j];
            if (within(u, *t) || within(t, *u)) continue;
            // two hotspots to one view lead alike; a holder's places each take their piece
            if (nameOf(*t) == nameOf(*u) || (isPlace(*t) && isPlace(*u) && t->parent() == u->parent()))
                continue;
            if (overlapArea(b, u->stageBounds()) < kLeastOverlap) continue;
            seen.overlaps.insert({at.name(), nameOf(*u), nameOf(*t)});  // u is drawn over t
        }
    }
}

}  // namespace

std::vector<std::string> checkTaps(const content::Land& land, const Rules& rules) {
    Seen seen;
    forEachViewState(land, rules,
                     [&](platform::Stage& stage, const ViewState& at) { look(stage, at, seen); });
    std::vector<std::string> lines;
    for (const auto& [view, over, under] : seen.overlaps)
        if (!seen.leadsTo(over, under))
            lines.push_back("overlap: in " + view + ", the hit areas of " + over + " and " + under +
                            " overlap, so a finger meant for one may take the other");
    for (const auto& [view, over, under] : seen.unreached)
        if (!seen.leadsTo(over, under))
            lines.push_back("reach: in " + view + ", the centre of " + under + " is taken by " +
                            (over.empty() ? "nothing" : over) + ", so no finger finds " + under);
    return lines;
}

}  // namespace wrenholt::game
