/*
 * Carries the stage's picture from a draw list to a Cairo surface, from there to a streaming
 * texture and on to the renderer. fitSurface must run before painting: it remakes surface and
 * texture when the output size or the proportions change, and sets view_. The show methods then
 * bring the draw list up to date and call present when there is something new or stale_ is set.
 * stale_ is the shared request for a whole repaint, cleared by present. Drawing is measured in
 * pixels and the mouse in window units, and view() converts between them.
 */
#include "window.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "render/cairo_canvas.hpp"

namespace wrenholt::native {

// The smaller of the two scales lets both sides fit: an 800 by 600 stage in 1920 by 1080 takes
// 1.8, giving 1440 by 1080 with 240 pixels left at each side. The clamps keep a side from rounding
// to 0 or past the output.
SDL_Rect letterboxed(int stageW, int stageH, int outW, int outH) {
    const double scale = std::min(static_cast<double>(outW) / std::max(stageW, 1),
                                  static_cast<double>(outH) / std::max(stageH, 1));
    const int w = std::clamp(static_cast<int>(std::lround(stageW * scale)), 1, std::max(outW, 1));
    const int h = std::clamp(static_cast<int>(std::lround(stageH * scale)), 1, std::max(outH, 1));
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

// An 800 by 600 stage on a 2000 by 1000 screen takes the smaller of 2.25 and 1.5 and becomes 1200
// by 900. The scale may exceed 1, so a small stage is enlarged.
void fittedWindowSize(int stageW, int stageH, int screenW, int screenH, int& w, int& h) {
    double scale = std::min(0.9 * screenW / stageW, 0.9 * screenH / stageH);
    w = std::max(1, static_cast<int>(stageW * scale));
    h = std::max(1, static_cast<int>(stageH * scale));
}

bool isFullscreenKey(const SDL_Keysym& key) {
    // Caps Lock and Num Lock are not in the mask, so F11 works with them on. For Enter, modifiers
    // besides Alt are not looked at.
    if (key.sym == SDLK_F11) return (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT | KMOD_GUI)) == 0;
    return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
}

namespace {

// Cairo keeps colours premultiplied by alpha; SDL's icons take them straight.
void setIcon(SDL_Window* window, const std::string& file) {
    // Cairo returns a surface in an error state, not null, when the file cannot be read; it is
    // destroyed below in either case.
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
        int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
        int stride = cairo_image_surface_get_stride(png);
        unsigned char* data = cairo_image_surface_get_data(png);
        for (int y = 0; y < h; ++y) {
            auto* px = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x) {
                std::uint32_t a = px[x] >> 24;
                // At alpha 0 and 255 there is nothing to convert, and 0 would divide by zero.
                if (a == 0 || a == 255) continue;
                // Alpha 128 with a stored red of 64 gives 64 * 255 / 128 = 127. The cap holds back
                // a channel stored larger than its alpha, which would spill into its neighbour's
                // bits.
                auto straight = [a](std::uint32_t c) {
                    return std::min<std::uint32_t>(255, c * 255 / a);
                };
                px[x] = (a << 24) | (straight((px[x] >> 16) & 0xFF) << 16) |
                        (straight((px[x] >> 8) & 0xFF) << 8) | straight(px[x] & 0xFF);
            }
        }
        // This surface borrows the PNG's pixels, so it must be freed before png is destroyed.
        SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(data, w, h, 32, stride, SDL_PIXELFORMAT_ARGB8888);
        if (icon) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    cairo_surface_destroy(png);
}

}  // namespace

Window::Window(const content::Land& land, int width, int height, bool fullscreen,
               const std::string& icon)
    : land_(land) {
    // Width 0 asks for a fitted size. The rectangle starts as the stage's own size, which serves
    // if SDL cannot tell the usable area.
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
        // The message is copied before SDL_DestroyWindow can replace it. The destructor does not
        // run when a constructor throws, so the window is destroyed here.
        std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        throw std::runtime_error(why);
    }
    SDL_RendererInfo info{};
    // If the query fails, the frame counts as not kept, which costs a full copy at each present
    // but loses nothing on screen.
    keepsFrame_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    setIcon(window_, icon);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

Window::~Window() {
    // The renderer frees its remaining textures when destroyed, so the texture goes before it, and
    // the window last.
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) cairo_surface_destroy(surface_);
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Window::keepProportions(bool keep) {
    if (keep == keepProportions_) return;
    keepProportions_ = keep;
    pixelsW_ = pixelsH_ = 0;  // the surface is made again at the new view's size
}

