// A player who walks the land by its hotspots and works its locks, boards, holders and sockets
// by taps and drags, as the tests that play the whole game need one.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include "inventory/inventory.hpp"
#include "inventory/use_targets.hpp"
#include "puzzles/boards.hpp"
#include "scenes/dial_locks.hpp"
#include "shell/root_frames.hpp"
#include "support/board_solver.hpp"
#include "support/playing_game.hpp"

namespace wrenholt::test {

using platform::Clip;
using platform::Point;

inline Point centre(Clip* c) {
    platform::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

// A step the player cannot take ends the playthrough, with why.
inline void require(bool ok, const std::string& why) {
    if (!ok) throw std::runtime_error(why);
}

class Player {
  public:
    PlayingGame g;

    Player() {
        g.startNewGame();
        buildMap();
    }
    // A later launch that continues what was saved.
    explicit Player(const std::map<std::string, platform::Value>& saved) {
        g.store.replaceAll(saved);
        g.stage().advance(100);
        require(g.tap("dead"), "no saved game to continue");
        settle();
        buildMap();
    }

    // Walks there by the hotspots the land offers, the shortest way.
    void goTo(const std::string& label) {
        // A close-up leads on only by its back button.
        for (int tries = 0; tries < 3 && !wayTo(label); ++tries)
            require(g.tap("bck_btn"), "no way to " + label);
        require(g.scene() == label, "did not arrive at " + label);
    }

    bool wayTo(const std::string& label) {
        const auto& root = *g.stage().land().find("Root");
        const int target = *root.frameOf(label);
        int at = g.stage().root().currentFrame();
        std::map<int, std::pair<int, std::string>> came{{at, {0, ""}}};
        std::deque<int> todo{at};
        while (!todo.empty() && !came.count(target)) {
            int f = todo.front();
            todo.pop_front();
            for (const auto& [name, to] : ways_[f])
                if (!came.count(to)) came[to] = {f, name}, todo.push_back(to);
        }
        if (!came.count(target)) return false;
        std::vector<std::string> taps;
        for (int f = target; f != at; f = came[f].first)
            taps.insert(taps.begin(), came[f].second);
        for (const auto& t : taps)
            require(g.tap(t), "hotspot " + t + " on the way to " + label + " from " + g.scene());
        return true;
    }

    void pick(const std::string& name) {
        require(g.tap(name), "no visible " + name + " in " + g.scene());
        settle();
    }
    void tap(const std::string& name) {
        require(g.tap(name), "no visible " + name + " in " + g.scene());
        settle();
    }
    // Lets flights, delays and reveals run out.
    void settle() { g.stage().advance(1500); }

    void solveLock(int n) {
        const auto& lock = *std::find_if(shell::kDialLocks.begin(), shell::kDialLocks.end(),
                                         [n](const auto& l) { return l.n == n; });
        goTo(shell::rootFrame(lock.workedFrame).label);
        const std::string name = "drw" + std::to_string(n);
        for (size_t k = 1; k <= lock.solution.size(); ++k) {
            const std::string dial = name + ".q" + std::to_string(k);
            for (int i = 0; i < 8 && g.find(dial)->currentFrame() != lock.solution[k - 1]; ++i)
                require(g.tap(dial), "no dial " + dial);
        }
        settle();
        require(g.state().chk[n], name + " did not open");
    }

    void solveGrid() {
        goTo("s47");
        auto colour = [&](int k) { return g.find("bwa1.b" + std::to_string(k))->currentFrame(); };
        for (int k = 1; k <= 16 && !g.state().chk[3]; ++k) {
            int want = (k - 1) / 4 + 1, j = k + 1;
            if (colour(k) == want) continue;
            while (colour(j) != want)
                ++j;
            require(g.tap("bwa1.b" + std::to_string(k)) && g.tap("bwa1.b" + std::to_string(j)),
                    "grid tiles");
            g.stage().advance(200);
        }
        settle();
        require(g.state().chk[3], "the grid did not open");
    }

    void solveBoard(const std::string& name, const std::string& closeUp) {
        goTo(closeUp);
        const auto& b =
            *std::find_if(puzzles::kTileSwapBoards.begin(), puzzles::kTileSwapBoards.end(),
                          [&](const auto& x) { return name == x.instance; });
        for (const auto& [from, to] : quickSolution(b)) {
            press(name + ".b" + std::to_string(from));
            press(name + ".b" + std::to_string(to));
            g.stage().advance(50);
        }
        settle();
        require(g.state().chk[b.solvedFlag()], name + " was not solved");
    }

    void press(const std::string& path) {
        Clip* c = g.find(path);
        require(c && c->visibleOnStage(), "no visible " + path + " in " + g.scene());
        g.stage().pointerDown(centre(c));
        g.stage().pointerUp(centre(c));
    }

    // Drags a set's pieces, or a single item, from its slot onto the target until it is taken.
    void drag(int code, Clip* onto) {
        auto& s = g.state();
        int slot = 0;
        for (int n = 1; n <= 54 && !slot; ++n)
            if (s.isetArr.intAt(n) == code) slot = n;
        require(slot != 0 && onto,
                "nothing with code " + std::to_string(code) + " in the bar, or no target");
        g.game.inventory().showPage(inventory::pageOf(slot));
        g.stage().advance(20);
        Clip* from = g.find("panel_mc.obj" + std::to_string(slot));
        Point a = centre(from), b = centre(onto);
        g.stage().pointerDown(a);
        for (int i = 1; i <= 10; ++i)
            g.stage().pointerMove({a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10});
        g.stage().pointerUp(b);
        g.stage().advance(600);
    }

    void fill(const char* holderName) {
        const auto& h =
            *std::find_if(inventory::kHolders.begin(), inventory::kHolders.end(),
                          [&](const auto& x) { return std::string(x.holder) == holderName; });
        goTo(h.scene);
        for (int i = 1; i <= h.places(); ++i) {
            if (g.state().holders[h.list].intAt(i) == 2) continue;
            drag(h.set + 1, g.find(std::string(holderName) + "." + h.place + std::to_string(i)));
            require(g.state().holders[h.list].intAt(i) == 2,
                    std::string(holderName) + " place " + std::to_string(i));
        }
        settle();
        require(g.state().hkk[h.hkk], std::string(holderName) + " did not complete");
    }

    // A drop on a target that does not take it: the piece flies back to its slot.
    void refuse(int code, const char* target) {
        const int k = code - 1, count = g.state().tNo[k];
        drag(code, g.find(target));
        settle();
        require(g.state().tNo[k] == count, std::string(target) + " took what it does not take");
    }

    void use(int item, const char* socket) {
        const auto& u =
            *std::find_if(inventory::kSockets.begin(), inventory::kSockets.end(),
                          [&](const auto& x) { return std::string(x.socket) == socket; });
        goTo(u.scene);
        drag(item + 1, g.find(socket));
        settle();
        require(g.state().ckk[u.ckk], std::string(socket) + " was not filled");
    }

  private:
    void buildMap() {
        const auto& land = g.stage().land();
        const auto& root = *land.find("Root");
        std::regex hotspot("s[0-9]+");
        std::function<void(const content::Symbol&, int, std::set<std::string>&)> inside =
            [&](const content::Symbol& s, int frame, std::set<std::string>& seen) {
                if (!seen.insert(s.name).second) return;
                for (const auto& p : s.children) {
                    if (std::regex_match(p.name, hotspot))
                        ways_[frame].push_back({p.name, *root.frameOf(p.name)});
                    inside(*land.find(p.symbol), frame, seen);
                }
            };
        for (const auto& p : root.children) {
            for (int f = p.span.first; f <= p.span.last; ++f) {
                if (std::regex_match(p.name, hotspot))
                    ways_[f].push_back({p.name, *root.frameOf(p.name)});
                std::set<std::string> seen;
                if (p.symbol.rfind("Reveal_", 0) != 0) inside(*land.find(p.symbol), f, seen);
            }
        }
    }

    std::map<int, std::vector<std::pair<std::string, int>>> ways_;
};

}  // namespace wrenholt::test
