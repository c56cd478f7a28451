// The entry actions of the scene frames after the first.
#pragma once

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

// Each arrival is saved first, which also hands the back memory over to the back button; then
// what was taken is hidden, and holders, sockets and kit switches show how far they got, all
// before the frame is drawn.
void registerSceneFrames(shell::GameRoot& root);

}  // namespace wrenholt::scenes
