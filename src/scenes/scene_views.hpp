// Brings a scene's holders, sockets and kit switches up to date with the record as it is entered.
#pragma once

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

void restoreView(shell::GameRoot& root, int frame);

}  // namespace wrenholt::scenes
