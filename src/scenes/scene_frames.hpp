// The entry actions of the scene frames after the first.
#pragma once

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

// Each arrival is saved first, which also hands the back memory over to the back button.
void registerSceneFrames(shell::GameRoot& root);

}  // namespace wrenholt::scenes
