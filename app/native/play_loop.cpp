/*
 * Each turn of the loop blocks on SDL's queue, moves the stage's time on, hands over the queued
 * events, checks the idle and long-press deadlines, then shows the frame. sleepMs bounds the block
 * by the same fields (lastInputMs_, idleSent_, heldSince_) that the handlers and those two checks
 * write, so a new deadline needs both a check and a bound there. Pointer events pass through the
 * translator to the stage, key releases go to it directly, and focus changes become notices. When
 * there is a recorder, it gets each input or notice before the stage does.
 */
#include "play_loop.hpp"

#include <algorithm>
#include <cmath>

#include "real_time.hpp"

namespace wrenholt::native {

// pointer_ is built from stage_, so stage_ must stay declared before it in the class.
PlayLoop::PlayLoop(Window& window, game::Game& game, platform::AppNotices& notices,
                   platform::KeyValueStore& store, InputRecorder* recorder)
    : window_(window),
      game_(game),
      stage_(game.stage()),
      notices_(notices),
      store_(store),
      recorder_(recorder),
      pointer_(stage_.land().width, stage_.land().height),
      lastInputMs_(SDL_GetTicks64()),
      feedback_(game) {}

namespace {
constexpr std::uint64_t kLongPressMs = 500;
constexpr double kLongPressSlack = 12;  // stage units a held finger may wander
}  // namespace

void PlayLoop::run() {
    RealTime clock(SDL_GetTicks64());
    platform::Millis flushedSecond = stage_.now() / 1000;
    while (running_) {
        SDL_Event e;
        // The same wait goes to clock.step as the sleep asked for: after asking 1000 ms, waking at
        // 1000 advances the stage 1000, while waking at 5000 advances it 1250.
        const int wait = sleepMs(SDL_GetTicks64());
        bool woken = SDL_WaitEventTimeout(&e, wait) != 0;
        std::uint64_t now = SDL_GetTicks64();
        // Time first, so that input lands at the moment it came.
        stage_.advance(clock.step(now, wait));
        if (woken) {
            handle(e);
            // The rest of the queue is emptied now, so a burst of events shares one frame. A quit
            // leaves what is behind it unhandled.
            while (running_ && SDL_PollEvent(&e))
                handle(e);
        }
        // Both deadlines are judged after the events, so input waiting in the queue puts off the
        // idle notice and a lifted finger cancels its long press.
        noticeIdle(now);
        noticeLongPress(now);
        // The save reaches its file at most once a second of the game's own clock.
        if (stage_.now() / 1000 != flushedSecond) {
            store_.flush();
            flushedSecond = stage_.now() / 1000;
        }
        feedback_.collect(cues_);
        window_.keepProportions(game_.root().playerSettings().keepProportions);
        window_.show(stage_, motion_, cues_, static_cast<double>(now));
    }
    // The flush in the loop is skipped within one second of game time, so the last changes need
    // this one.
    store_.flush();
}

// Each bound can just shorten the wait, which starts at one second. A deadline already past gives
// a negative value, raised to 0 at the end so that SDL returns at once.
int PlayLoop::sleepMs(std::uint64_t nowMs) const {
    platform::Millis wait = 1000;
    // Frames with nothing to move are not waited for: the game sleeps to its next real timer.
    if (auto due = stage_.nextWakeTime()) wait = std::min(wait, *due - stage_.now());
    // What moves is drawn at about 60 frames a second.
    if (auto next = motion_.nextStep(static_cast<double>(nowMs)))
        wait = std::min(wait, static_cast<platform::Millis>(std::ceil(std::max(*next, 16.0))));
    // Both sides become Millis before the subtraction; in unsigned arithmetic a deadline 5 ms past
    // would wrap round to a huge wait. Pressed at 10000 with the clock at 10200, 300 ms remain.
    if (heldSince_)
        wait = std::min(wait, static_cast<platform::Millis>(*heldSince_ + kLongPressMs) -
                                  static_cast<platform::Millis>(nowMs));
    // Once the notice is sent its deadline lies in the past, and counting it would hold the wait
    // at 0 and keep the loop spinning.
    if (int threshold = notices_.idleThresholdSeconds(); threshold > 0 && !idleSent_) {
        platform::Millis idleAt =
            static_cast<platform::Millis>(lastInputMs_) + threshold * platform::Millis{1000};
        wait = std::min(wait, idleAt - static_cast<platform::Millis>(nowMs));
    }
    return static_cast<int>(std::max<platform::Millis>(wait, 0));
}

void PlayLoop::handle(const SDL_Event& e) {
    int w = 0, h = 0;
    window_.size(w, h);
    if (auto input = pointer_.translate(e, window_.view(), w, h)) {
        // Asked before the game hears the press, which may change what lies under the finger.
        const bool hint = input->kind == PointerInput::Kind::Down && e.type == SDL_FINGERDOWN &&
                          feedback_.hintControlAt(input->at);
        deliver(*input);
        // A release, any other press or a move too far from heldAt_ ends the hold. Pressed at
        // 100,100, a move to 108,108 is about 11.3 away and keeps it; 109,109 is about 12.7 and
        // ends it.
        if (hint) {
            heldSince_ = SDL_GetTicks64(), heldAt_ = input->at;
        } else if (input->kind != PointerInput::Kind::Move ||
                   std::hypot(input->at.x - heldAt_.x, input->at.y - heldAt_.y) > kLongPressSlack) {
            heldSince_.reset();
        }
        // After a click too: the view under a resting mouse may have changed.
        bool mouse = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN ||
                     e.type == SDL_MOUSEBUTTONUP;
        if (mouse) window_.setHandCursor(stage_.handCursorAt(input->at));
        return;
    }
    switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_KEYDOWN:
            // The front end's own keys: the game hears neither them nor the Alt that held them.
            if (isFullscreenKey(e.key.keysym)) {
                // Repeats of a held key do not toggle again, but their release must still be
                // swallowed.
                if (!e.key.repeat) window_.toggleFullscreen();
                swallowed_.insert(e.key.keysym.scancode);
                if (e.key.keysym.mod & KMOD_LALT) swallowed_.insert(SDL_SCANCODE_LALT);
                if (e.key.keysym.mod & KMOD_RALT) swallowed_.insert(SDL_SCANCODE_RALT);
            }
            break;
        case SDL_KEYUP: {
            // erase also removes the mark, so the next ordinary release of that key is heard.
            if (swallowed_.erase(e.key.keysym.scancode)) break;
            SDL_Keycode k = e.key.keysym.sym;
            // Letters go out as capitals, SDLK_a (97) as 65; other keys keep SDL's own code.
            int code = (k >= SDLK_a && k <= SDLK_z) ? static_cast<int>('A' + (k - SDLK_a))
                                                    : static_cast<int>(k);
            if (recorder_) recorder_->key(stage_.now(), code);
            stage_.keyUp(code);
            lastInputMs_ = SDL_GetTicks64();
            idleSent_ = false;
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The notice goes out before the flush, so what is stored in answer to it reaches
                // the file too.
                notify(platform::AppNotices::Kind::Deactivate, "deactivate");
                store_.flush();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                notify(platform::AppNotices::Kind::Activate, "activate");
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window_.invalidate();
            }
            break;
        default:
            break;
    }
}

