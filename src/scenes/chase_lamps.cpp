#include "scenes/chase_lamps.hpp"

#include <cstdlib>
#include <string>

#include "shell/game_root.hpp"

namespace wrenholt::scenes {

namespace {

constexpr int kLamps = 18, kLitFrame = 2, kLastFrame = 4;

}  // namespace

void registerChaseLamps(shell::GameRoot& root) {
    auto& stage = root.stage();
    stage.onEnterFrame("ChaseLamp", 1, [](platform::Clip& lamp) { lamp.stop(); });
    stage.onEnterFrame("ChaseLamp", kLastFrame, [](platform::Clip& lamp) {
        lamp.stop();
        int n = std::atoi(lamp.name().c_str() + 1);
        if (n >= kLamps) n = 0;
        platform::Clip* ring = lamp.parent();
        if (!ring || !ring->visible()) return;
        if (platform::Clip* next = ring->child("c" + std::to_string(n + 1)))
            next->gotoAndPlay(kLitFrame);
    });
}

}  // namespace wrenholt::scenes
