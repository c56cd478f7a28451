/*
 * Copies the game's constant tables into one Rules value and turns such a value into JSON. build
 * runs the add functions, and gameRules keeps the result for the rest of the run. On the way, flag
 * numbers become names such as chk4 and enum values become words. rulesJson writes the Rules it is
 * given, but takes the thing names, clue steps and hint words straight from their tables.
 */
#include "game/rules.hpp"

#include "game/clue_steps.hpp"
#include "game/hint_words.hpp"
#include "game/thing_names.hpp"
#include "inventory/inventory.hpp"
#include "inventory/use_targets.hpp"
#include "navigation/dispatcher.hpp"
#include "puzzles/boards.hpp"
#include "scenes/containers.hpp"
#include "scenes/contents.hpp"
#include "scenes/dial_locks.hpp"
#include "scenes/scene_views.hpp"
#include "scenes/taken_items.hpp"
#include "shell/game_root.hpp"
#include "shell/game_state.hpp"
#include "shell/root_frames.hpp"

namespace wrenholt::game {

namespace {

// The number becomes a std::string first, so that + joins text; adding an int to the C string
// would move the pointer instead.
std::string flag(const char* family, int n) {
    return family + std::to_string(n);
}

std::string neighbourKind(puzzles::TileSwapBoard::Neighbours n) {
    using N = puzzles::TileSwapBoard::Neighbours;
    switch (n) {
        case N::All:
            return "all";
        case N::Wheel:
            return "wheel";
        case N::RowWithJumps:
            return "row with jumps";
        case N::Grid3x3:
            return "3x3 grid";
    }
    // Reached only by a value that has no case above, such as a newly added enumerator. The words
    // go out in the JSON, so rewording one changes what its readers get.
    return "";
}

std::string kindName(shell::FrameKind kind) {
    using K = shell::FrameKind;
    switch (kind) {
        case K::Boot:
            return "boot";
        case K::Start:
            return "start";
        case K::About:
            return "about";
        case K::Blank:
            return "blank";
        case K::Main:
            return "main";
        case K::Closeup:
            return "closeup";
        case K::Detail:
            return "detail";
        case K::Spare:
            return "spare";
        case K::Ending:
            return "ending";
        case K::Score:
            return "score";
    }
    return "";
}

void addFrames(Rules& r) {
    // Root frames count from 1 and the last is included, so frame f ends up at index f - 1.
    for (int f = 1; f <= shell::kRootFrameCount; ++f) {
        const auto& row = shell::rootFrame(f);
        r.frames.push_back({f, row.label, kindName(row.kind), row.scene, row.title});
    }
}

// The board tables use 0 for no clue. It becomes an empty string here, so that no flag called
// hint0 appears.
std::string clueFlag(int hint) {
    return hint == 0 ? "" : flag("hint", hint);
}

void addLocks(Rules& r) {
    using Gate = shell::DialLock::Gate;
    for (const auto& l : shell::kDialLocks) {
        // gateFlag is a bare number and the kind of gate picks its family: 2 gives hint2 behind a
        // hint gate and ckk2 behind a socket gate. For other kinds the gate stays empty and the
        // number is ignored.
        std::string gate = l.gate == Gate::Hint     ? flag("hint", l.gateFlag)
                           : l.gate == Gate::Socket ? flag("ckk", l.gateFlag)
                                                    : "";
        // The values go in by position, in the order LockRule declares its fields. frames and
        // restartFrame are both int, so swapping them would still compile and give wrong rules.
        r.locks.push_back({flag("drw", l.n),
                           l.frames,
                           l.restartFrame,
                           {l.solution.begin(), l.solution.end()},
                           gate,
                           flag("chk", l.n),
                           l.workedFrame});
    }
    r.grid = {shell::kGridInstance,
              {shell::kGridSolution.begin(), shell::kGridSolution.end()},
              flag("chk", shell::kGridSolvedFlag),
              shell::kGridFrame};
}

void addBoards(Rules& r) {
    for (const auto& b : puzzles::kTileSwapBoards) {
        // The empty braces hold the place of the neighbour lists, which are worked out below from
        // the number of tiles.
        TileBoardRule t{b.instance,
                        b.n,
                        neighbourKind(b.neighbours),
                        {},
                        {b.initial.begin(), b.initial.end()},
                        {b.solved.begin(), b.solved.end()},
                        flag("chk", b.solvedFlag()),
                        clueFlag(b.clueFlag),
                        puzzles::kEmptyFace};
        const int tiles = static_cast<int>(b.initial.size());
        // Tiles are asked about by their numbers from 1, while the lists are stored from index 0,
        // so tile 1's neighbours are in neighbours[0]. Each ordered pair is asked separately: a
        // 9-tile board takes 81 calls, and a link that held in one direction only would be kept as
        // such.
        for (int a = 1; a <= tiles; ++a) {
            t.neighbours.emplace_back();
            for (int c = 1; c <= tiles; ++c)
                if (puzzles::areNeighbours(b, a, c)) t.neighbours.back().push_back(c);
        }
        r.tileBoards.push_back(std::move(t));
    }
    const auto& d = puzzles::kDotPathBoard;
    r.dotBoard = {d.instance,
                  d.dots,
                  {},
                  {d.figure.begin(), d.figure.end()},
                  flag("chk", d.solvedFlag()),
                  clueFlag(d.clueFlag)};
    // Entry 0 of segmentDots is skipped, as segments are numbered from 1: segment 1 lands at index
    // 0 of the rule's list. The figure still names segments by number, so a reader must subtract 1
    // to find the dots.
    for (size_t s = 1; s < d.segmentDots.size(); ++s)
        r.dotBoard.segments.emplace_back(d.segmentDots[s][0], d.segmentDots[s][1]);
    const auto& b = puzzles::kButtonSequenceBoard;
    r.buttonBoard = {b.instance,
                     {b.order.begin(), b.order.end()},
                     flag("chk", b.solvedFlag()),
                     clueFlag(b.clueFlag)};
}

void addUses(Rules& r) {
    // The table's order must survive the copy, because a release tries the holders in this order.
    for (const auto& h : inventory::kHolders) {
        HolderRule rule{h.scene,      h.holder,           h.set,      {},
                        h.listName(), flag("hkk", h.hkk), h.openFrame};
        // Places are named by the holder's one character and a number from 1, as many as places()
        // gives.
        for (int i = 1; i <= h.places(); ++i)
            rule.places.push_back(std::string(1, h.place) + std::to_string(i));
        r.holders.push_back(std::move(rule));
    }
    // The open frame is the same 3 for each socket and is written here, not read from the table.
    for (const auto& s : inventory::kSockets)
        r.sockets.push_back({s.scene, s.socket, s.item, flag("ckk", s.ckk), 3});
    // Kit k is paired with the chk flag numbered kFirstKitFlag + k, so kit 1 has the number just
    // above kFirstKitFlag, not that number itself.
    for (int k = 1; k <= scenes::kKits; ++k)
        r.kits.push_back({flag("kit", k), flag("chk", scenes::kFirstKitFlag + k)});
}

void addContents(Rules& r) {
    for (const auto& c : scenes::kContents)
        r.contents.push_back({c.view, c.container, c.holds});
}

void addScenes(Rules& r) {
    for (const auto& c : scenes::kClueScenes)
        r.clueScenes.push_back({c.frame, flag("hint", c.hint)});
    // A socket with 0 in hidesEntryIn hides nothing and is left out. For the others, the way into
    // the socket's scene disappears from the given frame once the socket's ckk flag is set.
    for (const auto& u : inventory::kSockets)
        if (u.hidesEntryIn != 0)
            r.hiddenHotspots.push_back({u.hidesEntryIn, u.scene, flag("ckk", u.ckk)});
    for (const auto& l : scenes::kLooseThings)
        r.loose.push_back({l.frame, {l.names.begin(), l.names.end()}});
}

void addThings(Rules& r) {
    for (int k = 1; k <= shell::kSetsInPlay; ++k) {
        SetRule set{k, {}};
        // The name carries the set number plus 1, followed directly by the piece number: set 1,
        // piece 3 is Gobj23. The names must match those of the clips, and piece p sits at index p
        // - 1.
        for (int p = 1; p <= shell::kPiecesInSet[k]; ++p)
            set.pieces.push_back("Gobj" + std::to_string(k + 1) + std::to_string(p));
        r.sets.push_back(std::move(set));
    }
    // Both ends are in play, so the last item is included.
    for (int n = shell::kFirstItemInPlay; n <= shell::kLastItemInPlay; ++n)
        r.items.push_back(flag("tobj", n));
    r.slots = shell::kSlots;
    r.emptyCode = inventory::kEmptyCode;
    r.codeOffset = inventory::kCodeOffset;
    r.refreshOffset = inventory::kRefreshFrameOffset;
    // Entry 0 of kPageX is dropped, so page 1 is at index 0 in the rules.
    r.pageX.assign(inventory::kPageX.begin() + 1, inventory::kPageX.end());
}

Rules build() {
    Rules r;
    // Each add function fills fields that no other one touches or reads, so their order here is
    // free.
    addFrames(r);
    addLocks(r);
    addBoards(r);
    addUses(r);
    addScenes(r);
    addContents(r);
    addThings(r);
    r.firstScene = shell::kFirstSceneLabel;
    r.backButton = navigation::kBackButton;
    r.exitControl = shell::kExitControl;
    return r;
}

}  // namespace

const Rules& gameRules() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The language makes this first build happen once even if several threads call
    // together.
    static const Rules rules = build();
    return rules;
}

