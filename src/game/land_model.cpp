#include "game/land_model.hpp"

#include <algorithm>
#include <cctype>

namespace wrenholt::game {

using content::Land;
using content::Placement;
using content::Symbol;

namespace {

// Deep enough for a reveal inside a holder inside a scene; a land that nests further is not ours.
constexpr int kDeepest = 8;

bool isThing(const std::string& name) {
    return name.rfind("Gobj", 0) == 0 || name.rfind("tobj", 0) == 0;
}

std::map<std::string, std::string> containerFlags(const Rules& r) {
    std::map<std::string, std::string> out;
    for (const auto& l : r.locks)
        out[l.instance] = l.solvedFlag;
    out[r.grid.instance] = r.grid.solvedFlag;
    for (const auto& b : r.tileBoards)
        out[b.instance] = b.solvedFlag;
    out[r.dotBoard.instance] = r.dotBoard.solvedFlag;
    out[r.buttonBoard.instance] = r.buttonBoard.solvedFlag;
    for (const auto& h : r.holders)
        out[h.holder] = h.flag;
    for (const auto& s : r.sockets)
        out[s.socket] = s.flag;
    for (const auto& k : r.kits)
        out[k.instance] = k.flag;
    return out;
}

struct Walker {
    const Land& land;
    const Rules& rules;
    LandModel& model;

    void visit(const Placement& p, int frame, const Flags& needs, int depth) {
        Spot spot{p.name, frame, needs};
        if (isHotspotName(p.name) && model.frameOf.count(p.name)) model.hotspots.push_back(spot);
        if (isThing(p.name)) model.things.push_back(spot);
        if (p.name == rules.exitControl) model.exits.push_back(spot);
        auto opened = model.openedBy.find(p.name);
        if (opened != model.openedBy.end()) model.containers.push_back(spot);
        const Symbol* s = land.find(p.symbol);
        if (!s || depth >= kDeepest) return;
        for (const auto& child : s->children) {
            Flags inner = needs;
            if (opened != model.openedBy.end()) {
                // what a container shows only past its closed frame waits for its flag
                if (!child.span.covers(1)) inner.insert(opened->second);
            } else if (!s->plays && !child.span.covers(1)) {
                continue;  // a clip that stays on its first frame never shows it
            }
            visit(child, frame, inner, depth + 1);
        }
    }
};

}  // namespace

bool isHotspotName(const std::string& name) {
    return name.size() > 1 && name[0] == 's' &&
           std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string LandModel::labelOf(int frame) const {
    for (const auto& [label, f] : frameOf)
        if (f == frame) return label;
    return "root frame " + std::to_string(frame);
}

bool LandModel::mayHide(const Rules& rules, const Spot& hotspot) const {
    for (const auto& h : rules.hiddenHotspots)
        if (h.frame == hotspot.frame && h.hotspot == hotspot.name) return true;
    return false;
}

bool LandModel::hidden(const Rules& rules, const Spot& hotspot, const Flags& set) const {
    for (const auto& h : rules.hiddenHotspots)
        if (h.frame == hotspot.frame && h.hotspot == hotspot.name && set.count(h.when)) return true;
    return false;
}

LandModel modelOf(const Land& land, const Rules& rules) {
    LandModel model;
    model.openedBy = containerFlags(rules);
    const Symbol* root = land.find(land.rootSymbol);
    if (!root) return model;
    model.frameOf = {root->labels.begin(), root->labels.end()};
    Walker walker{land, rules, model};
    for (const auto& p : root->children) {
        for (int f = p.span.first; f <= std::min(p.span.last, root->frameCount); ++f) {
            if (p.name == rules.backButton) model.backButtons.insert(f);
            walker.visit(p, f, {}, 0);
        }
    }
    return model;
}

}  // namespace wrenholt::game
