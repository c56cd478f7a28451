// The root timeline object: owns the state record, reaches the services, and holds the handlers
// every subsystem shares. Clip behaviours reach the record through it.
#pragma once

#include <memory>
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
    // True in the scenes until the exit is pressed; the ending and the score screen are no play.
    bool inPlay() const;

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
    bool clickSoundWanted();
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
    void restoreSavedGame();
    double panelPosition();

    platform::Stage& stage_;
    platform::Services services_;
    GameState state_;
    SaveKeys keys_;
    platform::TimerHandle clock_;
    bool exitPressed_ = false;
    std::unique_ptr<navigation::Dispatcher> dispatcher_;
    std::unique_ptr<inventory::Inventory> inventory_;
};

}  // namespace wrenholt::shell
