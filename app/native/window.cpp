#include "window.hpp"

#include <algorithm>
#include <stdexcept>

#include "render/cairo_canvas.hpp"

namespace wrenholt::native {

void fittedWindowSize(int stageW, int stageH, int screenW, int screenH, int& w, int& h) {
    double scale = std::min({1.0, 0.9 * screenW / stageW, 0.9 * screenH / stageH});
    w = std::max(1, static_cast<int>(stageW * scale));
    h = std::max(1, static_cast<int>(stageH * scale));
}

Window::Window(const content::Land& land, int width, int height, bool fullscreen) : land_(land) {
    if (width == 0) {
        SDL_Rect usable{0, 0, land.width, land.height};
        SDL_GetDisplayUsableBounds(0, &usable);
        fittedWindowSize(land.width, land.height, usable.w, usable.h, width, height);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Wrenholt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
    if (!renderer_) {
        std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        throw std::runtime_error(why);
    }
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

Window::~Window() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) cairo_surface_destroy(surface_);
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Window::fitSurface() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w == pixelsW_ && h == pixelsH_ && texture_) return;
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) cairo_surface_destroy(surface_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 std::max(w, 1), std::max(h, 1));
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1));
    pixelsW_ = w, pixelsH_ = h;
    stale_ = true;
}

bool Window::show(const platform::Stage& stage) {
    fitSurface();
    if (!list_.update(stage) && !stale_) return false;
    cairo_t* cr = cairo_create(surface_);
    render::paint(cr, land_, list_, static_cast<double>(pixelsW_) / land_.width,
                  static_cast<double>(pixelsH_) / land_.height, art_);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_),
                      cairo_image_surface_get_stride(surface_));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    stale_ = false;
    return true;
}

void Window::setHandCursor(bool hand) {
    if (hand == handShown_) return;
    SDL_SetCursor(hand ? hand_ : arrow_);
    handShown_ = hand;
}

}  // namespace wrenholt::native
