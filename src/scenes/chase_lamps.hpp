// The chase-light ring: once a lamp is lit, the light runs round the ring, lamp after lamp, for
// as long as the ring is shown. A tap on the ring lights its first lamp.
#pragma once

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

void registerChaseLamps(shell::GameRoot& root);

}  // namespace wrenholt::scenes
