// Brings a scene up to date with the record as it is entered: sets its clue flag, binds the
// locks worked there, and shows solved locks and boards, holders, sockets and kit switches as
// far as they got.
#pragma once

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

void restoreView(shell::GameRoot& root, int frame);

// The scenes that show a clue, and the clue flag (hint) each sets on entry.
struct ClueScene {
    int frame, hint;
};
inline constexpr ClueScene kClueScenes[] = {{9, 2},  {10, 1}, {13, 5}, {14, 3}, {15, 4},
                                            {20, 6}, {24, 7}, {26, 8}, {29, 9}};

}  // namespace wrenholt::scenes
