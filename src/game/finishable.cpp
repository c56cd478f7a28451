#include "game/finishable.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_set>

#include "game/land_model.hpp"

namespace wrenholt::game {

namespace {

constexpr int kEmptyFace = 1;
constexpr size_t kMostLayouts = 3'000'000;  // more than any board of ours has
constexpr size_t kTrapsShown = 5;

std::map<int, std::vector<const Spot*>> byFrame(const std::vector<Spot>& spots) {
    std::map<int, std::vector<const Spot*>> out;
    for (const auto& s : spots)
        out[s.frame].push_back(&s);
    return out;
}

bool within(const Flags& needs, const Flags& set) {
    return std::includes(set.begin(), set.end(), needs.begin(), needs.end());
}

// ---------------------------------------------------------------- no trap

struct Where {
    std::string view, back;
    // Spelt out: the web build's standard library has no <=> for strings.
    bool operator<(const Where& o) const { return std::tie(view, back) < std::tie(o.view, o.back); }
    bool operator==(const Where&) const = default;
};

constexpr std::string_view kMapPrefix = "map_";

// The views the pause menu's map names (its places `map_s1` ...), wherever the land places them.
std::set<std::string> mapPlaces(const content::Land& land) {
    std::set<std::string> out;
    for (const auto& [name, symbol] : land.symbols)
        for (const auto& child : symbol.children)
            if (child.name.rfind(kMapPrefix, 0) == 0) out.insert(child.name.substr(kMapPrefix.size()));
    return out;
}

struct Walks {
    const LandModel& model;
    const Rules& rules;
    std::map<int, std::vector<const Spot*>> hotspots = byFrame(model.hotspots);
    // The map's places a player can have been to: from any view a jump leads there, leaving the
    // view it was taken from as the back target, as a walk by hotspot does. Not a sure move: the
    // proofs hold for a player who never opens the map.
    std::set<std::string> jumps;

    // Moves from a state; `sure` keeps to hotspots that every stage of play shows.
    std::vector<std::pair<Where, std::string>> from(const Where& w, bool sure) const {
        std::vector<std::pair<Where, std::string>> out;
        auto frame = model.frameOf.find(w.view);
        if (frame == model.frameOf.end()) return out;
        if (auto it = hotspots.find(frame->second); it != hotspots.end())
            for (const Spot* h : it->second)
                if (!sure || (h->needs.empty() && !model.mayHide(rules, *h)))
                    out.push_back({{h->name, w.view}, h->name});
        if (model.backButtons.count(frame->second) && model.frameOf.count(w.back))
            out.push_back({{w.back, w.back}, "back"});
        if (!sure)
            for (const auto& to : jumps)
                if (to != w.view) out.push_back({{to, w.view}, "map " + to});
        return out;
    }
};

std::string walkTo(const std::map<Where, std::pair<Where, std::string>>& parent, Where at,
                   const Where& start) {
    std::vector<std::string> steps;
    while (!(at == start)) {
        const auto& [before, step] = parent.at(at);
        steps.push_back(step);
        at = before;
    }
    std::string out = start.view;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        out += " > " + *it;
    return out;
}

struct Reached {
    std::vector<Where> order;                                // as a walk from the start finds them
    std::map<Where, std::pair<Where, std::string>> parent;  // how each was first reached
};

Reached walkable(const Walks& walks, const Where& start) {
    Reached r{{start}, {}};
    std::set<Where> seen{start};
    for (size_t i = 0; i < r.order.size(); ++i)
        for (auto& [to, step] : walks.from(r.order[i], false))
            if (seen.insert(to).second) {
                r.parent[to] = {r.order[i], step};
                r.order.push_back(to);
            }
    return r;
}

// With the map's jumps to the places among them the walks reach: jumps lead nowhere new, but
// to known views with new back targets.
Reached reachableStates(Walks& walks, const content::Land& land, const Where& start) {
    const auto places = mapPlaces(land);
    std::set<std::string> been;
    for (const auto& w : walkable(walks, start).order)
        if (places.count(w.view)) been.insert(w.view);
    walks.jumps = been;
    return walkable(walks, start);
}

// ---------------------------------------------------------------- order

bool dialsCanShow(const LockRule& lock) {
    bool allFirst = true;
    for (int v : lock.solution) {
        if (v < 1 || v > lock.frames) return false;
        allFirst = allFirst && v == 1;
    }
    // a tap moves a dial off its first frame, which comes back only when the cycle restarts there
    return !allFirst || lock.restartFrame == 1 || lock.frames == 1;
}

bool figureDrawable(const DotBoardRule& board) {
    if (board.figure.empty()) return false;
    std::vector<std::pair<int, int>> segs;
    for (int s : board.figure) {
        if (s < 1 || s > static_cast<int>(board.segments.size())) return false;
        segs.push_back(board.segments[static_cast<size_t>(s - 1)]);
    }
    // walking back over drawn segments is allowed, so one stroke covers any connected figure
    std::set<int> joined{segs[0].first};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [a, b] : segs)
            if (joined.count(a) != joined.count(b)) {
                joined.insert(a);
                joined.insert(b);
                grew = true;
            }
    }
    return std::all_of(segs.begin(), segs.end(), [&](auto& s) { return joined.count(s.first); });
}

