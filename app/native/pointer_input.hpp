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

    // windowW and windowH: the window's size in the units of mouse events.
    std::optional<PointerInput> translate(const SDL_Event& e, int windowW, int windowH);

    // The stage point under a window point, the stage stretched over the whole window.
    platform::Point toStage(double x, double y, int windowW, int windowH) const;

  private:
    int stageW_, stageH_;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace wrenholt::native
