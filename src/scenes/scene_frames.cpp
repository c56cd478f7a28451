#include "scenes/scene_frames.hpp"

#include "scenes/chase_lamps.hpp"
#include "scenes/containers.hpp"
#include "scenes/dial_locks.hpp"
#include "scenes/scene_views.hpp"
#include "scenes/taken_items.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::scenes {

void registerSceneFrames(shell::GameRoot& root) {
    auto& stage = root.stage();
    registerContainerFrames(root);
    registerLockFrames(root);
    registerChaseLamps(root);
    // The first scene's own entry is the first-scene routine's (game/first_scene.cpp).
    for (int frame = shell::kFirstScene + 1; frame <= shell::kLastSceneFrame; ++frame)
        stage.onEnterFrame(stage.land().rootSymbol, frame, [&root, frame](platform::Clip&) {
            root.changeFrame();
            hideTaken(root, frame);
            restoreView(root, frame);
        });
}

}  // namespace wrenholt::scenes
