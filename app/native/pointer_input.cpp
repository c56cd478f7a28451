/*
 * Filters SDL's pointer events and maps their window points to the stage. The leading finger is
 * the one thing remembered between calls; mouse events pass without touching it. An event that is
 * not used gives nullopt, which leaves it to the caller.
 */
#include "pointer_input.hpp"

#include <algorithm>

namespace wrenholt::native {

// A 1600 by 1200 view at 0,0 over an 800 by 600 stage takes 400,300 to 200,150. Points outside the
// view land outside the stage, unclamped.
platform::Point PointerTranslator::toStage(double x, double y, const platform::Rect& view) const {
    return {(x - view.x) * stageW_ / std::max(view.w, 1.0),
            (y - view.y) * stageH_ / std::max(view.h, 1.0)};
}

std::optional<PointerInput> PointerTranslator::translate(const SDL_Event& e,
                                                         const platform::Rect& view, int windowW,
                                                         int windowH) {
    using Kind = PointerInput::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return PointerInput{e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                                toStage(e.button.x, e.button.y, view)};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return PointerInput{Kind::Move, toStage(e.motion.x, e.motion.y, view)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // units first.
            const platform::Point at = toStage(e.tfinger.x * windowW, e.tfinger.y * windowH, view);
            if (e.type == SDL_FINGERDOWN) {
                if (finger_) return std::nullopt;
                finger_ = e.tfinger.fingerId;
                return PointerInput{Kind::Down, at};
            }
            // An empty finger_ equals no id, so stray moves and lifts are dropped too.
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            if (e.type == SDL_FINGERUP) {
                finger_.reset();
                return PointerInput{Kind::Up, at};
            }
            return PointerInput{Kind::Move, at};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace wrenholt::native
