// The motion a watched screen gives the still pictures: a cross-fade between views, an opening
// door that swings, a refused target that shakes, the target under a dragged item lit, a glint
// on loose items now and then, and rings round what can be tapped when asked. Every one is a
// change of the draw list the painters are given, so they repaint only where it moves, and
// once it is over the list is the stage's own again. It runs on the front end's clock alone:
// the game neither waits for it nor knows of it, and the driver's still pictures never see it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/cues.hpp"
#include "render/draw_list.hpp"

namespace wrenholt::render {

class Motion {
  public:
    static constexpr double kFadeMs = 120, kSwingMs = 360, kShakeMs = 360;
    // A cross-fade is already this far on in the first frame of the new view: the frame before
    // showed the view left whole, and a first step that showed it whole again would put off the
    // tap's answer by a frame.
    static constexpr double kFadeFirstStepMs = 1000.0 / 60;
    // A glint is due this long after a view shows, then again every so often. It comes and goes
    // with frames that are painted anyway (the clock's, in play), waiting at most kGlintLateMs
    // for one: it shows small, grows to its full size kGlintGrowMs later (the one frame it wakes
    // of its own), and stays at least kGlintShortestMs.
    static constexpr double kGlintFirstMs = 4500, kGlintEveryMs = 8000, kGlintLateMs = 1000;
    static constexpr double kGlintGrowMs = 120, kGlintShortestMs = 500;
    static constexpr double kRingsMs = 1000;

    // Off, the stage's list is painted as it stands and nothing waits.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    // The list to paint at the front end's time `now` (ms): `still`, the stage's own, with this
    // frame's motion on it. `stillChanged`: `still` was rebuilt since the last step.
    const DrawList& step(double now, const DrawList& still, bool stillChanged,
                         const platform::Stage& stage, const platform::MotionCues& cues);
    // Whether the list the last step gave differs from the one the step before gave.
    bool changed() const { return changed_; }
    // Milliseconds from `now` until a step would show something new; nothing when nothing
    // moves or waits to.
    std::optional<double> nextStep(double now) const;

  private:
    struct Fade {
        double start = 0;
        std::vector<DrawItem> items;          // what left with the old view
        std::weak_ptr<platform::Clip> under;  // drawn under this root child of the new view
    };
    struct Swing {
        std::weak_ptr<platform::Clip> clip;
        double start = 0, hinge = 0;
        std::vector<DrawItem> closed;  // the look it had
    };
    struct Timed {
        std::weak_ptr<platform::Clip> clip;
        double start = 0;
    };
    struct Rings {
        double start = 0;
        std::vector<platform::Rect> boxes;
    };
    // What the motion looks like at a step, to tell whether the picture moved.
    struct Look {
        double fade = -1, rings = -1, glint = -1;
        std::vector<double> swings, shakes;
        const platform::Clip* accepting = nullptr;
        bool operator==(const Look&) const = default;
    };

    void begin(double now, bool stillChanged, const platform::MotionCues& cues);
    void startFade(double now, const platform::Stage& stage);
    void compose(double now, const DrawList& still, const platform::MotionCues& cues, Look& look);
    void remember(const DrawList& still, const platform::Stage& stage);

    bool enabled_ = true;
    bool changed_ = false;
    int rootFrame_ = 0;
    std::vector<DrawItem> previous_;  // the still list of the step before
    // The root's children as the previous list drew them, to tell which stayed for a new view.
    std::vector<std::pair<const platform::Clip*, std::weak_ptr<platform::Clip>>> rootKids_;
    std::optional<Fade> fade_;
    std::vector<Swing> swings_;
    std::vector<Timed> shakes_;
    std::optional<Timed> glint_;
    std::optional<Rings> rings_;
    double nextGlint_ = 0;
    std::size_t glintTurn_ = 0, loose_ = 0;
    Look look_;
    DrawList out_;
};

}  // namespace wrenholt::render
