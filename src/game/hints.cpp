/*
 * Works out the step a player can take next from the state record, and words it at three levels of
 * help. Hints::next gathers the set flags, measures walking distances through the hotspots those
 * flags leave open, lists the steps that can be done now and picks the best one. The helpers for
 * boards and dots compute answers that next stores in the step, so text can word it without the
 * state. The journal methods share useOf, which ties a clue to the lock or board it serves.
 */
#include "game/hints.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

#include "game/clue_steps.hpp"
#include "game/finishable.hpp"
#include "game/hint_words.hpp"
#include "game/thing_names.hpp"

namespace wrenholt::game {

namespace {

using Kind = HintStep::Kind;

constexpr int kCodeOffset = 1;  // a slot shows set K or item N at content code K + 1 or N + 1
// A board's moves the one line of the hint field holds, said as "2>7, 3>2"; more, and the hint
// gives the solved layout instead.
constexpr size_t kSayableMoves = 8, kSayableMovesText = 48;

std::string movesText(const std::vector<std::pair<int, int>>& moves) {
    std::string out;
    for (const auto& [from, to] : moves)
        out += (out.empty() ? "" : ", ") + std::to_string(from) + ">" + std::to_string(to);
    return out;
}

std::string joined(const std::vector<int>& v, const char* sep = ", ") {
    std::string out;
    for (int x : v)
        out += (out.empty() ? "" : sep) + std::to_string(x);
    return out;
}

// The word of a clue that asks a step of thought says what the step means.
std::string stepped(const std::string& key, const std::string& instance) {
    // A step word is appended to the key, so "what.clue" with "count" looks up "what.clue.count".
    // That longer key must exist in kWords, since say returns an empty text for a key it does not
    // find.
    const std::string_view step = clueStepOf(instance);
    return step.empty() ? key : key + "." + std::string(step);
}

// std::includes relies on both flag sets being sorted the same way. Empty needs are met by any
// set.
bool within(const Flags& needs, const Flags& set) {
    return std::includes(set.begin(), set.end(), needs.begin(), needs.end());
}

// The figure drawn in one go, the way back over a drawn line allowed: a walk over every line.
std::vector<int> dotWalk(const DotBoardRule& board) {
    // Each line is entered twice, once from either end, so the entries under a dot are the lines
    // that meet there.
    std::multimap<int, int> ends;
    for (int s : board.figure) {
        // The figure numbers its segments from 1.
        const auto& [a, b] = board.segments[static_cast<size_t>(s - 1)];
        ends.insert({a, b});
        ends.insert({b, a});
    }
    if (ends.empty()) return {};
    int start = ends.begin()->first;
    // A walk that draws each line once must start at a dot where an odd number of lines meet, if
    // there is one. With none, any dot will do and the lowest stays.
    for (const auto& [dot, _] : ends)
        if (ends.count(dot) % 2 == 1) {
            start = dot;
            break;
        }
    std::vector<int> stack{start}, walk;
    while (!stack.empty()) {
        const int at = stack.back();
        auto it = ends.find(at);
        if (it == ends.end()) {
            walk.push_back(at);
            stack.pop_back();
            continue;
        }
        const int to = it->second;
        ends.erase(it);
        // The same line's entry from its other end goes too, or it would be walked a second time.
        // Just one is removed, and the loop stops there because the erased iterator can no longer
        // be advanced.
        for (auto back = ends.lower_bound(to); back != ends.upper_bound(to); ++back)
            if (back->second == at) {
                ends.erase(back);
                break;
            }
        stack.push_back(to);
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
}

// Where any piece may go to any empty cell: each piece straight to a cell it belongs in where
// one is empty, else out of the way; as few moves as the search below would find, at once.
std::vector<std::pair<int, int>> directMoves(const TileBoardRule& b, std::vector<int> at,
                                             size_t most) {
    std::vector<std::pair<int, int>> moves;
    const size_t n = at.size();
    auto misplaced = [&](size_t i) { return at[i] != b.emptyFace && at[i] != b.solved[i]; };
    // The loop may run one move past the limit, which is how the return below tells "too many"
    // from "just enough".
    while (at != b.solved && moves.size() <= most) {
        std::optional<std::pair<size_t, size_t>> move;
        // First choice is a move that puts a piece home for good: an empty cell that should hold a
        // piece, and a misplaced piece with that face.
        for (size_t j = 0; j < n && !move; ++j)
            if (at[j] == b.emptyFace && b.solved[j] != b.emptyFace)
                for (size_t i = 0; i < n && !move; ++i)
                    if (misplaced(i) && at[i] == b.solved[j]) move = {i, j};
        // Otherwise every empty cell is one that should stay empty, or its piece is not at hand,
        // so the first misplaced piece steps aside. With 0 as the empty face, 2 1 0 going to 1 2 0
        // starts with 1>3, after which 2>1 and 3>2 go straight home.
        for (size_t i = 0; i < n && !move; ++i)
            for (size_t j = 0; j < n && !move && misplaced(i); ++j)
                if (at[j] == b.emptyFace && j != i) move = {i, j};
        // Without an empty cell or a misplaced piece the layout cannot get any closer, and the
        // loop would never end.
        if (!move) return {};
        std::swap(at[move->first], at[move->second]);
        moves.push_back({static_cast<int>(move->first) + 1, static_cast<int>(move->second) + 1});
    }
    return moves.size() <= most ? moves : std::vector<std::pair<int, int>>{};
}

// The fewest moves from one layout of a tile board to its solved one: a piece goes only into an
// empty cell that neighbours its own. None when they are more than `most`, or too far to find.
std::vector<std::pair<int, int>> boardMoves(const TileBoardRule& b, const std::vector<int>& from,
                                            size_t most) {
    const size_t n = from.size();
    // The search indexes all three lists by cell, so their sizes have to agree.
    if (b.solved.size() != n || b.neighbours.size() != n) return {};
    // A cell with n - 1 neighbours touches all the others. When that holds for the whole board,
    // adjacency limits nothing and no search is needed.
    if (std::all_of(b.neighbours.begin(), b.neighbours.end(),
                    [&](const auto& v) { return v.size() + 1 == n; }))
        return directMoves(b, from, most);
    constexpr size_t kLayoutsTried = 20000;  // the smaller boards' every layout, at most
    using Layout = std::vector<int>;
    // Maps each layout reached to the one before it and the move between them. It serves both as
    // the record of what was visited and as the trail for reading the moves back.
    std::map<Layout, std::pair<Layout, std::pair<int, int>>> came{{from, {{}, {0, 0}}}};
    std::deque<std::pair<Layout, size_t>> todo{{from, 0}};
    bool found = from == b.solved;
    // Layouts are taken in order of depth, so the first time the solved one turns up it is by a
    // shortest way.
    while (!todo.empty() && !found && came.size() < kLayoutsTried) {
        auto [at, depth] = todo.front();
        todo.pop_front();
        // A layout already `most` moves deep is not expanded, which keeps any answer within the
        // limit.
        if (depth == most) continue;
        for (size_t i = 0; i < n && !found; ++i) {
            if (at[i] == b.emptyFace) continue;
            for (int j : b.neighbours[i]) {
                // Neighbours are numbered from 1. A 0 would wrap to a huge index, which the range
                // test turns away before at[to] is read.
                const auto to = static_cast<size_t>(j - 1);
                if (to >= n || at[to] != b.emptyFace) continue;
                Layout next = at;
                std::swap(next[i], next[to]);
                // A layout seen before was reached in as few moves or fewer, so its first entry is
                // kept and it is not queued again.
                if (!came.emplace(next, std::pair{at, std::pair{static_cast<int>(i) + 1, j}})
                         .second)
                    continue;
                if (next == b.solved) {
                    found = true;
                    break;
                }
                todo.push_back({next, depth + 1});
            }
        }
    }
    std::vector<std::pair<int, int>> moves;
    if (!found) return moves;
    // Follows the trail from the solved layout to the start, putting each move in front so the
    // list reads forwards. A board that is already solved gives an empty list, the same as one
    // with no answer.
    for (Layout at = b.solved; at != from; at = came.at(at).first)
        moves.insert(moves.begin(), came.at(at).second);
    return moves;
}

// These words fill the {kind} brace. The tile grid is not looked up here, so its instance falls
// through to plain "lock".
std::string kindOf(const std::string& instance, const Rules& r) {
    for (const auto& l : r.locks)
        if (l.instance == instance) return "dial lock";
    for (const auto& b : r.tileBoards)
        if (b.instance == instance) return "tile board";
    if (r.dotBoard.instance == instance) return "dot board";
    if (r.buttonBoard.instance == instance) return "button board";
    return "lock";
}

}  // namespace

// Splits a flag name into its family prefix and its number: "hint2" reads entry 2 of s.hint. An
// unknown prefix, an empty name or a number outside the family counts as not set.
bool flagSet(const shell::GameState& s, const std::string& flag) {
    // A name with nothing after its prefix gives 0, and so does text that is not a number. The
    // range test below refuses 0.
    auto number = [&](size_t prefix) {
        return flag.size() > prefix ? std::atoi(flag.c_str() + prefix) : 0;
    };
    auto in = [](const auto& family, int n) {
        return n >= 1 && n < static_cast<int>(family.size()) && family[static_cast<size_t>(n)];
    };
    if (flag.rfind("hint", 0) == 0) return in(s.hint, number(4));
    if (flag.rfind("chk", 0) == 0) return in(s.chk, number(3));
    if (flag.rfind("ckk", 0) == 0) return in(s.ckk, number(3));
    if (flag.rfind("hkk", 0) == 0) return in(s.hkk, number(3));
    if (flag.rfind("csk", 0) == 0) return in(s.csk, number(3));
    return false;
}

// The land and the rules are held by reference and must outlive this object. The model is built
// from them once, here, and does not follow later changes to them.
Hints::Hints(const content::Land& land, const Rules& rules)
    : land_(land), rules_(rules), model_(modelOf(land, rules)) {}

// A view's title is the first bold text in a root layer that lasts for exactly that view's frame.
// Layers spanning several frames are passed over, since their text is not particular to one view.
// The label itself is returned when no such text is found.
std::string Hints::title(const std::string& view) const {
    const content::Symbol* root = land_.find(land_.rootSymbol);
    auto frame = model_.frameOf.find(view);
    if (!root || frame == model_.frameOf.end()) return view;
    for (const auto& layer : root->art)
        if (layer.span.first == frame->second && layer.span.last == frame->second)
            for (const auto& shape : layer.shapes)
                if (shape.kind == content::Shape::Kind::Text && shape.bold) return shape.text;
    return view;
}

// "tobj15" is item 15, named the same whether or not `many` is set. A piece takes its set's name,
// and a name in neither group comes back unchanged.
std::string Hints::thingName(const std::string& name, bool many) const {
    if (name.rfind("tobj", 0) == 0) return std::string(itemName(std::atoi(name.c_str() + 4)));
    for (const auto& set : rules_.sets)
        if (std::find(set.pieces.begin(), set.pieces.end(), name) != set.pieces.end())
            return std::string(setName(set.set, many));
    return name;
}

// Builds the candidate steps from scratch on each call and keeps nothing between calls. The order
// matters: the flags decide which ways are open, the ways give the distances, and the distances
// decide which steps are offered and which one wins.
std::optional<HintStep> Hints::next(const shell::GameState& s, const std::string& view) const {
    Flags flags;
    auto note = [&](const std::string& f) {
        if (!f.empty() && flagSet(s, f)) flags.insert(f);
    };
    // Only flags named by these two lists enter the set, so every later flags.count answers for
    // them alone.
    for (const auto& [_, f] : model_.openedBy)
        note(f);
    for (const auto& c : rules_.clueScenes)
        note(c.flag);
    // An item is read by its number in invArr. A piece is read in its set's list by its position
    // counted from 1, so the second piece of set 3 is bArr[3] at 2.
    auto taken = [&](const std::string& name) {
        if (name.rfind("tobj", 0) == 0) return s.invArr.intAt(std::atoi(name.c_str() + 4)) == 1;
        for (const auto& set : rules_.sets)
            for (size_t p = 0; p < set.pieces.size(); ++p)
                if (set.pieces[p] == name)
                    return s.bArr[static_cast<size_t>(set.set)].intAt(static_cast<int>(p) + 1) == 1;
        return false;
    };

    // Walking distance from the view by hotspots, and from a close-up back where it hangs from.
    std::map<int, std::vector<int>> ways;
    for (const auto& h : model_.hotspots)
        if (within(h.needs, flags) && !model_.hidden(rules_, h, flags)) {
            // The hotspot's name is also the label of the view it leads to. A name without a frame
            // makes at() throw.
            const int to = model_.frameOf.at(h.name);
            ways[h.frame].push_back(to);
            if (model_.backButtons.count(to)) ways[to].push_back(h.frame);
        }
    // Breadth-first, so the first distance noted for a frame is the shortest, and emplace refuses
    // any later one. An unknown view gives an empty map, and every frame then counts as unreached
    // from it.
    auto walk = [&](const std::string& from) {
        std::map<int, int> dist;
        auto f = model_.frameOf.find(from);
        if (f == model_.frameOf.end()) return dist;
        std::deque<int> todo{f->second};
        dist[f->second] = 0;
        while (!todo.empty()) {
            const int at = todo.front();
            todo.pop_front();
            for (int to : ways[at])
                if (dist.emplace(to, dist[at] + 1).second) todo.push_back(to);
        }
        return dist;
    };
    const auto near = walk(view), fromStart = walk(rules_.firstScene);
    // A frame reached only from the first scene, say in 3 steps, counts as 1003 and so ranks
    // behind those within reach of the current view. The -1 would sort before everything, so
    // callers test for it before they compare.
    auto distance = [&](int frame) {
        if (auto it = near.find(frame); it != near.end()) return it->second;
        return fromStart.count(frame) ? 1000 + fromStart.at(frame) : -1;  // -1: not reached
    };
    // Where a named thing stands and can be had or worked now, the nearest.
    auto standing = [&](const std::vector<Spot>& spots, const std::string& name,
                        int frame) -> std::optional<int> {
        std::optional<int> best;
        // a board stands small in its scene, under the hotspot to the close-up it is worked in
        const bool worked = &spots == &model_.containers;
        // The added 100000 outweighs the 1000 used above, so a close-up wins over the small board
        // in the scene even when it is farther off. The test for `worked` compares addresses, so
        // model_.containers must be passed itself and not as a copy.
        auto rank = [&](int f) {
            return distance(f) + (worked && !model_.backButtons.count(f) ? 100000 : 0);
        };
        // A frame of 0 accepts any place. The distance test stands before rank so that an
        // unreached spot cannot win with its -1, and between equals the first listed stays.
        for (const auto& c : spots)
            if (c.name == name && (frame == 0 || c.frame == frame) && within(c.needs, flags) &&
                distance(c.frame) >= 0 && (!best || rank(c.frame) < rank(*best)))
                best = c.frame;
        return best;
    };

    struct Candidate {
        HintStep step;
        int frame;
    };
    std::vector<Candidate> found;
    // A missing frame means the thing cannot be reached or worked now, and no step is offered for
    // it.
    auto add = [&](Kind kind, const std::string& target, std::optional<int> frame,
                   const std::string& flag, std::vector<int> answer = {}) {
        if (frame)
            found.push_back({{kind, target, model_.labelOf(*frame), flag, answer, {}}, *frame});
    };
    auto open = [&](const std::string& gate) { return gate.empty() || flags.count(gate); };
    // An unknown scene gives -1 rather than 0, because 0 would let standing accept every frame.
    auto frameOfScene = [&](const std::string& scene) {
        auto it = model_.frameOf.find(scene);
        return it == model_.frameOf.end() ? -1 : it->second;
    };

    for (const auto& t : model_.things)
        if (!taken(t.name)) add(Kind::Take, t.name, standing(model_.things, t.name, 0), "");
    // Offers the visit to a clue scene only while its flag is unset. The lock or board behind it
    // needs that flag set, so a clue and its puzzle are never offered together.
    auto needClue = [&](const std::string& clue) {
        if (clue.empty() || flags.count(clue)) return;
        for (const auto& c : rules_.clueScenes)
            if (c.flag == clue && distance(c.frame) >= 0)
                add(Kind::SeeClue, c.flag, c.frame, c.flag);
    };
    for (const auto& l : rules_.locks) {
        if (flags.count(l.solvedFlag)) continue;
        // Only a "hint" gate is opened by seeing a clue. A lock with another kind of gate just
        // stays out of the list until that flag is set.
        if (l.gate.rfind("hint", 0) == 0) needClue(l.gate);
        if (open(l.gate))
            add(Kind::Lock, l.instance, standing(model_.containers, l.instance, l.workedFrame),
                l.solvedFlag, l.solution);
    }
    if (!flags.count(rules_.grid.solvedFlag))
        add(Kind::Grid, rules_.grid.instance,
            standing(model_.containers, rules_.grid.instance, rules_.grid.workedFrame),
            rules_.grid.solvedFlag, rules_.grid.solution);
    for (const auto& b : rules_.tileBoards) {
        if (flags.count(b.solvedFlag)) continue;
        needClue(b.clue);
        if (open(b.clue))
            add(Kind::TileBoard, b.instance, standing(model_.containers, b.instance, 0),
                b.solvedFlag, b.solved);
    }
    if (const auto& d = rules_.dotBoard; !flags.count(d.solvedFlag)) {
        needClue(d.clue);
        if (open(d.clue))
            add(Kind::DotBoard, d.instance, standing(model_.containers, d.instance, 0),
                d.solvedFlag, dotWalk(d));
    }
    if (const auto& o = rules_.buttonBoard; !flags.count(o.solvedFlag)) {
        needClue(o.clue);
        if (open(o.clue))
            add(Kind::ButtonBoard, o.instance, standing(model_.containers, o.instance, 0),
                o.solvedFlag, o.order);
    }
    for (const auto& h : rules_.holders) {
        if (flags.count(h.flag)) continue;
        // The holder is offered once every piece of its set is taken, so the player is not sent
        // there with half of them.
        bool all = true;
        for (const auto& set : rules_.sets)
            if (set.set == h.set)
                for (const auto& piece : set.pieces)
                    all = all && taken(piece);
        // The answer carries the content code, not the set number: set 3 is stored as 4, and text
        // takes the 1 off again. Sockets below do the same with their item.
        if (all)
            add(Kind::Holder, h.holder,
                standing(model_.containers, h.holder, frameOfScene(h.scene)), h.flag,
                {h.set + kCodeOffset});
    }
    for (const auto& k : rules_.sockets)
        if (!flags.count(k.flag) && taken("tobj" + std::to_string(k.item)))
            add(Kind::Socket, k.socket,
                standing(model_.containers, k.socket, frameOfScene(k.scene)), k.flag,
                {k.item + kCodeOffset});
    for (const auto& k : rules_.kits)
        if (!flags.count(k.flag))
            add(Kind::Kit, k.instance, standing(model_.containers, k.instance, 0), k.flag);
    for (const auto& e : model_.exits)
        if (within(e.needs, flags) && distance(e.frame) >= 0)
            add(Kind::Leave, rules_.exitControl, e.frame, "");

    // A step that hides a way is left for when nothing else is (as the land's proof plays it);
    // the way out is taken only when nothing else is left either.
    auto late = [&](const Candidate& c) {
        for (const auto& h : rules_.hiddenHotspots)
            if (h.when == c.step.flag) return 1;
        return c.step.kind == Kind::Leave ? 2 : 0;
    };
    // min_element keeps the first of equals, so on a tie the order of the loops above decides,
    // with pick-ups first.
    auto best = std::min_element(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        return std::pair{late(a), distance(a.frame)} < std::pair{late(b), distance(b.frame)};
    });
    if (best == found.end()) return std::nullopt;
    HintStep step = best->step;
    // Moves are worked out for the chosen step alone, which spares a search for each board that
    // was merely a candidate.
    for (const auto& b : rules_.tileBoards)
        if (step.kind == Kind::TileBoard && b.instance == step.target) {
            // from the layout the board shows, or its first one before it was ever shown
            std::vector<int> layout = b.initial;
            // The record's list counts cells from 1, while the layout here counts from 0.
            if (s.FFFnk[static_cast<size_t>(b.n)])
                for (size_t k = 0; k < layout.size(); ++k)
                    layout[k] = s.TileArr[static_cast<size_t>(b.n)].intAt(k + 1);
            step.moves = boardMoves(b, layout, kSayableMoves);
            // Eight moves between one-digit cells take 38 characters and fit. With two-digit cells
            // eight take 54 and are dropped, while seven take 47 and still fit. An empty list
            // makes text give the solved layout.
            if (movesText(step.moves).size() > kSayableMovesText) step.moves.clear();
        }
    return step;
}

Hints::ClueUse Hints::clueUse(const std::string& clue) const { return useOf(clue, ""); }

// The lock or board a clue flag wakes, or, given its instance, the one a clue without a flag
// (in a detail view) is for.
Hints::ClueUse Hints::useOf(const std::string& clue, const std::string& instance) const {
    // named by the scene it stands in, not by the close-up it is worked in
    auto sceneOf = [&](const std::string& inst, int fallback) {
        for (const auto& c : model_.containers)
            if (c.name == inst && !model_.backButtons.count(c.frame)) return c.frame;
        return fallback;
    };
    // With no instance given, the gate is compared with the clue, and an empty gate matches
    // nothing. With one given, the clue is ignored.
    auto matches = [&](const std::string& inst, const std::string& gate) {
        return instance.empty() ? !gate.empty() && gate == clue : inst == instance;
    };
    // This stands when nothing matches: the empty solved flag reads as unset, so such a clue is
    // shown as not used yet.
    ClueUse use{"lock", "", "", ""};
    auto at = [&](const std::string& inst, int worked, const std::string& solved) {
        use = {kindOf(inst, rules_), title(model_.labelOf(sceneOf(inst, worked))), solved, inst};
    };
    for (const auto& l : rules_.locks)
        if (!l.instance.empty() && matches(l.instance, l.gate)) at(l.instance, l.workedFrame, l.solvedFlag);
    for (const auto& b : rules_.tileBoards)
        if (matches(b.instance, b.clue)) at(b.instance, 0, b.solvedFlag);
    if (matches(rules_.dotBoard.instance, rules_.dotBoard.clue))
        at(rules_.dotBoard.instance, 0, rules_.dotBoard.solvedFlag);
    if (matches(rules_.buttonBoard.instance, rules_.buttonBoard.clue))
        at(rules_.buttonBoard.instance, 0, rules_.buttonBoard.solvedFlag);
    // The grid is matched by its instance alone, so a search by clue flag does not find it.
    if (!instance.empty() && rules_.grid.instance == instance)
        at(instance, rules_.grid.workedFrame, rules_.grid.solvedFlag);
    return use;
}

// Takes the first clue scene with that flag, and gives an empty text when there is none.
std::string Hints::clueView(const std::string& clue) const {
    for (const auto& c : rules_.clueScenes)
        if (c.flag == clue) return model_.labelOf(c.frame);
    return "";
}

bool Hints::used(const shell::GameState& s, const std::string& instance) const {
    return flagSet(s, useOf("", instance).solvedFlag);
}

std::string Hints::journalLine(const shell::GameState& s, const std::string& view,
                               const std::string& instance) const {
    const ClueUse use = useOf("", instance);
    std::string seen = title(view);
    // A title may be empty, so its first character is touched only after a test. The cast is
    // needed because toupper is undefined for a negative char.
    if (!seen.empty()) seen[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(seen[0])));
    return say(flagSet(s, use.solvedFlag) ? "journal.used" : "journal.clue",
               {{"clue", seen}, {"kind", use.kind}, {"lockPlace", use.place}});
}

