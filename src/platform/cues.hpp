// What the rules tell the presentation of a moment the player should see answered, and what
// the game then hands the front ends' motion each frame. Nothing of the game waits on a cue: a
// front end that shows no motion never reads them, and the oldest are dropped when they pile up.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/geometry.hpp"

namespace wrenholt::platform {

class Clip;

struct Cue {
    enum class Kind { Refused } kind = Kind::Refused;
    std::weak_ptr<Clip> clip;
};

// A few cues since the front end last took them; fixed room, so that play never allocates.
class Cues {
  public:
    void push(Cue::Kind kind, std::weak_ptr<Clip> clip) {
        ring_[(first_ + count_) % ring_.size()] = Cue{kind, std::move(clip)};
        if (count_ < ring_.size())
            ++count_;
        else
            first_ = (first_ + 1) % ring_.size();
    }
    template <class Fn>
    void take(Fn&& fn) {
        for (; count_; --count_, first_ = (first_ + 1) % ring_.size())
            fn(ring_[first_]);
    }

  private:
    std::array<Cue, 8> ring_;
    std::size_t first_ = 0, count_ = 0;
};

// What the motion of a frame answers: the containers that opened and the targets that refused
// a drop since the last frame, the target that would take the dragged item now, the loose
// items a player may pick up, and, when the player asked, what can be tapped in the view.
struct MotionCues {
    std::vector<std::weak_ptr<Clip>> opened, refused, loose;
    std::weak_ptr<Clip> accepting;
    std::vector<Rect> tappable;  // stage boxes; asked for only by a long press
    bool showTappable = false;

    void clear() {
        opened.clear(), refused.clear(), loose.clear(), tappable.clear();
        accepting.reset();
        showTappable = false;
    }
};

}  // namespace wrenholt::platform
