// The first scene's entry action: it builds the game screen once per game and, on every arrival,
// binds what the HUD and the scene need. It draws on every rule folder, so the game assembles it.
#pragma once

#include "inventory/inventory.hpp"
#include "navigation/dispatcher.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::game {

void registerFirstScene(shell::GameRoot& root, navigation::Dispatcher& dispatcher,
                        inventory::Inventory& inventory);

}  // namespace wrenholt::game
