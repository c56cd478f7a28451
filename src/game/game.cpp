#include "game/game.hpp"

#include <stdexcept>

#include "scenes/scene_frames.hpp"

namespace wrenholt::game {

Game::Game(const content::Land& land, platform::Services services)
    : stage_(std::make_unique<platform::Stage>(land)),
      root_(std::make_unique<shell::GameRoot>(*stage_, services)) {
    if (!services.store) throw std::invalid_argument("a game needs a save store");
    scenes::registerSceneFrames(*root_);
    boards_ = std::make_unique<puzzles::Boards>(*root_);
    stage_->launch();
}

}  // namespace wrenholt::game