bool orderPossible(const ButtonBoardRule& board) {
    std::vector<int> sorted = board.order;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] != static_cast<int>(i) + 1) return false;
    return !sorted.empty();
}

struct Progress {
    Flags flags;
    std::set<std::string> taken;
    std::set<int> reached;
};

// Something a player can bring about, the flag it sets, and what stands in its way.
struct Goal {
    std::string flag, name, stuck;  // stuck: how it stays when it cannot be had
    std::function<std::string(const Progress&)> blocker;  // empty when it can be had now
};

class OrderProof {
  public:
    OrderProof(const LandModel& model, const Rules& rules) : model_(model), rules_(rules) {
        for (const auto& [container, flag] : model.openedBy)
            containerOf_[flag] = container;
        for (const auto& h : rules.hiddenHotspots)
            hiding_.insert(h.when);
        addGoals();
    }

    std::vector<std::string> run() {
        Progress p;
        for (;;) {
            reach(p);
            bool grew = take(p);
            const Goal* hidingGoal = nullptr;
            for (const auto& g : goals_) {
                if (p.flags.count(g.flag) || !g.blocker(p).empty()) continue;
                if (hiding_.count(g.flag)) {
                    if (!hidingGoal) hidingGoal = &g;
                    continue;
                }
                p.flags.insert(g.flag);
                grew = true;
            }
            if (grew) continue;
            if (!hidingGoal) break;
            p.flags.insert(hidingGoal->flag);  // only once nothing else is left: it hides a way
        }
        return report(p);
    }

  private:
    std::string label(int frame) const { return model_.labelOf(frame); }

    bool standsAt(const std::string& name, int frame, const Progress& p) const {
        for (const auto& c : model_.containers)
            if (c.name == name && (frame == 0 || c.frame == frame) && p.reached.count(c.frame) &&
                within(c.needs, p.flags))
                return true;
        return false;
    }

    // "" when the container stands where it is worked and can be reached there.
    std::string placedBlocker(const std::string& name, int frame, const Progress& p) const {
        if (standsAt(name, frame, p)) return "";
        return frame ? "it is never reached in " + label(frame) : "it is never reached";
    }

    std::string flagBlocker(const std::string& flag, const Progress& p) const {
        if (flag.empty() || p.flags.count(flag)) return "";
        return "it needs " + flag + ", which is never set";
    }

    int frameOfScene(const std::string& scene) const {
        auto it = model_.frameOf.find(scene);
        return it == model_.frameOf.end() ? -1 : it->second;
    }

