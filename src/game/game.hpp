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

class Game {
  public:
    // Launches at virtual time 0, root frame 1. The land must outlive the game.
    Game(const content::Land& land, platform::Services services);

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
};

}  // namespace wrenholt::game
