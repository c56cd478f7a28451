// wrenholt: the desktop game. Turns SDL events into stage input and real time into virtual
// time, and shows the draw list through Cairo; it holds no rule of the game.
#include <SDL.h>
#include <SDL_mixer.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/loader.hpp"
#include "desktop_services.hpp"
#include "game/game.hpp"
#include "input_recorder.hpp"
#include "mixer_sound.hpp"
#include "render/cairo_canvas.hpp"
#include "store/sqlite_store.hpp"

namespace {

using namespace wrenholt;
using namespace wrenholt::native;

platform::Point toStage(const content::Land& land, int w, int h, double x, double y) {
    return {x * land.width / std::max(w, 1), y * land.height / std::max(h, 1)};
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentDir = WRENHOLT_LAND_DIR, recordPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--record" && i + 1 < argc) {
            recordPath = argv[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            contentDir = arg;
        } else {
            std::fprintf(stderr, "usage: wrenholt [--record SCRIPT] [CONTENT_DIR]\n");
            return 2;
        }
    }
    content::Land land;
    try {
        land = content::loadLand(contentDir);
    } catch (const content::LoadError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "wrenholt: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Wrenholt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, land.width,
                         land.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "wrenholt: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }

    StderrLog log;
    MixerSound sound(land, log);
    SdlBrowser browser;
    NoAdverts adverts;
    platform::AppNotices notices;
    store::SqliteStore store(saveFolder() + "/save.db", [&](const std::string& l) { log.line(l); });
    auto game = std::make_unique<game::Game>(
        land, platform::Services{&store, &sound, &adverts, &browser, &log, &notices});
    auto& stage = game->stage();
    std::optional<InputRecorder> recorder;
    if (!recordPath.empty()) {
        recorder.emplace(recordPath, store);
        if (!recorder->ok()) {
            std::fprintf(stderr, "wrenholt: cannot write %s\n", recordPath.c_str());
            return 2;
        }
    }

    render::DrawList list;
    SDL_Texture* texture = nullptr;
    cairo_surface_t* surface = nullptr;
    int texW = 0, texH = 0;
    Uint64 last = SDL_GetTicks64(), lastInput = last, lastFlush = last;
    bool idleSent = false, running = true, redraw = true;
    auto deliver = [&](Uint32 type, platform::Point p) {
        bool down = type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN;
        bool up = type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP;
        if (recorder) recorder->pointer(down ? "press" : up ? "release" : "move", stage.now(), p);
        if (down)
            stage.pointerDown(p);
        else if (up)
            stage.pointerUp(p);
        else
            stage.pointerMove(p);
        lastInput = SDL_GetTicks64();
    };
    auto notify = [&](platform::AppNotices::Kind kind, const char* what) {
        if (recorder) recorder->notice(stage.now(), what);
        notices.raise(kind);
        stage.drain();
    };
    while (running) {
        SDL_Event e;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        int winW = 0, winH = 0;
        SDL_GetWindowSize(window, &winW, &winH);
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                case SDL_MOUSEMOTION: {
                    bool motion = e.type == SDL_MOUSEMOTION;
                    // Touch arrives as finger events; the mouse copies SDL makes of them would
                    // count every tap twice.
                    if ((motion ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) break;
                    if (!motion && e.button.button != SDL_BUTTON_LEFT) break;
                    deliver(e.type, toStage(land, winW, winH, motion ? e.motion.x : e.button.x,
                                            motion ? e.motion.y : e.button.y));
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION:
                    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                    deliver(e.type, {e.tfinger.x * land.width, e.tfinger.y * land.height});
                    break;
                case SDL_KEYUP: {
                    SDL_Keycode k = e.key.keysym.sym;
                    int code = (k >= SDLK_a && k <= SDLK_z) ? static_cast<int>('A' + (k - SDLK_a))
                                                            : static_cast<int>(k);
                    if (recorder) recorder->key(stage.now(), code);
                    stage.keyUp(code);
                    lastInput = SDL_GetTicks64();
                    break;
                }
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        notify(platform::AppNotices::Kind::Deactivate, "deactivate");
                        store.flush();
                    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                        notify(platform::AppNotices::Kind::Activate, "activate");
                    }
                    redraw = true;
                    break;
                default:
                    break;
            }
        }
        Uint64 now = SDL_GetTicks64();
        stage.advance(static_cast<platform::Millis>(now - last));
        last = now;
        int threshold = notices.idleThresholdSeconds();
        if (threshold > 0 && !idleSent &&
            now - lastInput >= static_cast<Uint64>(threshold) * 1000) {
            notify(platform::AppNotices::Kind::Idle, "idle");
            idleSent = true;
        }
        if (now - lastInput < 1000) idleSent = false;
        if (now - lastFlush >= 1000) {
            store.flush();
            lastFlush = now;
        }

        if (w != texW || h != texH) {
            if (texture) SDL_DestroyTexture(texture);
            if (surface) cairo_surface_destroy(surface);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, w, h);
            surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            texW = w, texH = h;
            redraw = true;
        }
        if (list.update(stage) || redraw) {
            cairo_t* cr = cairo_create(surface);
            render::paint(cr, land, list, static_cast<double>(w) / land.width,
                          static_cast<double>(h) / land.height);
            cairo_destroy(cr);
            cairo_surface_flush(surface);
            SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(surface),
                              cairo_image_surface_get_stride(surface));
            redraw = false;
        }
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        static SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        SDL_SetCursor(stage.handCursorAt(toStage(land, winW, winH, mx, my)) ? hand : arrow);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(8);
    }
    game.reset();
    store.flush();
    if (texture) SDL_DestroyTexture(texture);
    if (surface) cairo_surface_destroy(surface);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
