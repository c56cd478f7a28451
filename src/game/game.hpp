// A whole game: the land, the runtime and the root's rules, wired to a set of services.
// Front ends feed it input and time and draw what it shows.
#pragma once

#include <memory>

#include "content/model.hpp"
#include "game/menu.hpp"
#include "inventory/inventory.hpp"
#include "navigation/dispatcher.hpp"
#include "platform/services.hpp"
#include "platform/stage.hpp"
#include "puzzles/boards.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::game {

// How much of the land the game is launched on: the whole of it, or only what the start frames
// show (a front end that streams the rest in, see content/start_split.hpp).
enum class LandRead { Whole, StartFrames };

class Game {
  public:
    // Launches at virtual time 0, root frame 1. The land must outlive the game.
    Game(const content::Land& land, platform::Services services, LandRead read = LandRead::Whole);

    // The rest of a land launched on its start frames is in and finished: the tables built from
    // the whole land are built now. Before this the player's input must not reach the game, nor
    // the root leave the start frames.
    void readWholeLand();
    bool wholeLandRead() const { return wholeLandRead_; }

    platform::Stage& stage() { return *stage_; }
    shell::GameRoot& root() { return *root_; }
    inventory::Inventory& inventory() { return *inventory_; }
    navigation::Dispatcher& dispatcher() { return *dispatcher_; }

  private:
    std::unique_ptr<platform::Stage> stage_;
    std::unique_ptr<shell::GameRoot> root_;
    std::unique_ptr<inventory::Inventory> inventory_;
    std::unique_ptr<navigation::Dispatcher> dispatcher_;
    std::unique_ptr<puzzles::Boards> boards_;
    std::unique_ptr<Menu> menu_;
    bool wholeLandRead_ = false;
};

}  // namespace wrenholt::game
