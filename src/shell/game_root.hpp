// The root timeline object: owns the state record, reaches the services, and holds the handlers
// every subsystem shares. Clip behaviours reach the record through it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/services.hpp"
#include "platform/stage.hpp"
#include "shell/feedback.hpp"
#include "shell/game_state.hpp"
#include "shell/root_frames.hpp"
#include "shell/save_keys.hpp"

namespace wrenholt::shell {

// The exit control the last holder's reveal binds.
inline constexpr const char* kExitControl = "khit6";

// The score of a game that took that many seconds of play.
std::int32_t scoreFor(std::int32_t seconds);

// The volume every sound effect plays at unless its caller asks for another.
inline constexpr double kEffectVolume = 3;

// The player's own settings. They live in the store beside the saved game but apart from it:
// a new game keeps them. Volumes are percents of the rules' gains, 0 (off) to 100 (full).
struct PlayerSettings {
    int music = 100, effects = 100;
    bool idlePause = true;
    bool vibration = true;
    // On the web page: the stage letterboxed in the safe area rather than stretched over it.
    bool keepProportions = false;
};

// Whether a store key holds one of the player's settings: no part of a saved game, so an export
// of the game leaves it out and an import of one keeps it as it is.
bool isPlayerSettingKey(const std::string& key);

class GameRoot {
  public:
    // What the rule folders above the shell add to its routines; the game fills them in.
    struct Hooks {
        // The end of every save, the first save and a restore: the page arrows' look.
        std::function<void()> afterSave;
        // At a resume, before that: gives back the slots a save during a flight or drag left empty.
        std::function<void()> repairResume;
        // At every resume, once the overlay is hidden: the next pause opens on the menu again.
        std::function<void()> afterResume;
        // In every save, after the back stack is kept: navigation hands its back memory over.
        std::function<void()> handOverBackMemory;
    };

    GameRoot(platform::Stage& stage, platform::Services services);
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    platform::Stage& stage() { return stage_; }
    platform::Services& services() { return services_; }
    platform::Clip& clip() { return stage_.root(); }
    const SaveKeys& saveKeys() const { return keys_; }

    // A placed element of the root by instance name or dotted path; null when not on this frame.
    platform::Clip* find(const std::string& path) { return clip().find(path); }
    bool isLabel(const std::string& name) const;
    // A label of one of the views of play, kFirstSceneFrame to kLastSceneFrame.
    bool isSceneLabel(const std::string& name) const;
    std::string currentLabel() const { return stage_.root().currentLabel(); }
    // The root shows the frame with that label and stays there.
    void gotoLabel(const std::string& label) { clip().gotoAndStop(label); }

    // A sound effect at the given volume, unless the player muted the game.
    void playSound(const std::string& asset, double volume = kEffectVolume);
    // The sound that answers an action; silent while muted, paused or out of play. It is not the
    // last sound effect (a pause still stops the click or pick-up sound it stopped before):
    // pause and mute stop it besides.
    void feedback(Feedback f);
    // The pick-up sound; it holds the click sound back for a moment.
    void snd();
    // The exit control that the last reveal uncovers: a press leaves the land.
    void bindExit(platform::Clip& reveal);
    // The play clock: a new repeating one-second tick each start; stopping cancels it.
    void startClock();
    void stopClock();
    // The save routine, run at every scene entry and every second: writes the saved subset of the
    // record to the store; navigation hands its back memory over in it.
    void changeFrame();
    // True in the scenes until the exit is pressed; the ending and the score screen are no play.
    bool inPlay() const;
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The first scene's steps that belong to the shell, in the order its entry action runs them.
    void registerNotices();
    // Once per game: the HUD, the clock, the loop, the slot places and the new or restored game.
    void oneTimeSetUp();
    void registerPlayControls();
    PlayerSettings playerSettings() const;
    void setPlayerSettings(const PlayerSettings& settings);
    // What the overlay's resume controls do; nothing when the game is not paused.
    void resumeGame();

  private:
    void registerStartFrames();
    void enterBootFrame();
    void registerEndingFrames();
    // The share of the rules' gains the player's settings leave to the loop and the effects.
    double musicGain() const;
    double effectsGain() const;
    void startBackgroundLoop();
    void stopBackgroundLoop();
    void stopLastEffect();
    void stopFeedback();
    void listenForClicks(bool on);
    // Not paused, not muted and in play: the click and the feedback sounds are heard.
    bool effectsHeard();
    // In play and not paused: a placing or a refusal buzzes, muted or not.
    bool playingUnpaused();
    void showMuteFrame(int frame);
    // What every way into pause does once the overlay is up: the clock and the sounds stop.
    void holdPlay();
    void pauseFunction();
    void muteFunction();
    void listenKey(int code);
    // The idle and deactivate notices: pause with the overlay shown, or shown but transparent.
    void useridelAction(bool deactivated);
    // The exit of the game: the clock stops, and the click sound and the keys are no longer heard.
    void clearList();
    void walkfun();
    void enterStartPage(platform::Clip& root);
    void enterAboutPage(platform::Clip& root);
    void computeSlotPositions();
    // The clock's one-second tick: the play time, its text, the autosave and the timed adverts.
    void stimer();
    void firstSave();
    // The scene a saved game continues in; nullopt when there is none to continue, also when
    // the save names no scene of this land.
    std::optional<std::string> savedScene();
    void restoreSavedGame();
    platform::KeyValueStore& boundStore();
    double panelPosition();

    platform::Stage& stage_;
    platform::Services services_;
    GameState state_;
    SaveKeys keys_;
    platform::TimerHandle clock_;
    bool exitPressed_ = false;
    Hooks hooks_;
    // The playback of each kind of feedback sound last started, and when.
    struct Sounding {
        platform::SoundHandle handle = 0;
        platform::Millis startedAt = 0;
    };
    std::array<Sounding, kFeedbackSounds.size()> feedbackSounding_{};
};

}  // namespace wrenholt::shell