// Level 1 or less says where, 2 says what, and any other level says how. A step has to come from
// next, or carry the same answer layout, since the holder and socket cases read answer.at(0) and
// throw on an empty list.
std::string Hints::text(const HintStep& step, int level) const {
    const std::string place = title(step.view);
    if (level <= 1) return say("where", {{"place", place}});
    const bool what = level == 2;
    switch (step.kind) {
        case Kind::Take:
            if (what)
                return step.target.rfind("tobj", 0) == 0
                           ? say("what.item", {{"thing", thingName(step.target)}})
                           : say("what.piece", {{"things", thingName(step.target, true)}});
            return say("how.take", {{"thing", thingName(step.target)}});
        case Kind::SeeClue: {
            if (!what) return say("how.clue", {{"place", place}});
            // The step holds only the clue's flag, so the lock or board it serves is looked up
            // again for its kind, its place and its step word.
            const ClueUse use = clueUse(step.flag);
            return say(stepped("what.clue", use.instance),
                       {{"kind", use.kind}, {"lockPlace", use.place}});
        }
        case Kind::Lock:
            return what ? say(stepped("what.lock", step.target))
                        : say("how.lock", {{"symbols", joined(step.answer)}});
        case Kind::Grid: {
            if (what) return say("what.grid");
            std::string rows;
            // The row length is the rounded square root of the tile count: nine tiles give 3, read
            // as "1 2 3; 4 5 6; 7 8 9". The lower bound of 1 keeps the step of the loop from being
            // 0, and the std::min below stops a short last row at the end of the list.
            const auto side = static_cast<size_t>(
                std::max(1.0, std::round(std::sqrt(static_cast<double>(step.answer.size())))));
            for (size_t i = 0; i < step.answer.size(); i += side)
                rows += (rows.empty() ? "" : "; ") +
                        joined({step.answer.begin() + static_cast<long>(i),
                                step.answer.begin() +
                                    static_cast<long>(std::min(i + side, step.answer.size()))},
                               " ");
            return say("how.grid", {{"rows", rows}});
        }
        case Kind::TileBoard: {
            if (what) return say(stepped("what.board", step.target), {{"kind", "tile board"}});
            if (!step.moves.empty()) return say("how.moves", {{"moves", movesText(step.moves)}});
            return say("how.board", {{"solved", joined(step.answer, " ")}});
        }
        case Kind::DotBoard:
            return what ? say("what.board", {{"kind", "dot board"}})
                        : say("how.dots", {{"dots", joined(step.answer)}});
        case Kind::ButtonBoard:
            return what ? say(stepped("what.board", step.target), {{"kind", "button board"}})
                        : say("how.buttons", {{"order", joined(step.answer)}});
        case Kind::Holder: {
            const int set = step.answer.at(0) - kCodeOffset;
            // The count is that of the holder's places, not of the pieces carried.
            std::string count;
            for (const auto& h : rules_.holders)
                if (h.holder == step.target) count = countWord(static_cast<int>(h.places.size()));
            return say(what ? "what.holder" : "how.holder",
                       {{"count", count}, {"things", std::string(setName(set, true))}});
        }
        case Kind::Socket: {
            const std::string item =
                thingName("tobj" + std::to_string(step.answer.at(0) - kCodeOffset));
            return say(what ? "what.socket" : "how.socket", {{"item", item}});
        }
        case Kind::Kit:
            return say(what ? "what.kit" : "how.kit");
        case Kind::Leave:
            return say(what ? "what.leave" : "how.leave");
    }
    // The switch has no default, so a compiler can warn when a new Kind lacks a case. This line is
    // reached only by a value outside the enum.
    return "";
}

}  // namespace wrenholt::game
