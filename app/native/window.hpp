// The game's window: the stage stretched over it (width and height scaled apart), painted by
// Cairo into a texture only when the draw list changed, and shown only after a paint.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <string>

#include "content/model.hpp"
#include "render/draw_list.hpp"
#include "render/svg_art.hpp"

namespace wrenholt::native {

class Window {
  public:
    // Throws std::runtime_error with SDL's reason when no window can be had.
    Window(const content::Land& land, int width, int height, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in the units of mouse events.
    void size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
    // The window was uncovered or resized: paint it again even if the stage did not change.
    void invalidate() { stale_ = true; }
    // Paints and shows the stage if it changed since the last call; true when it did.
    bool show(const platform::Stage& stage);
    void setHandCursor(bool hand);

  private:
    void fitSurface();

    const content::Land& land_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool handShown_ = false;
    int pixelsW_ = 0, pixelsH_ = 0;
    bool stale_ = true;
    render::DrawList list_;
    render::ArtCache art_;
};

// A window of the stage's aspect that takes up to 90% of the screen's usable area.
void fittedWindowSize(int stageW, int stageH, int screenW, int screenH, int& w, int& h);

}  // namespace wrenholt::native