    void addGoals() {
        for (const auto& c : rules_.clueScenes)
            goals_.push_back({c.flag, c.flag, "is never set", [this, c](const Progress& p) {
                                  return p.reached.count(c.frame)
                                             ? std::string()
                                             : "its scene " + label(c.frame) + " is never reached";
                              }});
        for (const auto& l : rules_.locks)
            goals_.push_back({l.solvedFlag, l.instance, "stays shut", [this, l](const Progress& p) {
                                  if (!dialsCanShow(l))
                                      return std::string("its dials cannot show its solution");
                                  auto b = placedBlocker(l.instance, l.workedFrame, p);
                                  return b.empty() ? flagBlocker(l.gate, p) : b;
                              }});
        goals_.push_back(
            {rules_.grid.solvedFlag, rules_.grid.instance, "stays shut", [this](const Progress& p) {
                 return placedBlocker(rules_.grid.instance, rules_.grid.workedFrame, p);
             }});
        for (const auto& b : rules_.tileBoards) {
            const bool solvable = boardSolvable(b);
            goals_.push_back({b.solvedFlag, b.instance, "stays unsolved",
                              [this, b, solvable](const Progress& p) {
                                  if (!solvable)
                                      return std::string(
                                          "its tiles cannot reach the solved layout");
                                  auto where = placedBlocker(b.instance, 0, p);
                                  return where.empty() ? flagBlocker(b.clue, p) : where;
                              }});
        }
        const auto& d = rules_.dotBoard;
        goals_.push_back({d.solvedFlag, d.instance, "stays unsolved", [this, d](const Progress& p) {
                              if (!figureDrawable(d))
                                  return std::string("its figure cannot be drawn in one stroke");
                              auto where = placedBlocker(d.instance, 0, p);
                              return where.empty() ? flagBlocker(d.clue, p) : where;
                          }});
        const auto& o = rules_.buttonBoard;
        goals_.push_back({o.solvedFlag, o.instance, "stays unsolved", [this, o](const Progress& p) {
                              if (!orderPossible(o))
                                  return std::string("its order is not one of its buttons each");
                              auto where = placedBlocker(o.instance, 0, p);
                              return where.empty() ? flagBlocker(o.clue, p) : where;
                          }});
        for (const auto& h : rules_.holders)
            goals_.push_back({h.flag, h.holder, "stays incomplete", [this, h](const Progress& p) {
                                  auto where = placedBlocker(h.holder, frameOfScene(h.scene), p);
                                  if (!where.empty()) return where;
                                  int held = 0;
                                  std::string missing;
                                  for (const auto& s : rules_.sets) {
                                      if (s.set != h.set) continue;
                                      for (const auto& piece : s.pieces) {
                                          if (p.taken.count(piece))
                                              ++held;
                                          else
                                              missing += (missing.empty() ? "" : ", ") + piece;
                                      }
                                  }
                                  if (held >= static_cast<int>(h.places.size()))
                                      return std::string();
                                  return "it needs " + std::to_string(h.places.size()) +
                                         " pieces of set " + std::to_string(h.set) + ", and only " +
                                         std::to_string(held) + " can be taken (not " + missing +
                                         ")";
                              }});
        for (const auto& s : rules_.sockets)
            goals_.push_back({s.flag, s.socket, "stays empty", [this, s](const Progress& p) {
                                  auto where = placedBlocker(s.socket, frameOfScene(s.scene), p);
                                  if (!where.empty()) return where;
                                  const std::string item = "tobj" + std::to_string(s.item);
                                  return p.taken.count(item)
                                             ? std::string()
                                             : "it needs " + item + ", which can never be taken";
                              }});
        for (const auto& k : rules_.kits)
            goals_.push_back({k.flag, k.instance, "stays shut", [this, k](const Progress& p) {
                                  return placedBlocker(k.instance, 0, p);
                              }});
    }

    void reach(Progress& p) const {
        auto hotspots = byFrame(model_.hotspots);
        p.reached.clear();
        auto first = model_.frameOf.find(rules_.firstScene);
        if (first == model_.frameOf.end()) return;
        std::deque<int> todo{first->second};
        p.reached.insert(first->second);
        while (!todo.empty()) {
            int f = todo.front();
            todo.pop_front();
            for (const Spot* h : hotspots[f])
                if (within(h->needs, p.flags) && !model_.hidden(rules_, *h, p.flags))
                    if (int to = model_.frameOf.at(h->name); p.reached.insert(to).second)
                        todo.push_back(to);
        }
    }

    bool take(Progress& p) const {
        bool grew = false;
        for (const auto& t : model_.things)
            if (p.reached.count(t.frame) && within(t.needs, p.flags))
                grew = p.taken.insert(t.name).second || grew;
        return grew;
    }

