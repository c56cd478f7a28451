// SDL's mouse and finger events as stage input. One pointer at a time: the first finger down
// leads until it lifts, and the copies SDL makes of touches as mouse events (and of the mouse
// as touches) are dropped, or every tap would count twice.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/geometry.hpp"

namespace wrenholt::native {

struct PointerInput {
    enum class Kind { Down, Move, Up };
    Kind kind;
    platform::Point at;  // stage coordinates
};

class PointerTranslator {
  public:
    PointerTranslator(int stageWidth, int stageHeight)
        : stageW_(stageWidth), stageH_(stageHeight) {}

    // windowW and windowH: the window's size in the units of mouse events, the stage stretched
    // over all of it.
    std::optional<PointerInput> translate(const SDL_Event& e, int windowW, int windowH) {
        return translate(e, {0, 0, static_cast<double>(windowW), static_cast<double>(windowH)},
                         windowW, windowH);
    }
    // The same with the stage shown in `view` (in those units) inside the window.
    std::optional<PointerInput> translate(const SDL_Event& e, const platform::Rect& view,
                                          int windowW, int windowH);

    // The stage point under a window point.
    platform::Point toStage(double x, double y, const platform::Rect& view) const;

  private:
    int stageW_, stageH_;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace wrenholt::native
