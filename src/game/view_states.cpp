/*
 * Builds the stages on which a player's views are inspected and decides what in them counts as a
 * target. For each reachable root frame it makes one stage as first found and one with everything
 * opened, hides what spans several frames, and hands the stage to the callback. The remaining
 * functions classify clips by name and symbol class, or climb parent links to answer questions of
 * nesting, enlargement and naming.
 */
#include "game/view_states.hpp"

#include <cctype>
#include <memory>
#include <set>

#include "game/land_check.hpp"
#include "game/land_model.hpp"

namespace wrenholt::game {

using platform::Clip;

namespace {

bool startsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

// Sends every container and reveal in the view to its last frame, the most it ever shows; what an
// opened container brings is opened in turn.
void openAll(Clip& root, const std::set<std::string>& containers) {
    for (bool moved = true; moved;) {
        moved = false;
        // Held weakly because sending one clip to another frame may drop a clip collected in the
        // same pass.
        std::vector<std::weak_ptr<Clip>> todo;
        std::vector<Clip*> stack{&root};
        while (!stack.empty()) {
            Clip* c = stack.back();
            stack.pop_back();
            const int last = c->symbol().frameCount;
            // The root is left out because its frame is the view itself. A clip already at its
            // last frame is not collected, so the outer loop ends with the first pass that finds
            // nothing left to move.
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

}  // namespace

std::set<std::string> overEveryView(const content::Land& land) {
    std::set<std::string> out;
    // A placement counts as soon as its span covers more than one root frame: 1 to 8 is taken, 3
    // to 3 is not. Without a root symbol the set is empty.
    if (const content::Symbol* root = land.find(land.rootSymbol))
        for (const auto& p : root->children)
            if (p.span.first != p.span.last) out.insert(p.name);
    return out;
}

std::string ViewState::name() const {
    return view + (opened ? " (everything opened)" : "");
}

void forEachViewState(const content::Land& land, const Rules& rules,
                      const std::function<void(platform::Stage&, const ViewState&)>& look) {
    const auto hud = overEveryView(land);
    const LandModel model = modelOf(land, rules);
    std::set<std::string> containers;
    for (const auto& [name, flag] : model.openedBy)
        containers.insert(name);
    for (int frame : reachableFrames(land))
        for (bool opened : {false, true}) {
            // A new stage for each state, so nothing opened for one look carries over into the
            // next.
            platform::Stage stage(land);
            stage.launch();
            stage.root().gotoAndStop(frame);
            // the shell hides what of them covers the play, and what shows stays off the play area
            for (const auto& c : stage.root().children())
                if (hud.count(c->name())) c->setVisible(false);
            if (opened) openAll(stage.root(), containers);
            look(stage, {model.labelOf(frame), frame, opened});
        }
}

// The name must begin with a letter and end in a digit: "a1" passes, "a" and "12" do not. The
// casts keep a negative char from reaching the cctype functions, where it is undefined.
bool isPlace(const Clip& c) {
    const std::string& n = c.name();
    const Clip* p = c.parent();
    return p && p->symbol().className == "HolderClip" && n.size() >= 2 &&
           std::isalpha(static_cast<unsigned char>(n[0])) &&
           std::isdigit(static_cast<unsigned char>(n.back()));
}

bool isTarget(const Clip& c, bool opened) {
    const std::string& n = c.name();
    if (isHotspotName(n) || startsWith(n, "Gobj") || startsWith(n, "tobj")) return true;
    return !opened && (c.symbol().className == "HoleClip" || isPlace(c));
}

// A hidden clip cuts off everything below it, which is how the hidden bar yields no targets. The
// descent goes on past a target, so nested targets are both listed, the outer one first; the root
// has no parent and is never listed.
void targetsIn(Clip& c, bool opened, std::vector<Clip*>& out) {
    if (!c.visibleOnStage()) return;
    if (c.parent() && isTarget(c, opened)) out.push_back(&c);
    for (const auto& child : c.children())
        targetsIn(*child, opened, out);
}

bool within(const Clip* inner, const Clip& outer) {
    for (; inner; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

// Works one way only, so a caller that accepts either direction must ask twice. The parents are
// compared as well as the names, since the same name may stand elsewhere in the tree.
bool enlarges(const Clip* over, const Clip& under) {
    for (; over; over = over->parent()) {
        const content::Placement* p = over->placement();
        if (!p || p->enlarges.empty()) continue;
        for (const Clip* k = &under; k; k = k->parent())
            if (k->name() == p->enlarges && k->parent() == over->parent()) return true;
    }
    return false;
}

// A name starting with "instance" counts as no name. The root's own name is never used, and the
// fallback is the symbol of `c` itself, not of the ancestor reached.
std::string nameOf(const Clip& c) {
    for (const Clip* k = &c; k && k->parent(); k = k->parent())
        if (!k->name().empty() && !startsWith(k->name(), "instance")) return k->name();
    return c.symbol().name;
}

}  // namespace wrenholt::game