    std::string whyNotTaken(const std::string& name, const Progress& p) const {
        const Spot* at = nullptr;
        for (const auto& t : model_.things)
            if (t.name == name &&
                (!at || (!p.reached.count(at->frame) && p.reached.count(t.frame))))
                at = &t;
        if (!at) return "it stands nowhere in the land";
        if (!p.reached.count(at->frame))
            return "it lies in " + label(at->frame) + ", which is never reached";
        for (const auto& f : at->needs)
            if (!p.flags.count(f))
                return "it lies in " + containerOf_.at(f) + " in " + label(at->frame) +
                       ", which stays shut";
        return "";
    }

    std::vector<std::string> report(const Progress& p) const {
        std::vector<std::string> lines;
        for (const auto& g : goals_)
            if (!p.flags.count(g.flag))
                lines.push_back("order: " + g.name + " " + g.stuck + ": " + g.blocker(p));
        size_t things = 0, taken = 0;
        auto thing = [&](const std::string& name) {
            ++things;
            if (p.taken.count(name)) {
                ++taken;
                return;
            }
            lines.push_back("order: " + name + " can never be taken: " + whyNotTaken(name, p));
        };
        for (const auto& s : rules_.sets)
            for (const auto& piece : s.pieces)
                thing(piece);
        for (const auto& item : rules_.items)
            thing(item);
        bool out = false;
        for (const auto& e : model_.exits)
            out = out || (p.reached.count(e.frame) && within(e.needs, p.flags));
        if (!out) lines.push_back("order: the exit " + rules_.exitControl + " is never reached");
        if (lines.empty()) return lines;
        lines.insert(lines.begin(),
                     "order: the land cannot be finished; after all a player can do, " +
                         std::to_string(p.reached.size()) + " root frames are reached, " +
                         std::to_string(p.flags.size()) + " flags set and " +
                         std::to_string(taken) + " of " + std::to_string(things) +
                         " pieces and items taken:");
        return lines;
    }

    const LandModel& model_;
    const Rules& rules_;
    std::map<std::string, std::string> containerOf_;  // flag -> the container it opens
    std::set<std::string> hiding_;                    // flags that hide a hotspot once set
    std::vector<Goal> goals_;
};

}  // namespace

bool boardSolvable(const TileBoardRule& board) {
    const size_t tiles = board.initial.size();
    auto a = board.initial, b = board.solved;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b || b.size() != tiles || board.neighbours.size() != tiles) return false;
    if (board.initial == board.solved) return true;
    if (std::find(a.begin(), a.end(), kEmptyFace) == a.end()) return false;
    // every tile next to every other: any piece goes to any empty cell, so any layout of the faces
    if (std::all_of(board.neighbours.begin(), board.neighbours.end(),
                    [&](const auto& n) { return n.size() + 1 == tiles; }))
        return true;
    // four bits a tile: sixteen tiles of up to fifteen faces, more than any board of ours
    if (tiles > 16 || b.back() > 15) return false;
    auto pack = [](const std::vector<int>& l) {
        std::uint64_t k = 0;
        for (size_t t = 0; t < l.size(); ++t)
            k |= static_cast<std::uint64_t>(l[t]) << (4 * t);
        return k;
    };
    auto face = [](std::uint64_t k, size_t t) { return static_cast<int>((k >> (4 * t)) & 0xF); };
    const std::uint64_t goal = pack(board.solved);
    std::unordered_set<std::uint64_t> seen{pack(board.initial)};
    std::deque<std::uint64_t> todo{pack(board.initial)};
    while (!todo.empty() && seen.size() < kMostLayouts) {
        const std::uint64_t layout = todo.front();
        todo.pop_front();
        for (size_t t = 0; t < tiles; ++t) {
            const int f = face(layout, t);
            if (f == kEmptyFace) continue;
            for (int n : board.neighbours[t]) {
                auto to = static_cast<size_t>(n - 1);
                if (to >= tiles || face(layout, to) != kEmptyFace) continue;
                // the piece moves to the empty cell, which takes the empty face in its place
                const std::uint64_t next = layout ^
                                           (static_cast<std::uint64_t>(f ^ kEmptyFace) << (4 * t)) ^
                                           (static_cast<std::uint64_t>(f ^ kEmptyFace) << (4 * to));
                if (next == goal) return true;
                if (seen.insert(next).second) todo.push_back(next);
            }
        }
    }
    return false;
}

