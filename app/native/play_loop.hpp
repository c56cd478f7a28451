// The desktop game's loop: SDL events become stage input and app notices, real time becomes
// virtual time, and the window is painted when the stage changed. Between those it sleeps
// until the next timer is due, so a game left standing costs next to nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <set>

#include "game/feedback.hpp"
#include "game/game.hpp"
#include "input_recorder.hpp"
#include "pointer_input.hpp"
#include "window.hpp"

namespace wrenholt::native {

class PlayLoop {
  public:
    // recorder may be null.
    PlayLoop(Window& window, game::Game& game, platform::AppNotices& notices,
             platform::KeyValueStore& store, InputRecorder* recorder);

    // Returns when the window is closed, with the save flushed.
    void run();

  private:
    void handle(const SDL_Event& e);
    void deliver(const PointerInput& input);
    void notify(platform::AppNotices::Kind kind, const char* what);
    void noticeIdle(std::uint64_t nowMs);
    int sleepMs(std::uint64_t nowMs) const;
    void noticeLongPress(std::uint64_t nowMs);

    Window& window_;
    game::Game& game_;
    platform::Stage& stage_;
    platform::AppNotices& notices_;
    platform::KeyValueStore& store_;
    InputRecorder* recorder_;
    PointerTranslator pointer_;
    std::uint64_t lastInputMs_;
    bool idleSent_ = false;
    bool running_ = true;
    std::set<SDL_Scancode> swallowed_;  // held keys of a fullscreen toggle, released unheard
    game::Feedback feedback_;
    render::Motion motion_;
    platform::MotionCues cues_;
    // A finger held still since then where it pressed a control: a long press asks what can be
    // tapped.
    std::optional<std::uint64_t> heldSince_;
    platform::Point heldAt_;
};

}  // namespace wrenholt::native
