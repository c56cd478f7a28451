// The play clock: a one-second tick that saves the game, counts play time in the store and asks
// for the timed adverts; and the start-up advert of the boot frame.
#include <cstdio>

#include "shell/game_root.hpp"
#include "shell/save_rules.hpp"
#include "shell/settings.hpp"

namespace wrenholt::shell {

namespace {

// "7" -> "07"; longer texts stay as they are.
std::string twoDigits(std::int32_t n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// One clock at a time, however the game got here.
void GameRoot::startClock() {
    stopClock();
    clock_ = stage_.scheduler().every(1000, [this] { stimer(); });
    state_.tid = static_cast<std::int32_t>(clock_.id);
}

void GameRoot::stopClock() {
    stage_.scheduler().cancel(clock_);
    clock_ = {};
}

void GameRoot::stimer() {
    auto& s = state_;
    auto& store = boundStore();
    auto stored = store.get(keys_.timecount.slot);
    s.tim = stored ? platform::toInt(*stored) : 0;
    changeFrame();
    // Stops at its bound rather than overflow.
    if (s.tim < kMaxPlaySeconds) s.tim += 1;
    s.min = twoDigits(s.tim / 60);
    s.sec = twoDigits(s.tim % 60);
    if (platform::Clip* clock = find("time_txt")) clock->setText(s.min + ":" + s.sec);
    for (size_t k = 1; k <= 6; ++k)
        if (s.tim == s.AddAARR.intAt(k) && services_.adverts && services_.adverts->available())
            services_.adverts->show(settings::kTimedAdvertUnit);
    store.set(keys_.timecount.slot, s.tim);
}

void GameRoot::enterBootFrame() {
    auto* adverts = services_.adverts;
    if (!adverts || !adverts->available()) {
        if (services_.log) services_.log->line("the advert service will not work on this platform");
        return;
    }
    adverts->init(settings::kStartAdvertUnit);
    adverts->show(settings::kStartAdvertUnit);
}

}  // namespace wrenholt::shell