nlohmann::json rulesJson(const Rules& r) {
    using nlohmann::json;
    // A fresh json is null; the first push_back under a key turns that key's value into an array.
    // A list that is empty in r therefore leaves its key out altogether, and a reader must allow
    // for that.
    json out;
    for (const auto& f : r.frames)
        out["frames"].push_back({{"frame", f.frame},
                                 {"label", f.label},
                                 {"kind", f.kind},
                                 {"scene", f.scene},
                                 {"title", f.title}});
    for (const auto& c : r.contents)
        out["contents"].push_back(
            {{"view", c.view}, {"container", c.container}, {"holds", c.holds}});
    // The number of dials is not stored in the rule but taken from the solution's length. An empty
    // gate is written as null; both branches are wrapped in json so that the conditional has one
    // type.
    for (const auto& l : r.locks)
        out["locks"].push_back({{"instance", l.instance},
                                {"dials", l.solution.size()},
                                {"frames", l.frames},
                                {"restartFrame", l.restartFrame},
                                {"solution", l.solution},
                                {"gate", l.gate.empty() ? json() : json(l.gate)},
                                {"solvedFlag", l.solvedFlag},
                                {"workedFrame", l.workedFrame}});
    out["grid"] = {{"instance", r.grid.instance},
                   {"tiles", r.grid.solution.size()},
                   {"solution", r.grid.solution},
                   {"solvedFlag", r.grid.solvedFlag},
                   {"workedFrame", r.grid.workedFrame}};
    // As with a lock's gate, an empty clue goes out as null. The tile count is the length of the
    // initial layout.
    for (const auto& b : r.tileBoards)
        out["tileBoards"].push_back({{"instance", b.instance},
                                     {"n", b.n},
                                     {"tiles", b.initial.size()},
                                     {"neighbourKind", b.neighbourKind},
                                     {"neighbours", b.neighbours},
                                     {"initial", b.initial},
                                     {"solved", b.solved},
                                     {"solvedFlag", b.solvedFlag},
                                     {"clue", b.clue.empty() ? json() : json(b.clue)},
                                     {"emptyFace", b.emptyFace}});
    // Made an array from the start, so the key is there even with no segments. Each pair becomes a
    // two-number array, such as [1,2].
    json segments = json::array();
    for (const auto& [a, b] : r.dotBoard.segments)
        segments.push_back({a, b});
    out["dotBoard"] = {{"instance", r.dotBoard.instance},
                       {"dots", r.dotBoard.dots},
                       {"segments", segments},
                       {"figure", r.dotBoard.figure},
                       {"solvedFlag", r.dotBoard.solvedFlag},
                       {"clue", r.dotBoard.clue}};
    out["buttonBoard"] = {{"instance", r.buttonBoard.instance},
                          {"order", r.buttonBoard.order},
                          {"solvedFlag", r.buttonBoard.solvedFlag},
                          {"clue", r.buttonBoard.clue}};
    for (const auto& h : r.holders)
        out["holders"].push_back({{"scene", h.scene},
                                  {"holder", h.holder},
                                  {"set", h.set},
                                  {"places", h.places},
                                  {"list", h.list},
                                  {"flag", h.flag},
                                  {"openFrame", h.openFrame}});
    for (const auto& s : r.sockets)
        out["sockets"].push_back({{"scene", s.scene},
                                  {"socket", s.socket},
                                  {"item", s.item},
                                  {"flag", s.flag},
                                  {"openFrame", s.openFrame}});
    for (const auto& k : r.kits)
        out["kits"].push_back({{"instance", k.instance}, {"flag", k.flag}});
    for (const auto& c : r.clueScenes)
        out["clueScenes"].push_back({{"frame", c.frame}, {"flag", c.flag}});
    for (const auto& h : r.hiddenHotspots)
        out["hiddenHotspots"].push_back(
            {{"frame", h.frame}, {"hotspot", h.hotspot}, {"when", h.when}});
    for (const auto& s : r.sets)
        out["sets"].push_back({{"set", s.set}, {"pieces", s.pieces}});
    // Assigned whole, unlike the lists filled by push_back, so with no items it is still written
    // as an empty array.
    out["items"] = r.items;
    for (const auto& l : r.loose)
        out["loose"].push_back({{"frame", l.frame}, {"names", l.names}});
    out["slots"] = r.slots;
    out["slotCodes"] = {
        {"empty", r.emptyCode}, {"offset", r.codeOffset}, {"refreshOffset", r.refreshOffset}};
    out["pageX"] = r.pageX;
    out["firstScene"] = r.firstScene;
    out["backButton"] = r.backButton;
    out["exitControl"] = r.exitControl;
    // what each set and item is called, for the walkthrough page to call it so too
    for (const auto& n : kSetNames)
        out["names"]["sets"].push_back({{"set", n.number}, {"one", n.one}, {"many", n.many}});
    // The names come from the name tables and not from r, so nothing here ties them to the sets
    // and items listed above. A Rules value changed by the caller has no effect on them.
    for (const auto& n : kItemNames)
        out["names"]["items"].push_back({{"item", n.number}, {"one", n.one}, {"many", n.many}});
    // how each clue asks to be read, for the land to draw it so
    for (const auto& s : kClueSteps)
        out["clueSteps"][std::string(s.instance)] = std::string(s.step);
    // what the hints say, for the walkthrough page to say it in the same words
    for (const auto& [key, word] : kWords)
        out["words"][std::string(key)] = std::string(word);
    // clueSteps and words are objects, so if a table repeats a key the later row replaces the
    // earlier one. nlohmann::json sorts object keys by default, so the keys do not come out in the
    // order they were set above; the arrays do keep their order.
    return out;
}

}  // namespace wrenholt::game
