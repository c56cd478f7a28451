// What every container does on reaching its open frame, and the reveal clips that play the first
// time one opens: they block input while they play, remember that they played, and then rest
// showing what they uncovered.
#pragma once

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

void registerContainerFrames(shell::GameRoot& root);

// Kit K (1 to kKits) is kitK, turned when chk(kFirstKitFlag + K) is set.
inline constexpr int kKits = 6, kFirstKitFlag = 25;

// Binds the tap of kit K in the frame shown, and shows it open when it was turned.
void bindKit(shell::GameRoot& root, int k);

}  // namespace wrenholt::scenes
