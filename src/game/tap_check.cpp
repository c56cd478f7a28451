/*
 * Turns every view state into report lines. For each stage it is handed, look() first checks the
 * declared enlargements, then gathers the visible targets and tests each one's centre and each
 * pair's shared area in stage coordinates. Findings from all the views go into one std::set, so a
 * repeated finding collapses and the result comes out in text order, not view order. The lines are
 * plain strings and keep nothing of a stage, which is gone once its call returns.
 */
#include "game/tap_check.hpp"

#include <algorithm>
#include <set>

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
    // Rectangles apart on both axes give two negative sides whose product would be positive, so
    // each sign is tested before multiplying. Spans 0 to 10 and 8 to 20 give w = 2.
    return w > 0 && h > 0 ? w * h : 0;
}

// Declarations of an enlarged hit area whose sibling does not stand beside them.
void strayDeclarations(Clip& c, const ViewState& at, std::set<std::string>& lines) {
    if (!c.visibleOnStage()) return;
    const content::Placement* p = c.placement();
    if (p && !p->enlarges.empty()) {
        // enlarges() likewise matches only a clip of that name under the same parent, so a name
        // not found here excuses no pair below.
        const Clip* other = c.parent()->child(p->enlarges);
        if (!other || !other->visibleOnStage())
            lines.insert("overlap: in " + at.name() + ", " + nameOf(c) +
                         " is declared to enlarge " + p->enlarges +
                         ", which does not stand beside it");
    }
    for (const auto& child : c.children())
        strayDeclarations(*child, at, lines);
}

void look(platform::Stage& stage, const ViewState& at, std::set<std::string>& lines) {
    strayDeclarations(stage.root(), at, lines);
    std::vector<Clip*> targets;
    targetsIn(stage.root(), at.opened, targets);
    for (size_t i = 0; i < targets.size(); ++i) {
        Clip* t = targets[i];
        const Rect b = t->stageBounds();
        Clip* hit = stage.hitTest(Point{b.x + b.w / 2, b.y + b.h / 2});
        // hit may be null: enlarges() then answers false, but the last test dereferences it and
        // needs its own guard.
        if ((!hit || !within(hit, *t)) && !enlarges(hit, *t) && !(hit && enlarges(t, *hit)))
            lines.insert("reach: in " + at.name() + ", the centre of " + t->name() +
                         " is taken by " + (hit ? nameOf(*hit) : "nothing") +
                         ", so no finger finds " + t->name());
        for (size_t j = i + 1; j < targets.size(); ++j) {
            Clip* u = targets[j];  // drawn over t
            if (within(u, *t) || within(t, *u) || enlarges(u, *t) || enlarges(t, *u)) continue;
            // two hotspots to one view lead alike; a holder's places each take their piece
            if (nameOf(*t) == nameOf(*u) ||
                (isPlace(*t) && isPlace(*u) && t->parent() == u->parent()))
                continue;
            if (overlapArea(b, u->stageBounds()) >= kLeastOverlap)
                lines.insert("overlap: in " + at.name() + ", the hit areas of " + nameOf(*u) +
                             " and " + nameOf(*t) +
                             " overlap, so a finger meant for one may take the other");
        }
    }
}

}  // namespace

std::vector<std::string> checkTaps(const content::Land& land, const Rules& rules) {
    std::set<std::string> lines;
    forEachViewState(land, rules,
                     [&](platform::Stage& stage, const ViewState& at) { look(stage, at, lines); });
    return {lines.begin(), lines.end()};
}

}  // namespace wrenholt::game
