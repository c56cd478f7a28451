// The player's settings: read from the store each time they are needed (a sound started, an idle
// notice), so a change applies at once and a later launch finds it.
#include <algorithm>

#include "shell/game_root.hpp"

namespace wrenholt::shell {

namespace {

constexpr const char* kMusicKey = "musicVolume";
constexpr const char* kEffectsKey = "effectsVolume";
constexpr const char* kIdleKey = "idlePause";

}  // namespace

PlayerSettings GameRoot::playerSettings() const {
    PlayerSettings out;
    if (!services_.store) return out;
    auto percent = [&](const char* key, int& field) {
        if (auto v = services_.store->get(key)) field = std::clamp(platform::toInt(*v), 0, 100);
    };
    percent(kMusicKey, out.music);
    percent(kEffectsKey, out.effects);
    if (auto v = services_.store->get(kIdleKey)) out.idlePause = platform::toFlag(*v);
    return out;
}

void GameRoot::setPlayerSettings(const PlayerSettings& settings) {
    if (!services_.store) return;
    services_.store->set(kMusicKey, std::clamp(settings.music, 0, 100));
    services_.store->set(kEffectsKey, std::clamp(settings.effects, 0, 100));
    services_.store->set(kIdleKey, settings.idlePause);
}

double GameRoot::musicGain() const {
    return playerSettings().music / 100.0;
}

double GameRoot::effectsGain() const {
    return playerSettings().effects / 100.0;
}

}  // namespace wrenholt::shell
