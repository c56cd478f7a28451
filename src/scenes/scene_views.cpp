#include "scenes/scene_views.hpp"

#include <string>

#include "inventory/use_targets.hpp"
#include "scenes/containers.hpp"
#include "scenes/dial_locks.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::scenes {

void restoreView(shell::GameRoot& root, int frame) {
    auto& s = root.state();
    for (const auto& c : kClueScenes)
        if (c.frame == frame) s.hint[c.hint] = true;
    for (const auto& lock : shell::kDialLocks) {
        platform::Clip* clip = root.find("drw" + std::to_string(lock.n));
        if (!clip) continue;
        if (frame == lock.workedFrame)
            bindLock(root, lock);
        else if (s.chk[lock.n])
            clip->gotoAndStop(2);
    }
    if (platform::Clip* grid = root.find(shell::kGridInstance)) {
        if (frame == shell::kGridFrame)
            bindGrid(root);
        else if (s.chk[shell::kGridSolvedFlag])
            grid->gotoAndStop(2);
    }
    for (int n = 1; n <= shell::kBoards; ++n)
        if (platform::Clip* board = root.find("puz" + std::to_string(n));
            board && s.chk[shell::kFirstBoardFlag + n])
            board->gotoAndStop(2);
    for (const auto& h : inventory::kHolders) {
        platform::Clip* holder = root.find(h.holder);
        if (!holder) continue;
        for (int i = 1; i <= h.places(); ++i)
            if (platform::Clip* place = holder->child(std::string(1, h.place) + std::to_string(i));
                place && s.holders[h.list].intAt(i) == 2)
                place->gotoAndStop(2);
        if (s.hkk[h.hkk]) holder->gotoAndStop(h.openFrame);
    }
    for (const auto& u : inventory::kSockets) {
        platform::Clip* socket = root.find(u.socket);
        if (socket && s.ckk[u.ckk]) socket->gotoAndStop(3);
        if (frame == u.hidesEntryIn && s.ckk[u.ckk])
            if (platform::Clip* hotspot = root.find(u.scene)) hotspot->setVisible(false);
    }
    for (int k = 1; k <= kKits; ++k)
        bindKit(root, k);
}

}  // namespace wrenholt::scenes
