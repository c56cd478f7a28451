#include "scenes/scene_views.hpp"

#include <string>

#include "inventory/use_targets.hpp"
#include "scenes/containers.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::scenes {

namespace {

// The scene where socket hole2 is seen from afar; once it is filled, its close-up is not offered.
constexpr int kWellYardFrame = 15;

}  // namespace

void restoreView(shell::GameRoot& root, int frame) {
    auto& s = root.state();
    for (const auto& h : inventory::kHolders) {
        platform::Clip* holder = root.find(h.holder);
        if (!holder) continue;
        for (int i = 1; i <= h.places; ++i)
            if (platform::Clip* place = holder->child(std::string(1, h.place) + std::to_string(i));
                place && s.holder(h.list).intAt(i) == 2)
                place->gotoAndStop(2);
        if (s.hkk[h.hkk]) holder->gotoAndStop(h.openFrame);
    }
    for (const auto& u : inventory::kSockets) {
        platform::Clip* socket = root.find(u.socket);
        if (!socket || !s.ckk[u.ckk]) continue;
        socket->gotoAndStop(3);
        if (u.ckk == 2 && frame == kWellYardFrame)
            if (platform::Clip* closeUp = root.find("s70")) closeUp->setVisible(false);
    }
    for (int k = 1; k <= 6; ++k)
        bindKit(root, k);
}

}  // namespace wrenholt::scenes
