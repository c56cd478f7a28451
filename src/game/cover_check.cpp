#include "game/cover_check.hpp"

#include <cctype>
#include <map>
#include <set>
#include <tuple>

#include "game/land_check.hpp"
#include "game/land_model.hpp"
#include "platform/stage.hpp"

namespace wrenholt::game {

using platform::Clip;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kStep = 4;  // finer than any sliver a finger could still find

bool startsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

bool isPlace(const Clip& c) {
    const std::string& n = c.name();
    const Clip* p = c.parent();
    return p && p->symbol().className == "HolderClip" && n.size() >= 2 &&
           std::isalpha(static_cast<unsigned char>(n[0])) &&
           std::isdigit(static_cast<unsigned char>(n.back()));
}

// What a tap or a drop is meant for; with everything opened, holders and sockets take nothing.
bool isTarget(const Clip& c, bool opened) {
    const std::string& n = c.name();
    if (isHotspotName(n) || startsWith(n, "Gobj") || startsWith(n, "tobj")) return true;
    return !opened && (c.symbol().className == "HoleClip" || isPlace(c));
}

bool within(const Clip* inner, const Clip& outer) {
    for (; inner; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

// How a player would name it: its own name or its nearest named parent's, else its symbol.
std::string nameOf(const Clip& c) {
    for (const Clip* k = &c; k && k->parent(); k = k->parent())
        if (!k->name().empty() && !startsWith(k->name(), "instance")) return k->name();
    return c.symbol().name;
}

void targetsIn(Clip& c, bool opened, std::vector<Clip*>& out) {
    if (!c.visibleOnStage()) return;
    if (c.parent() && isTarget(c, opened)) out.push_back(&c);
    for (const auto& child : c.children())
        targetsIn(*child, opened, out);
}

// Sends every container and reveal in the view to its last frame, the most it ever shows; what an
// opened container brings is opened in turn.
void openAll(Clip& root, const std::set<std::string>& containers) {
    for (bool moved = true; moved;) {
        moved = false;
        std::vector<std::weak_ptr<Clip>> todo;
        std::vector<Clip*> stack{&root};
        while (!stack.empty()) {
            Clip* c = stack.back();
            stack.pop_back();
            const int last = c->symbol().frameCount;
            if (c != &root && last > 1 && c->currentFrame() != last &&
                (containers.count(c->name()) || c->symbol().className == "RevealClip"))
                todo.push_back(c->weak());
            for (const auto& child : c->children())
                stack.push_back(child.get());
        }
        for (auto& w : todo)
            if (auto c = w.lock()) {
                c->gotoAndStop(c->symbol().frameCount);
                moved = true;
            }
    }
}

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
                if (!hit || within(hit, *t) || within(t, *hit)) continue;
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

// The HUD and its overlays stand over every view; the shell hides what covers the play, and what
// shows stays off the play area.
std::set<std::string> overEveryView(const content::Land& land) {
    std::set<std::string> out;
    if (const content::Symbol* root = land.find(land.rootSymbol))
        for (const auto& p : root->children)
            if (p.span.first != p.span.last) out.insert(p.name);
    return out;
}

}  // namespace

std::vector<std::string> checkCovers(const content::Land& land, const Rules& rules) {
    std::vector<std::string> lines;
    const auto hud = overEveryView(land);
    LandModel model = modelOf(land, rules);
    std::set<std::string> containers;
    for (const auto& [name, flag] : model.openedBy)
        containers.insert(name);
    std::set<Finding> found;
    std::map<std::string, std::set<std::string>> shown;  // view -> the targets that stand in it
    for (int frame : reachableFrames(land)) {
        const std::string view = model.labelOf(frame);
        for (bool opened : {false, true}) {
            // a bare stage: the land's own look of the frame, no rule moves anything on it
            platform::Stage stage(land);
            stage.launch();
            stage.root().gotoAndStop(frame);
            for (const auto& c : stage.root().children())
                if (hud.count(c->name())) c->setVisible(false);
            if (opened) openAll(stage.root(), containers);
            findCovers(stage, view, opened, found);
            std::vector<Clip*> targets;
            targetsIn(stage.root(), opened, targets);
            for (Clip* t : targets)
                shown[view].insert(t->name());
        }
    }
    for (const auto& f : found) {
        // a hotspot over a small board leads to its close-up, where what it shows is taken
        if (isHotspotName(f.over) && shown[f.over].count(f.under)) continue;
        lines.push_back("cover: in " + f.view + (f.opened ? " (everything opened)" : "") + ", " +
                        f.over + " lies over " + f.under + " and takes the presses meant for it");
    }
    return lines;
}

}  // namespace wrenholt::game
