#include "checks.hpp"

#include "game/inspect.hpp"
#include "game/ownership_check.hpp"

namespace wrenholt::monkey {

namespace {

bool shown(game::Game& game, const std::string& name) {
    platform::Clip* c = game::findElement(game.stage(), name);
    return c && c->visibleOnStage();
}

}  // namespace

bool inPlay(game::Game& game) {
    int f = game.stage().root().currentFrame();
    return f >= shell::kFirstSceneFrame && f <= shell::kLastSceneFrame;
}

bool paused(game::Game& game) {
    return shown(game, "pauseBg");
}

std::vector<std::string> checkAtRest(game::Game& game) {
    std::vector<std::string> problems = game::ownershipFaults(game);
    if (shown(game, "stopAction_mc"))
        problems.push_back("the input blocker stopAction_mc is still shown");
    return problems;
}

}  // namespace wrenholt::monkey
