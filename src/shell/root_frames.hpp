// The root frames the shell's rules name by number: the way in, the first scene and the way out.
#pragma once

namespace wrenholt::shell {

inline constexpr int kBootFrame = 1, kStartPage = 2, kAboutPage = 3, kFirstScene = 5;
inline constexpr int kEndingFrame = 85, kScoreFrame = 86;

}  // namespace wrenholt::shell
