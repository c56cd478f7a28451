#include "platform/headless_services.hpp"

#include <cmath>

#include "platform/value.hpp"

namespace wrenholt::platform {

SoundHandle RecordingSound::play(const std::string& asset, double volume, int loops) {
    sink_("sound play " + asset + " " + formatNumber(volume) + " " + std::to_string(loops));
    playing_[next_] = asset;
    return next_++;
}

void RecordingSound::stop(SoundHandle handle) {
    auto it = playing_.find(handle);
    if (it == playing_.end()) return;
    sink_("sound stop " + it->second);
    playing_.erase(it);
}

void RecordingSound::stopAll() {
    playing_.clear();
    sink_("sound stopall");
}

}  // namespace wrenholt::platform
