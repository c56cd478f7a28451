#include "scenes/chase_lamps.hpp"

#include <cstdlib>
#include <string>

#include "shell/game_root.hpp"

namespace wrenholt::scenes {

namespace {

constexpr int kLamps = 18, kLitFrame = 2, kLastFrame = 4;

// A tap on the ring sets the light running from its first lamp, unless it runs already: the
// ring is drawn as the focus of its scene, so it answers a finger.
void startOnTap(platform::Clip& ring) {
    ring.on(platform::EventType::Tap, "chaseStart", [&ring](const platform::Event&) {
        for (int n = 1; n <= kLamps; ++n)
            if (platform::Clip* lamp = ring.child("c" + std::to_string(n)); lamp && lamp->playing())
                return;
        if (platform::Clip* first = ring.child("c1")) first->gotoAndPlay(kLitFrame);
    });
}

}  // namespace

void registerChaseLamps(shell::GameRoot& root) {
    auto& stage = root.stage();
    stage.onEnterFrame("ChaseLamp", 1, [](platform::Clip& lamp) {
        lamp.stop();
        if (platform::Clip* ring = lamp.parent()) startOnTap(*ring);
    });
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
