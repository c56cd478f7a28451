#include "game/game.hpp"

#include <stdexcept>

#include "game/first_scene.hpp"
#include "game/gate_lamps.hpp"
#include "inventory/page_arrows.hpp"
#include "navigation/back_memory.hpp"
#include "scenes/scene_frames.hpp"

namespace wrenholt::game {

Game::Game(const content::Land& land, platform::Services services, LandRead read)
    : stage_(std::make_unique<platform::Stage>(land)),
      root_(std::make_unique<shell::GameRoot>(*stage_, services)),
      inventory_(std::make_unique<inventory::Inventory>(*root_)),
      dispatcher_(std::make_unique<navigation::Dispatcher>(*root_, *inventory_)) {
    if (!services.store) throw std::invalid_argument("a game needs a save store");
    root_->setHooks({[this] {
                         inventory::applyArrowLook(*root_);
                         menu_->noteClues();
                     },
                     [this] { inventory_->repairInterruptedFlights(); },
                     [this] { menu_->afterResume(); },
                     [this] { navigation::handOverBackMemory(root_->state()); }});
    registerFirstScene(*root_, *dispatcher_, *inventory_);
    scenes::registerSceneFrames(*root_);
    registerGateLamps(*root_);
    boards_ = std::make_unique<puzzles::Boards>(*root_);
    menu_ = std::make_unique<Menu>(*root_, *dispatcher_);
    if (read == LandRead::Whole) readWholeLand();
    stage_->launch();
}

void Game::readWholeLand() {
    if (wholeLandRead_) return;
    wholeLandRead_ = true;
    dispatcher_->readLand();
    menu_->readLand();
}

}  // namespace wrenholt::game