std::vector<std::string> checkNoTrap(const content::Land& land, const Rules& rules) {
    LandModel model = modelOf(land, rules);
    std::set<std::string> goals;
    for (const auto& e : model.exits)
        goals.insert(model.labelOf(e.frame));
    if (goals.empty()) return {"trap: the exit " + rules.exitControl + " stands in no scene"};
    if (!model.frameOf.count(rules.firstScene))
        return {"trap: the land has no first scene " + rules.firstScene};
    const std::string goal = *goals.begin();

    Walks walks{model, rules, byFrame(model.hotspots), {}};
    const Where start{rules.firstScene, rules.firstScene};
    auto [order, parent] = reachableStates(walks, land, start);

    std::map<Where, std::vector<Where>> before;  // sure moves, backwards
    for (const auto& w : order)
        for (auto& [to, step] : walks.from(w, true))
            before[to].push_back(w);
    std::set<Where> out;
    std::deque<Where> todo;
    for (const auto& w : order)
        if (goals.count(w.view) && out.insert(w).second) todo.push_back(w);
    while (!todo.empty()) {
        Where w = todo.front();
        todo.pop_front();
        for (const auto& b : before[w])
            if (out.insert(b).second) todo.push_back(b);
    }

    std::vector<std::string> problems;
    size_t trapped = 0;
    for (const auto& w : order) {
        if (out.count(w)) continue;
        if (++trapped <= kTrapsShown)
            problems.push_back(
                "trap at (\"" + w.view + "\", \"" + w.back + "\"): in " + w.view +
                ", with the back button leading to " + w.back + ", the exit's scene " + goal +
                " can no longer be reached (walk: " + walkTo(parent, w, start) + ")");
    }
    if (trapped > kTrapsShown)
        problems.push_back("trap: and " + std::to_string(trapped - kTrapsShown) +
                           " more such states");
    return problems;
}

std::vector<std::string> checkBackLeadsAway(const content::Land& land, const Rules& rules) {
    LandModel model = modelOf(land, rules);
    if (!model.frameOf.count(rules.firstScene)) return {};  // the trap proof says so
    Walks walks{model, rules, byFrame(model.hotspots), {}};
    const Where start{rules.firstScene, rules.firstScene};
    auto [order, parent] = reachableStates(walks, land, start);
    std::vector<std::string> problems;
    std::set<std::string> named;
    for (const auto& w : order) {
        const int frame = model.frameOf.at(w.view);
        if (w.back != w.view || !model.backButtons.count(frame) || !named.insert(w.view).second)
            continue;
        // the view it was left for last holds the forward move that made it the back target
        std::string via;
        for (Where at = w; !(at == start);) {
            const auto& [before, step] = parent.at(at);
            if (step != "back" && before.view == w.view) via = step;
            at = before;
        }
        problems.push_back("back: in " + w.view + ", the back button leads to " + w.view +
                           " itself" + (via.empty() ? "" : ", after back from " + via) +
                           " (walk: " + walkTo(parent, w, start) + ")");
    }
    return problems;
}

std::vector<std::string> checkMapPlaces(const content::Land& land, const Rules& rules) {
    LandModel model = modelOf(land, rules);
    std::vector<std::string> problems;
    for (const auto& place : mapPlaces(land)) {
        auto frame = model.frameOf.find(place);
        if (frame == model.frameOf.end())
            problems.push_back("map: map_" + place + " names no view");
        else if (model.backButtons.count(frame->second))
            problems.push_back("map: map_" + place + " leads into " + place +
                               ", a close-up or detail view");
    }
    return problems;
}

std::vector<std::string> checkOrder(const content::Land& land, const Rules& rules) {
    LandModel model = modelOf(land, rules);
    return OrderProof(model, rules).run();
}

}  // namespace wrenholt::game
