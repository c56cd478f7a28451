#include "shell/game_root.hpp"

namespace wrenholt::shell {

GameRoot::GameRoot(platform::Stage& stage, platform::Services services)
    : stage_(stage), services_(services) {
    registerStartFrames();
    registerEndingFrames();
}

bool GameRoot::isLabel(const std::string& name) const {
    return stage_.root().symbol().frameOf(name).has_value();
}

bool GameRoot::isSceneLabel(const std::string& name) const {
    auto frame = stage_.root().symbol().frameOf(name);
    return frame && *frame >= kFirstSceneFrame && *frame <= kLastSceneFrame;
}

void GameRoot::playSound(const std::string& asset, double volume) {
    if (state_.pauseSound || !services_.sound) return;
    state_.lastEffect = services_.sound->play(asset, volume * effectsGain(), 0);
}

}  // namespace wrenholt::shell
