// Pause, mute, the two keys, the idle and deactivate notices, and the sounds: the click on every
// press during play, the pick-up sound, the feedback sounds and the background loop.
#include "shell/game_root.hpp"

namespace wrenholt::shell {

using platform::Clip;
using platform::EventType;

namespace {

constexpr int kKeyP = 80, kKeyM = 77;
constexpr int kForever = 2147483647;
constexpr platform::Millis kClickHeldBackMs = 200;
constexpr int kBuzzMs = 30;

}  // namespace

void GameRoot::startBackgroundLoop() {
    if (services_.sound)
        state_.bgChannel =
            services_.sound->play(state_.bgSndObj, state_.bgTransForm * musicGain(), kForever);
}

void GameRoot::stopBackgroundLoop() {
    if (services_.sound && state_.bgChannel) services_.sound->stop(state_.bgChannel);
    state_.bgChannel = 0;
}

void GameRoot::stopLastEffect() {
    if (services_.sound && state_.lastEffect) services_.sound->stop(state_.lastEffect);
}

void GameRoot::feedback(Feedback f) {
    // the buzz is felt, not heard: the mute button leaves it alone
    if ((f == Feedback::Placing || f == Feedback::Refusal) && services_.vibrate &&
        playingUnpaused() && playerSettings().vibration)
        services_.vibrate->buzz(kBuzzMs);
    if (!services_.sound || !effectsHeard()) return;
    const auto kind = static_cast<std::size_t>(f);
    feedbackSounding_[kind] = {
        services_.sound->play(kFeedbackSounds[kind], kEffectVolume * effectsGain(), 0),
        stage_.now()};
}

void GameRoot::stopFeedback() {
    for (auto& [handle, startedAt] : feedbackSounding_) {
        if (services_.sound && handle && stage_.now() - startedAt < kFeedbackLongestMs)
            services_.sound->stop(handle);
        handle = 0;
    }
}

void GameRoot::listenForClicks(bool on) {
    if (on)
        stage_.on(EventType::Press, "onClickSound",
                  [this](const platform::Event&) { playSound("clickSnd"); });
    else
        stage_.off(EventType::Press, "onClickSound");
}

// Paused, muted or over, the click stays off when the hold-back ends; resume and unmute turn it
// on again themselves.
bool GameRoot::effectsHeard() {
    return playingUnpaused() && !state_.pauseSound;
}

bool GameRoot::playingUnpaused() {
    Clip* overlay = find("pauseBg");
    return inPlay() && !(overlay && overlay->visible());
}

void GameRoot::snd() {
    playSound("clicktake");
    listenForClicks(false);
    stage_.delay(kClickHeldBackMs, [this] {
        if (effectsHeard()) listenForClicks(true);
    });
}

void GameRoot::showMuteFrame(int frame) {
    if (Clip* mute = find("mute_btn")) mute->gotoAndStop(frame);
}

void GameRoot::holdPlay() {
    stopClock();
    stopLastEffect();
    showMuteFrame(2);
    stopBackgroundLoop();
    stopFeedback();
}

void GameRoot::pauseFunction() {
    Clip* overlay = find("pauseBg");
    if (!overlay || !inPlay()) return;
    if (!overlay->visible()) {
        listenForClicks(false);
        overlay->setVisible(true);
        holdPlay();
        // A paused game may never be resumed: the save reaches its file now.
        services_.store->flush();
        return;
    }
    listenForClicks(true);
    overlay->setVisible(false);
    if (hooks_.afterResume) hooks_.afterResume();
    startClock();
    overlay->setAlpha(1);
    if (!state_.pauseSound) {
        showMuteFrame(1);
        startBackgroundLoop();
    }
}

void GameRoot::resumeGame() {
    if (Clip* overlay = find("pauseBg"); overlay && overlay->visible()) pauseFunction();
}

void GameRoot::muteFunction() {
    Clip* mute = find("mute_btn");
    if (!mute || !inPlay()) return;
    if (mute->currentFrame() == 1) {
        listenForClicks(false);
        stopBackgroundLoop();
        stopLastEffect();
        showMuteFrame(2);
        state_.pauseSound = true;
        stopFeedback();
    } else {
        listenForClicks(true);
        startBackgroundLoop();
        showMuteFrame(1);
        state_.pauseSound = false;
    }
}

void GameRoot::listenKey(int code) {
    Clip* overlay = find("pauseBg");
    if (code == kKeyP)
        pauseFunction();
    else if (code == kKeyM && overlay && !overlay->visible())
        muteFunction();
}

void GameRoot::useridelAction(bool deactivated) {
    Clip* overlay = find("pauseBg");
    if (!overlay || !inPlay()) return;  // outside play there is nothing to pause
    if (services_.sound) services_.sound->stopAll();
    state_.bgChannel = 0;
    if (deactivated) overlay->setAlpha(0);
    overlay->setVisible(true);
    listenForClicks(false);
    holdPlay();
}

void GameRoot::clearList() {
    stopClock();
    listenForClicks(false);
    stage_.off(EventType::KeyUp, "listenKey");
}

void GameRoot::registerPlayControls() {
    auto press = [](Clip* c, const char* id, std::function<void()> fn) {
        if (c) c->on(EventType::Press, id, [fn = std::move(fn)](const platform::Event&) { fn(); });
    };
    press(find("pause_btn"), "pauseGame", [this] { pauseFunction(); });
    if (Clip* resume = find("pauseBg.btn1")) resume->handCursor = true;
    press(find("pauseBg.btn1"), "resumeGame", [this] { resumeGame(); });
    press(find("pauseBg.btn"), "resumeGame", [this] { resumeGame(); });
    stage_.on(EventType::KeyUp, "listenKey",
              [this](const platform::Event& e) { listenKey(e.keyCode); });
    if (Clip* mute = find("mute_btn")) mute->handCursor = true;
    press(find("mute_btn"), "muteSound", [this] { muteFunction(); });
    press(find("walkthrough_btn"), "gotoWalk2", [this] { walkfun(); });
    listenForClicks(true);
}

void GameRoot::registerNotices() {
    if (!services_.notices) return;
    services_.notices->setIdleThresholdSeconds(40);
    services_.notices->on(platform::AppNotices::Kind::Idle, "useridelAction", [this] {
        if (playerSettings().idlePause) useridelAction(false);
    });
    services_.notices->on(platform::AppNotices::Kind::Deactivate, "useridelAction1",
                          [this] { useridelAction(true); });
}

}  // namespace wrenholt::shell
