// Brings a scene up to date with the record as it is entered: sets its clue flag, binds the
// locks worked there, and shows solved locks and boards, holders, sockets and kit switches as
// far as they got.
#pragma once

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

void restoreView(shell::GameRoot& root, int frame);

}  // namespace wrenholt::scenes
