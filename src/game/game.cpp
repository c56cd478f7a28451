#include "game/game.hpp"

namespace wrenholt::game {

Game::Game(const content::Land& land, platform::Services services)
    : stage_(std::make_unique<platform::Stage>(land)),
      root_(std::make_unique<shell::GameRoot>(*stage_, services)) {
    stage_->launch();
}

}  // namespace wrenholt::game
