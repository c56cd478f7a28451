// The game's window: the stage stretched over it (width and height scaled apart), or kept in
// proportion in the middle of it with the land's colour round it, as the player chooses; painted
// by Cairo where the draw list changed, those rectangles alone uploaded to the texture, and shown
// only after a paint.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/model.hpp"
#include "render/draw_list.hpp"
#include "render/motion.hpp"
#include "render/painter.hpp"

namespace wrenholt::native {

class Window {
  public:
    // Throws std::runtime_error with SDL's reason when no window can be had. `icon` is a PNG;
    // the window goes without one when it cannot be read.
    Window(const content::Land& land, int width, int height, bool fullscreen,
           const std::string& icon);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in the units of mouse events.
    void size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
    // Where the stage is shown, in the units of mouse events.
    platform::Rect view() const;
    // The stage letterboxed in its own proportions, or stretched over the whole window.
    void keepProportions(bool keep);
    // The window was uncovered or resized: paint it again even if the stage did not change.
    void invalidate() { stale_ = true; }
    // Paints and shows the stage if it changed since the last call; true when it did.
    bool show(const platform::Stage& stage);
    // The same with this frame's motion on it, at the front end's time `nowMs`.
    bool show(const platform::Stage& stage, render::Motion& motion,
              const platform::MotionCues& cues, double nowMs);
    void setHandCursor(bool hand);
    // What the window shows, ARGB row by row at its pixel size (empty when SDL cannot read it).
    std::vector<std::uint32_t> shownPixels(int& w, int& h) const;
    // Between the screen and the window it had before.
    void toggleFullscreen();

  private:
    void fitSurface();
    bool present(const render::DrawList& list);

    const content::Land& land_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool handShown_ = false;
    bool keepsFrame_ = false;
    bool keepProportions_ = false;
    int pixelsW_ = 0, pixelsH_ = 0;
    SDL_Rect view_{0, 0, 0, 0};  // where the stage is shown, in pixels
    bool stale_ = true;
    render::DrawList list_;
    render::Painter painter_;
};

// The largest rectangle of the stage's aspect centred in an output of that size.
SDL_Rect letterboxed(int stageW, int stageH, int outW, int outH);

// A window of the stage's aspect, as large as fits 90% of the screen's usable area.
void fittedWindowSize(int stageW, int stageH, int screenW, int screenH, int& w, int& h);

// F11, or Alt with Enter: the front end's own fullscreen key, which the game never sees.
bool isFullscreenKey(const SDL_Keysym& key);

}  // namespace wrenholt::native