// Laid out in pixels with the same rule as fitSurface, then scaled, so that clicks match the
// picture. A window 800 units wide with 1600 pixels has an sx of 0.5.
platform::Rect Window::view() const {
    int w = 0, h = 0, px = 0, py = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &px, &py);
    const SDL_Rect v =
        keepProportions_ ? letterboxed(land_.width, land_.height, px, py) : SDL_Rect{0, 0, px, py};
    const double sx = static_cast<double>(w) / std::max(px, 1);
    const double sy = static_cast<double>(h) / std::max(py, 1);
    return {v.x * sx, v.y * sy, v.w * sx, v.h * sy};
}

void Window::fitSurface() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A missing texture is tried again on the next call, even at the same size.
    if (w == pixelsW_ && h == pixelsH_ && texture_) return;
    view_ = keepProportions_ ? letterboxed(land_.width, land_.height, w, h) : SDL_Rect{0, 0, w, h};
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) cairo_surface_destroy(surface_);
    const int vw = std::max(view_.w, 1), vh = std::max(view_.h, 1);
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, vw, vh);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, vw, vh);
    pixelsW_ = w, pixelsH_ = h;
    // The new surface and texture hold no picture yet, so an unchanged stage must be painted as
    // well.
    stale_ = true;
}

bool Window::show(const platform::Stage& stage) {
    fitSurface();
    // The update stands first on purpose: with stale_ tested first, a stale window would skip it
    // and present the old list.
    if (!list_.update(stage) && !stale_) return false;
    return present(list_);
}

bool Window::show(const platform::Stage& stage, render::Motion& motion,
                  const platform::MotionCues& cues, double nowMs) {
    fitSurface();
    const bool changed = list_.update(stage);
    // Stepped on every call, since time alone can move what is drawn; the motion's own changed()
    // therefore decides below, not the list's.
    const render::DrawList& shown = motion.step(nowMs, list_, changed, stage, cues);
    if (!motion.changed() && !stale_) return false;
    return present(shown);
}

bool Window::present(const render::DrawList& list) {
    // Kept aside because stale_ is cleared before the bands are filled.
    const bool whole = stale_;
    if (stale_) painter_.invalidate();
    stale_ = false;
    auto clearToLand = [&] {
        const auto& c = land_.background;
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(std::lround(c.r * 255)),
                               static_cast<Uint8>(std::lround(c.g * 255)),
                               static_cast<Uint8>(std::lround(c.b * 255)), 255);
        SDL_RenderClear(renderer_);
    };
    // the software renderer keeps its frame: the bands round a kept stage are filled once
    if (keepsFrame_ && whole) clearToLand();
    const auto& damage = painter_.paint(surface_, land_, list);
    if (damage.empty()) return false;
    const unsigned char* pixels = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (const auto& r : damage) {
        SDL_Rect area{r.x, r.y, r.w, r.h};
        // The source pointer is the rectangle's first pixel, at 4 bytes each: with a stride of
        // 3200, x 10 and y 2 start at byte 6440.
        SDL_UpdateTexture(texture_, &area, pixels + r.y * stride + r.x * 4, stride);
        // The software renderer's frame is the window's own and outlives a present, so only
        // the damage is copied; a GPU's back buffer is lost at each present and gets it all.
        SDL_Rect to{area.x + view_.x, area.y + view_.y, area.w, area.h};
        if (keepsFrame_) SDL_RenderCopy(renderer_, texture_, &area, &to);
    }
    if (!keepsFrame_) {
        clearToLand();
        SDL_RenderCopy(renderer_, texture_, nullptr, &view_);
    }
    SDL_RenderPresent(renderer_);
    return true;
}

std::vector<std::uint32_t> Window::shownPixels(int& w, int& h) const {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) !=
        0)
        pixels.clear();
    return pixels;
}

void Window::toggleFullscreen() {
    // The desktop flag contains SDL's plain fullscreen bit, so either kind of fullscreen counts.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    stale_ = true;
}

void Window::setHandCursor(bool hand) {
    // Called for mouse events as they come, so an unchanged cursor is not set again.
    if (hand == handShown_) return;
    SDL_SetCursor(hand ? hand_ : arrow_);
    handShown_ = hand;
}

}  // namespace wrenholt::native
