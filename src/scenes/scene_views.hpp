// Brings a scene up to date with the record as it is entered: sets its clue flag, binds the
// locks worked there, and shows solved locks and boards, holders, sockets and kit switches as
// far as they got.
#pragma once

#include "shell/root_frames.hpp"

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

void restoreView(shell::GameRoot& root, int frame);

// The scenes that show a clue, and the clue flag (hint) each sets on entry.
struct ClueScene {
    int frame, hint;
};
inline constexpr ClueScene kClueScenes[] = {
    {shell::frameOf("s5"), 2},  {shell::frameOf("s6"), 1},  {shell::frameOf("s9"), 5},
    {shell::frameOf("s10"), 3}, {shell::frameOf("s11"), 4}, {shell::frameOf("s16"), 6},
    {shell::frameOf("s20"), 7}, {shell::frameOf("s22"), 8}, {shell::frameOf("s25"), 9}};

}  // namespace wrenholt::scenes
