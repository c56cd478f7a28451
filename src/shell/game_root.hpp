// The root timeline object: owns the state record, reaches the services, and holds the handlers
// every subsystem shares. Clip behaviours reach the record through it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services.hpp"
#include "platform/stage.hpp"
#include "shell/game_state.hpp"
#include "shell/save_keys.hpp"

namespace wrenholt::navigation {
class Dispatcher;
}
namespace wrenholt::inventory {
class Inventory;
}

namespace wrenholt::shell {

// The score of a game that took that many seconds of play.
std::int32_t scoreFor(std::int32_t seconds);

// Root frames: the first scene ("s1") and the last one before the ending.
inline constexpr int kFirstSceneFrame = 5, kLastSceneFrame = 84;

class GameRoot {
  public:
    GameRoot(platform::Stage& stage, platform::Services services);
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    platform::Stage& stage() { return stage_; }
    platform::Services& services() { return services_; }
    platform::Clip& clip() { return stage_.root(); }
    navigation::Dispatcher& dispatcher() { return *dispatcher_; }
    inventory::Inventory& inventory() { return *inventory_; }
    const SaveKeys& saveKeys() const { return keys_; }

    // A placed element of the root by instance name or dotted path; null when not on this frame.
    platform::Clip* find(const std::string& path) { return clip().find(path); }
    bool isLabel(const std::string& name) const;
    // A label of one of the scenes, root frames 5 ("s1") to 84.
    bool isSceneLabel(const std::string& name) const;
    std::string currentLabel() const { return stage_.root().currentLabel(); }
    // The root shows the frame with that label and stays there.
    void gotoLabel(const std::string& label) { clip().gotoAndStop(label); }

    // A sound effect at the given volume, unless the player muted the game.
    void playSound(const std::string& asset, double volume = 3);
    // The pick-up sound; it holds the click sound back for a moment.
    void snd();
    // The exit control that the last reveal uncovers: a press leaves the land.
    void bindExit(platform::Clip& reveal);
    // The play clock: a new repeating one-second tick each start; stopping cancels it.
    void startClock();
    void stopClock();
    // The save routine, run at every scene entry and every second: writes the saved subset of the
    // record to the store and hands the back memory over to the back button.
    void changeFrame();

  private:
    void registerStartFrames();
    void enterBootFrame();
    void registerEndingFrames();
    void registerPlayControls();
    void registerNotices();
    void startBackgroundLoop();
    void stopBackgroundLoop();
    void stopLastEffect();
    void listenForClicks(bool on);
    void showMuteFrame(int frame);
    void pauseFunction();
    void muteFunction();
    void listenKey(int code);
    void useridelAction(bool deactivated);
    void clearList();
    void walkfun();
    void enterStartPage(platform::Clip& root);
    void enterAboutPage(platform::Clip& root);
    void enterFirstScene(platform::Clip& root);
    void oneTimeSetUp();
    void computeSlotPositions();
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
    std::unique_ptr<navigation::Dispatcher> dispatcher_;
    std::unique_ptr<inventory::Inventory> inventory_;
};

}  // namespace wrenholt::shell
