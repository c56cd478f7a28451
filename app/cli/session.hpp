// One run of the headless game: the land, the recording services, the store and the game,
// with the lifecycle commands (restart, kill) that replace the game but keep the store.
#pragma once

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/game.hpp"
#include "platform/headless_services.hpp"

namespace wrenholt::cli {

struct Options {
    std::string storePath;  // empty: the store lives in memory
    bool adverts = true;
};

// A save file that can be neither read nor made: the driver cannot do what it was asked.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Session {
  public:
    // Throws StoreError when the save file can be neither read nor made.
    Session(const content::Land& land, Options options, std::ostream& out);
    ~Session();

    game::Game& game() { return *game_; }
    platform::Stage& stage() { return game_->stage(); }
    platform::KeyValueStore& store() { return *store_; }
    platform::AppNotices& notices() { return notices_; }
    std::ostream& out() { return out_; }

    // Advances virtual time; the store reaches its file at most once a virtual second.
    void wait(platform::Millis ms);
    // Quits as a player would (store flushed), then launches again.
    void restart();
    // Ends at once, as a crash would: what was not flushed is lost.
    void kill();
    void flushStore() { store_->flush(); }

  private:
    void openStore();
    void launch();

    const content::Land& land_;
    Options options_;
    std::ostream& out_;
    platform::EventSink sink_;
    platform::RecordingSound sound_;
    platform::RecordingVibrate vibrate_;
    platform::RecordingAdverts adverts_;
    platform::RecordingBrowser browser_;
    platform::RecordingLog log_;
    platform::AppNotices notices_;
    std::unique_ptr<platform::KeyValueStore> store_;
    std::unique_ptr<game::Game> game_;
    // Lines the store says while the session opens it: they are the reason, if it fails.
    bool opening_ = false;
    std::vector<std::string> openingLines_;
};

}  // namespace wrenholt::cli
