// Entry actions of the scene frames after the first: each arrival is saved first, which also
// hands the back memory over to the back button.
#include "shell/game_root.hpp"

namespace wrenholt::shell {

void GameRoot::registerSceneFrames() {
    constexpr int kFirstSceneAfterStart = 6, kLastScene = 84;
    for (int frame = kFirstSceneAfterStart; frame <= kLastScene; ++frame)
        stage_.onEnterFrame(stage_.land().rootSymbol, frame,
                            [this](platform::Clip&) { changeFrame(); });
}

}  // namespace wrenholt::shell
