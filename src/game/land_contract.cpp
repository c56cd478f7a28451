#include "game/land_contract.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "inventory/use_targets.hpp"
#include "platform/fixed_list.hpp"
#include "puzzles/boards.hpp"
#include "scenes/contents.hpp"
#include "scenes/taken_items.hpp"
#include "shell/game_root.hpp"
#include "shell/lock_table.hpp"

namespace wrenholt::game {

namespace {

// Names only the land gives a meaning to (the controls, and the boards also shown in a close-up
// of their own): dotted paths, by root label. Containers and what they hold are scenes::kContents.
struct OwnNames {
    const char* view;
    platform::FixedList<const char*, 4> paths;
};

inline constexpr std::array<const char*, 22> kHud{"panel_mc.pill1",  "panel_mc.pill2",
                                                  "panel_mc.pill3",  "panel_mc.pill4",
                                                  "panel_mc.pill5",  "panel_mc.pill11",
                                                  "panel_mc.pill12", "pauseBg.btn1",
                                                  "pauseBg.btn",     "pause_btn",
                                                  "mute_btn",        "time_txt",
                                                  "walkthrough_btn", "rmove.endpoint1",
                                                  "rmove.rb",        "lmove.endpoint1",
                                                  "lmove.lb",        "rhit1",
                                                  "rhit2",           "rhit3",
                                                  "stopAction_mc",   "cont"};
// The HUD stands on every frame from the first scene on; the back button on every view that
// hangs from a main scene.
inline constexpr int kHudFirst = shell::kFirstSceneFrame, kHudLast = shell::kRootFrameCount;
inline constexpr int kBackFirst = shell::kFirstHangingFrame, kBackLast = shell::kLastSceneFrame;

inline constexpr std::array<OwnNames, 5> kOwnNames{{
    {"startPage", {"start_btn", "dead"}},
    {"aboutpage", {"play_btn"}},
    {"s57", {"puz5"}},
    {"s66", {"puz9"}},
    {"gameover", {"score_txt", "pAgain_btn"}},
}};

// The names of one frame: a dotted path also asks for the clip it starts from.
class Frame {
  public:
    explicit Frame(int frame) : frame_(frame) {}
    void add(const std::string& path) {
        if (auto dot = path.find('.'); dot != std::string::npos) add(path.substr(0, dot));
        if (seen_.insert(path).second) paths_.push_back(path);
    }
    // parent, parent.stem1 .. parent.stemCount
    void numbered(const std::string& parent, const std::string& stem, size_t count) {
        add(parent);
        for (size_t k = 1; k <= count; ++k)
            add(parent + "." + stem + std::to_string(k));
    }
    FrameNames done() && { return {frame_, frame_, std::move(paths_)}; }

  private:
    int frame_;
    std::vector<std::string> paths_;
    std::set<std::string> seen_;
};

std::vector<FrameNames> build() {
    std::map<int, Frame> frames;
    auto at = [&](int frame) -> Frame& { return frames.try_emplace(frame, frame).first->second; };
    for (const auto& own : kOwnNames)
        for (const char* path : own.paths)
            at(shell::frameOf(own.view)).add(path);
    for (const auto& c : scenes::kContents)
        if (*c.view) at(shell::frameOf(c.view)).add(std::string(c.container) + "." + c.holds);
    for (const auto& lock : shell::kDialLocks)
        at(lock.workedFrame).numbered("drw" + std::to_string(lock.n), "q", lock.solution.size());
    at(shell::kGridFrame).numbered(shell::kGridInstance, "b", shell::kGridSolution.size());
    for (const auto& board : puzzles::kTileSwapBoards)
        at(board.workedFrame).numbered(board.instance, "b", board.initial.size());
    const auto& dots = puzzles::kDotPathBoard;
    at(dots.workedFrame).numbered(dots.instance, "b", static_cast<size_t>(dots.dots));
    at(dots.workedFrame).numbered(dots.instance, "h", dots.segmentDots.size() - 1);
    const auto& buttons = puzzles::kButtonSequenceBoard;
    at(buttons.workedFrame).numbered(buttons.instance, "w", buttons.order.size());
    for (const auto& h : inventory::kHolders)
        at(shell::frameOf(h.scene))
            .numbered(h.holder, std::string(1, h.place), static_cast<size_t>(h.places()));
    for (const auto& u : inventory::kSockets) {
        at(shell::frameOf(u.scene)).add(u.socket);
        if (u.hidesEntryIn != 0) at(u.hidesEntryIn).add(u.scene);
    }
    for (const auto& loose : scenes::kLooseThings)
        for (const char* name : loose.names)
            at(loose.frame).add(name);

    Frame hud(kHudFirst);
    hud.numbered("panel_mc", "obj", shell::kSlots);
    for (const char* path : kHud)
        hud.add(path);
    std::vector<FrameNames> out{std::move(hud).done()};
    out.back().last = kHudLast;
    out.push_back({kBackFirst, kBackLast, {"bck_btn"}});
    for (auto& [frame, names] : frames)
        out.push_back(std::move(names).done());
    return out;
}

}  // namespace

const std::vector<FrameNames>& landContract() {
    static const std::vector<FrameNames> contract = build();
    return contract;
}

// Every play frame the contract names something in.
const std::vector<int>& requiredFrames() {
    static const std::vector<int> frames = [] {
        std::set<int> f;
        for (const auto& names : landContract())
            if (names.first == names.last && names.first >= shell::kFirstSceneFrame &&
                names.first <= shell::kLastSceneFrame)
                f.insert(names.first);
        return std::vector<int>(f.begin(), f.end());
    }();
    return frames;
}

std::vector<std::string> piecesAndItems() {
    std::vector<std::string> names;
    for (int k = 1; k <= shell::kSetsInPlay; ++k)
        for (int p = 1; p <= shell::kPiecesInSet[k]; ++p)
            names.push_back("Gobj" + std::to_string(k + 1) + std::to_string(p));
    for (int n = shell::kFirstItemInPlay; n <= shell::kLastItemInPlay; ++n)
        names.push_back("tobj" + std::to_string(n));
    return names;
}

}  // namespace wrenholt::game
