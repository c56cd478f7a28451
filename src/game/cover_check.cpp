#include "game/cover_check.hpp"

#include <set>
#include <tuple>

#include "game/view_states.hpp"

namespace wrenholt::game {

using platform::Clip;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kStep = 4;  // finer than any sliver a finger could still find

struct Finding {
    std::string view, over, under;
    bool opened;
    bool operator<(const Finding& o) const {
        return std::tie(view, over, under, opened) < std::tie(o.view, o.over, o.under, o.opened);
    }
};

void findCovers(platform::Stage& stage, const std::string& view, bool opened,
                std::set<Finding>& found) {
    std::vector<Clip*> targets;
    targetsIn(stage.root(), opened, targets);
    for (Clip* t : targets) {
        const Rect b = t->stageBounds();
        std::set<std::string> over;
        for (double y = b.y + 1; y < b.bottom(); y += kStep)
            for (double x = b.x + 1; x < b.right(); x += kStep) {
                Clip* hit = stage.hitTest(Point{x, y});
                // the root's own art lies under every placement; a parent holds what it shows
                if (!hit || within(hit, *t) || within(t, *hit) || enlarges(hit, *t)) continue;
                // two hotspots to one view over each other lead alike; a holder's places
                // side by side each take what is dropped on them
                if (nameOf(*hit) == t->name() || (isPlace(*t) && hit->parent() == t->parent()))
                    continue;
                over.insert(nameOf(*hit));
            }
        for (const auto& o : over)
            found.insert({view, o, t->name(), opened});
    }
}

}  // namespace

std::vector<std::string> checkCovers(const content::Land& land, const Rules& rules) {
    std::vector<std::string> lines;
    std::set<Finding> found;
    forEachViewState(land, rules, [&](platform::Stage& stage, const ViewState& at) {
        findCovers(stage, at.view, at.opened, found);
    });
    for (const auto& f : found)
        lines.push_back("cover: in " + f.view + (f.opened ? " (everything opened)" : "") + ", " +
                        f.over + " lies over " + f.under + " and takes the presses meant for it");
    return lines;
}

}  // namespace wrenholt::game
