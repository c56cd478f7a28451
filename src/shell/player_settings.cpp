// The player's settings: read from the store each time they are needed (a sound started, an idle
// notice), so a change applies at once and a later launch finds it.
#include <algorithm>
#include <array>

#include "shell/game_root.hpp"

namespace wrenholt::shell {

namespace {

constexpr const char* kMusicKey = "musicVolume";
constexpr const char* kEffectsKey = "effectsVolume";
constexpr const char* kIdleKey = "idlePause";
constexpr const char* kVibrationKey = "vibration";
constexpr const char* kProportionsKey = "keepProportions";
constexpr std::array<const char*, 5> kKeys{kMusicKey, kEffectsKey, kIdleKey, kVibrationKey,
                                           kProportionsKey};

}  // namespace

bool isPlayerSettingKey(const std::string& key) {
    return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}

PlayerSettings GameRoot::playerSettings() const {
    PlayerSettings out;
    if (!services_.store) return out;
    auto percent = [&](const char* key, int& field) {
        if (auto v = services_.store->get(key)) field = std::clamp(platform::toInt(*v), 0, 100);
    };
    percent(kMusicKey, out.music);
    percent(kEffectsKey, out.effects);
    auto flag = [&](const char* key, bool& field) {
        if (auto v = services_.store->get(key)) field = platform::toFlag(*v);
    };
    flag(kIdleKey, out.idlePause);
    flag(kVibrationKey, out.vibration);
    flag(kProportionsKey, out.keepProportions);
    return out;
}

void GameRoot::setPlayerSettings(const PlayerSettings& settings) {
    if (!services_.store) return;
    services_.store->set(kMusicKey, std::clamp(settings.music, 0, 100));
    services_.store->set(kEffectsKey, std::clamp(settings.effects, 0, 100));
    services_.store->set(kIdleKey, settings.idlePause);
    services_.store->set(kVibrationKey, settings.vibration);
    services_.store->set(kProportionsKey, settings.keepProportions);
}

double GameRoot::musicGain() const {
    return playerSettings().music / 100.0;
}

double GameRoot::effectsGain() const {
    return playerSettings().effects / 100.0;
}

}  // namespace wrenholt::shell