void PlayLoop::deliver(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    if (recorder_)
        recorder_->pointer(input.kind == Kind::Down ? "press"
                           : input.kind == Kind::Up ? "release"
                                                    : "move",
                           stage_.now(), input.at);
    if (input.kind == Kind::Down)
        stage_.pointerDown(input.at);
    else if (input.kind == Kind::Up)
        stage_.pointerUp(input.at);
    else
        stage_.pointerMove(input.at);
    // Read afresh, not taken from the turn's start; clearing idleSent_ arms the next idle notice.
    lastInputMs_ = SDL_GetTicks64();
    idleSent_ = false;
}

// Leaves lastInputMs_ alone, so a focus change does not count as input and does not put off the
// idle notice.
void PlayLoop::notify(platform::AppNotices::Kind kind, const char* what) {
    if (recorder_) recorder_->notice(stage_.now(), what);
    notices_.raise(kind);
    stage_.drain();
}

void PlayLoop::noticeLongPress(std::uint64_t nowMs) {
    if (!heldSince_ || nowMs < *heldSince_ + kLongPressMs) return;
    // Cleared before the hint is shown, so one press asks once and sleepMs drops its deadline.
    heldSince_.reset();
    feedback_.showTappable();
}

void PlayLoop::noticeIdle(std::uint64_t nowMs) {
    // The test below adds the threshold to the stamp instead of subtracting the stamp from nowMs:
    // with nowMs 1000 and a stamp of 1003 the unsigned difference would wrap and count as idle.
    int threshold = notices_.idleThresholdSeconds();
    // Input handled in this turn of the loop may be stamped later than nowMs.
    if (threshold <= 0 || idleSent_ ||
        nowMs < lastInputMs_ + static_cast<std::uint64_t>(threshold) * 1000)
        return;
    notify(platform::AppNotices::Kind::Idle, "idle");
    idleSent_ = true;
}

}  // namespace wrenholt::native
