// What a front end's motion asks of the game each frame, answered from the rules: the targets
// that refused a drop, the containers that opened in the view, the place or socket that would
// take the dragged item, the loose items a player may pick up, and, after a long press on a
// control, everything in the view a tap acts on. It reads the game and never changes it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/cues.hpp"
#include "platform/stage.hpp"

namespace wrenholt::game {

class Game;

class Feedback {
  public:
    explicit Feedback(Game& game) : game_(game) {}

    // Fills `cues` for this frame (after its time and input).
    void collect(platform::MotionCues& cues);
    // Whether a long press starting at the stage point asks to be shown what can be tapped: it
    // is on a page arrow of the bar or mute. Asked as the press starts, before the game
    // hears it, since the press itself may change what lies under the finger.
    bool hintControlAt(platform::Point p) const;
    // The press held long enough: the next collect answers with what can be tapped.
    void showTappable() { tappableAsked_ = true; }

  private:
    void scan(platform::MotionCues& cues);

    Game& game_;
    std::uint64_t revision_ = 0;
    int rootFrame_ = 0;
    // The view's containers and the frame each showed when last seen.
    std::vector<std::pair<std::weak_ptr<platform::Clip>, int>> containers_, seen_;
    std::vector<std::weak_ptr<platform::Clip>> loose_;
    bool tappableAsked_ = false;
};

// What a tap acts on in the view: hotspots, items, buttons and clips with a handler, each where a
// finger at its centre reaches it; their stage boxes.
std::vector<platform::Rect> tappableBoxes(platform::Stage& stage);

}  // namespace wrenholt::game
