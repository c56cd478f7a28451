// The whole game played from the first scene to the score, by taps and drags alone: every piece
// and item found, every lock, board and holder opened, the way out taken. It proves the land is
// winnable with its pairing of kits, sockets and contents.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <regex>
#include <set>

#include "game/land_check.hpp"
#include "inventory/inventory.hpp"
#include "inventory/use_targets.hpp"
#include "puzzles/boards.hpp"
#include "scenes/dial_locks.hpp"
#include "support/board_solver.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using platform::Point;

Point centre(Clip* c) {
    platform::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

// A step the player cannot take ends the playthrough, with why.
void require(bool ok, const std::string& why) {
    if (!ok) throw std::runtime_error(why);
}

class Player {
  public:
    test::PlayingGame g;

    Player() {
        g.startNewGame();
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
        goTo("s" + std::to_string(lock.workedFrame - 4));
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
        for (const auto& [from, to] : test::quickSolution(b)) {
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

void playThrough(Player& p) {
    p.tap("rmove");
    p.tap("lmove");
    p.pick("Gobj21");
    p.tap("kit1");
    p.pick("Gobj44");
    p.goTo("s6");
    for (const char* n : {"Gobj33", "Gobj46", "tobj16"})
        p.pick(n);
    p.goTo("s5");
    for (const char* n : {"Gobj22", "Gobj141"})
        p.pick(n);
    p.goTo("s2");
    p.pick("Gobj43");
    p.solveLock(4);
    p.pick("Gobj32");
    p.solveBoard("puz1", "s27");
    p.pick("Gobj42");
    p.solveLock(1);
    p.pick("Gobj41");
    p.goTo("s3");
    p.refuse(2, "blue");
    p.tap("kit2");
    p.pick("Gobj45");
    p.solveBoard("puz2", "s35");
    p.pick("Gobj62");
    p.goTo("s4");
    p.pick("tobj17");
    p.tap("kit3");
    p.pick("Gobj61");
    p.use(16, "hole1");
    p.use(17, "hole4");
    p.pick("Gobj63");
    p.solveLock(2);
    p.pick("Gobj31");
    p.fill("blue");
    p.pick("Gobj51");
    p.fill("cup");
    p.pick("Gobj52");
    p.fill("dreen");
    p.pick("Gobj53");
    p.fill("pkhull");
    p.goTo("s8");
    p.pick("Gobj81");
    p.solveGrid();
    p.pick("Gobj142");
    p.goTo("s9");
    p.pick("Gobj143");
    p.solveLock(6);
    p.pick("Gobj23");
    p.goTo("s10");
    p.pick("Gobj82");
    p.solveBoard("puz4", "s45");
    p.pick("Gobj72");
    p.goTo("s11");
    for (const char* n : {"Gobj25", "Gobj73"})
        p.pick(n);
    p.tap("kit4");
    p.pick("Gobj83");
    p.solveLock(7);
    p.pick("Gobj144");
    p.solveBoard("puz3", "s41");
    p.pick("Gobj24");
    p.fill("ash");
    p.pick("Gobj74");
    p.solveLock(5);
    p.pick("Gobj71");
    p.fill("kaj");
    p.pick("Gobj26");
    p.fill("yellow");
    p.pick("Gobj27");
    p.fill("red");
    p.pick("tobj15");
    p.use(15, "hole2");
    p.solveLock(13);
    p.pick("Gobj93");
    p.goTo("s12");
    p.tap("kit5");
    p.pick("Gobj92");
    p.goTo("s57");
    for (int k = 1; k <= 4; ++k)
        p.tap("puz5.w" + std::to_string(k));
    p.pick("Gobj91");
    p.solveLock(14);
    p.pick("Gobj94");
    p.solveLock(8);
    p.pick("Gobj112");
    p.fill("atone");
    p.pick("Gobj113");
    p.goTo("s14");
    p.pick("Gobj101");
    p.tap("kit6");
    p.pick("Gobj111");
    p.fill("vill");
    p.pick("tobj14");
    p.use(14, "hole3");
    p.solveBoard("puz6", "s68");
    p.pick("Gobj102");
    p.goTo("s24");
    for (const char* n : {"Gobj133", "Gobj123"})
        p.pick(n);
    p.solveLock(17);
    p.pick("Gobj124");
    p.solveBoard("puz8", "s69");
    p.pick("Gobj103");
    p.fill("pyder");
    p.pick("Gobj125");
    p.solveLock(16);
    p.pick("Gobj121");
    p.goTo("s21");
    p.pick("Gobj122");
    p.goTo("s22");
    p.solveBoard("puz7", "s59");
    p.pick("Gobj132");
    p.goTo("s66");
    for (int d : {4, 1, 2, 6, 7, 10, 13, 12, 11, 8, 5})
        p.press("puz9.b" + std::to_string(d));
    p.settle();
    p.pick("Gobj126");
    p.fill("chin");
    p.pick("Gobj134");
    p.goTo("s25");
    p.solveBoard("puz10", "s64");
    p.pick("Gobj131");
    p.fill("pri");
    p.tap("khit6");
    p.settle();
}

TEST(Playthrough, FromTheFirstSceneToTheScore) {
    Player p;
    try {
        playThrough(p);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    EXPECT_EQ(p.g.scene(), "gameover");
    EXPECT_FALSE(p.g.find("score_txt")->text().empty());
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(p.g.state().tNo[k], 0) << "set " << k << " all placed";
    // What a player heard: the four sounds of old at their volumes, and the feedback besides.
    const std::string heard = p.g.events.str();
    auto times = [&](const std::string& line) {
        std::size_t n = 0;
        for (auto at = heard.find(line); at != std::string::npos; at = heard.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(times("sound play btn 3 0\n"), 2u);
    EXPECT_EQ(times("sound play bgSnd 1.2 2147483647\n"), 1u);
    EXPECT_GT(times("sound play clickSnd 3 0\n"), 100u);
    EXPECT_GT(times("sound play clicktake 3 0\n"), 50u);
    EXPECT_EQ(times("sound play refuseSnd 3 0\n"), 1u);
    EXPECT_EQ(times("sound play pageSnd 3 0\n"), 2u);
    EXPECT_GT(times("sound play placeSnd 3 0\n"), 40u) << "every piece and item placed";
    EXPECT_EQ(times("sound play solveSnd 3 0\n"), 13u + 10u) << "every holder and board";
    EXPECT_GT(times("sound play openSnd 3 0\n"), 30u) << "locks, kits, holders, sockets, boards";
    EXPECT_EQ(times("sound stop "), 0u) << "nothing was paused or muted";
    EXPECT_EQ(times("sound stopall\n"), 1u) << "at the score";
}

}  // namespace
}  // namespace wrenholt
