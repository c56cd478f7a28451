// The sounds that answer what the player did, beside the click, the pick-up sound and the loop.
#pragma once

#include <array>

#include "platform/scheduler.hpp"

namespace wrenholt::shell {

// A refused drop (a wrong or full target), a piece or item set in its place, a lock, container or
// socket's door opening, a board or holder complete, the bar turned to another page.
enum class Feedback { Refusal, Placing, Opening, Solving, PageTurn };

// Asset class names, in the order of Feedback.
inline constexpr std::array<const char*, 5> kFeedbackSounds{"refuseSnd", "placeSnd", "openSnd",
                                                            "solveSnd", "pageSnd"};

// No feedback sound lasts longer: one started longer ago has nothing left for a pause to stop.
inline constexpr platform::Millis kFeedbackLongestMs = 2000;

}  // namespace wrenholt::shell
