#include "scenes/dial_locks.hpp"

#include <cstdlib>
#include <string>

#include "shell/game_root.hpp"

namespace wrenholt::scenes {

using platform::Clip;
using platform::EventType;

namespace {

constexpr platform::Millis kOpensMs = 500, kHighlightGoesMs = 200;
using Gate = DialLock::Gate;

std::string lockName(int n) {
    return "drw" + std::to_string(n);
}
std::string dialName(int k) {
    return "q" + std::to_string(k);
}
std::string tileName(int k) {
    return "b" + std::to_string(k);
}

bool gatePassed(const shell::GameState& s, const DialLock& lock) {
    switch (lock.gate) {
        case Gate::Hint:
            return s.hint[lock.gateFlag];
        case Gate::Socket:
            return s.ckk[lock.gateFlag];
        case Gate::None:
            return true;
    }
    return false;
}

// shardrwN: the frames the dials show are compared, not the stored values.
void shardrw(shell::GameRoot& root, const DialLock& lock) {
    auto& s = root.state();
    Clip* clip = root.find(lockName(lock.n));
    if (!clip || !gatePassed(s, lock)) return;
    for (size_t k = 1; k <= lock.solution.size(); ++k) {
        Clip* dial = clip->child(dialName(static_cast<int>(k)));
        if (!dial || dial->currentFrame() != lock.solution[k - 1]) return;
    }
    s.chk[lock.n] = true;
    root.stage().delayFor(*clip, kOpensMs, [&root](Clip& c) {  // uidrwN
        c.gotoAndStop(2);
        root.feedback(shell::Feedback::Opening);
    });
}

void fundrw(shell::GameRoot& root, const DialLock& lock, const platform::Event& e) {
    auto& s = root.state();
    if (s.chk[lock.n] || !e.currentTarget) return;
    Clip& dial = *e.currentTarget;
    const int k = std::atoi(dial.name().c_str() + 1);
    s.nor[lock.n] = k;
    const int next =
        dial.currentFrame() < lock.frames ? dial.currentFrame() + 1 : lock.restartFrame;
    dial.gotoAndStop(next);
    s.arr[lock.n].set(k, next);
    shardrw(root, lock);
}

bool gridSolved(Clip& grid) {
    for (int k = 1; k <= 16; ++k) {
        Clip* tile = grid.child(tileName(k));
        if (!tile || tile->currentFrame() != shell::kGridSolution[k - 1]) return false;
    }
    return true;
}

void sonali1(shell::GameRoot& root, const platform::Event& e) {
    auto& s = root.state();
    Clip* grid = root.find(shell::kGridInstance);
    if (s.chk[shell::kGridSolvedFlag] || !e.currentTarget || !grid) return;
    Clip& tile = *e.currentTarget;
    tile.setGlow(s.glow1);
    if (s.count1 == 0) {
        s.count1 = tile.currentFrame();
        s.count2 = std::atoi(tile.name().c_str() + 1);
    } else {
        const int colour = tile.currentFrame();
        if (Clip* first = grid->child(tileName(static_cast<int>(s.count2))))
            first->gotoAndStop(colour);
        tile.gotoAndStop(static_cast<int>(s.count1));
        s.count1 = 0;
        for (int k = 1; k <= 16; ++k)
            if (Clip* t = grid->child(tileName(k)))
                s.arr[shell::kGridList].set(k, t->currentFrame());
        root.stage().delayFor(*grid, kHighlightGoesMs, [](Clip& g) {  // aku31
            for (int k = 1; k <= 16; ++k)
                if (Clip* t = g.child(tileName(k))) t->setGlow(std::nullopt);
        });
    }
    if (gridSolved(*grid)) {  // dreds1
        s.chk[shell::kGridSolvedFlag] = true;
        root.stage().delayFor(*grid, kOpensMs, [&root](Clip& g) {  // xsawf1
            g.gotoAndStop(2);
            root.feedback(shell::Feedback::Opening);
        });
    }
}

}  // namespace

void registerLockFrames(shell::GameRoot& root) {
    auto& stage = root.stage();
    stage.onEnterFrame("DialLockClip", 1, [&root](Clip& clip) {
        clip.stop();
        const int n = std::atoi(clip.name().c_str() + 3);
        for (const auto& lock : shell::kDialLocks) {
            if (lock.n != n || lock.dialsSetByBinding) continue;
            for (size_t k = 1; k <= lock.solution.size(); ++k)
                if (Clip* dial = clip.child(dialName(static_cast<int>(k))))
                    dial->gotoAndStop(std::max(1, root.state().arr[n].intAt(k)));
        }
    });
    stage.onEnterFrame("TileExchangeGrid", 1, [&root](Clip& grid) {
        grid.stop();
        for (int k = 1; k <= 16; ++k)
            if (Clip* tile = grid.child(tileName(k)))
                tile->gotoAndStop(root.state().arr[shell::kGridList].intAt(k));
    });
}

void bindLock(shell::GameRoot& root, const DialLock& lock) {
    Clip* clip = root.find(lockName(lock.n));
    if (!clip) return;
    for (size_t k = 1; k <= lock.solution.size() && clip->currentFrame() == 1; ++k) {
        Clip* dial = clip->child(dialName(static_cast<int>(k)));
        if (!dial) continue;
        dial->handCursor = true;
        dial->gotoAndStop(std::max(1, root.state().arr[lock.n].intAt(k)));
        dial->on(EventType::Tap, "fundrw" + std::to_string(lock.n),
                 [&root, &lock](const platform::Event& e) { fundrw(root, lock, e); });
    }
    if (root.state().chk[lock.n]) clip->gotoAndStop(2);
}

void bindGrid(shell::GameRoot& root) {
    Clip* grid = root.find(shell::kGridInstance);
    if (!grid) return;
    auto& s = root.state();
    // A pick left pending when the player walked away would swap with a tile no longer lit.
    s.count1 = 0;
    s.count2 = 0;
    for (int k = 1; k <= 16 && grid->currentFrame() == 1; ++k) {
        Clip* tile = grid->child(tileName(k));
        if (!tile) continue;
        tile->handCursor = true;
        tile->gotoAndStop(s.arr[shell::kGridList].intAt(k));
        tile->on(EventType::Tap, "sonali1",
                 [&root](const platform::Event& e) { sonali1(root, e); });
    }
    if (s.chk[shell::kGridSolvedFlag]) grid->gotoAndStop(2);
}

}  // namespace wrenholt::scenes
