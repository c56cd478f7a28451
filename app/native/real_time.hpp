// Wall-clock time as the game's virtual time: a long stall (a suspended laptop, a window
// dragged) counts as one short step past the sleep the loop asked for, so the game does not
// fast-forward through it, while a sleep to the next timer counts whole.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/scheduler.hpp"

namespace wrenholt::native {

class RealTime {
  public:
    static constexpr platform::Millis kLongestStep = 250;

    explicit RealTime(std::uint64_t startMs) : last_(startMs) {}

    // The virtual milliseconds to advance for the wall clock now reading nowMs, after the loop
    // asked to sleep `sleptMs` of it.
    platform::Millis step(std::uint64_t nowMs, platform::Millis sleptMs = 0) {
        auto passed = static_cast<platform::Millis>(nowMs > last_ ? nowMs - last_ : 0);
        last_ = nowMs;
        return std::min(passed, std::max<platform::Millis>(sleptMs, 0) + kLongestStep);
    }

  private:
    std::uint64_t last_;
};

}  // namespace wrenholt::native
