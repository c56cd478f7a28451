// Writes what the player did as a script for the headless driver: the save the game started
// from, then every input at its virtual time. `wrenholt-cli FILE` replays it exactly, which
// makes the best bug report.
#pragma once

#include <fstream>
#include <string>

#include "game/inspect.hpp"
#include "platform/geometry.hpp"
#include "platform/scheduler.hpp"
#include "platform/services.hpp"

namespace wrenholt::native {

class InputRecorder {
  public:
    // The starting save goes beside the script, as FILE.store.json.
    InputRecorder(const std::string& path, const platform::KeyValueStore& store) : out_(path) {
        std::string saved = path + ".store.json";
        std::ofstream(saved) << game::storeJson(store).dump(1) << '\n';
        out_ << "# recorded by wrenholt; replay with: wrenholt-cli " << path << "\n";
        out_ << "import " << saved << "\n";
    }
    bool ok() const { return static_cast<bool>(out_); }

    // what: press, move or release.
    void pointer(const char* what, platform::Millis now, platform::Point p) {
        waitUntil(now);
        out_ << what << ' ' << game::number(p.x).dump() << ' ' << game::number(p.y).dump() << '\n';
    }
    void key(platform::Millis now, int code) {
        waitUntil(now);
        out_ << "key " << code << '\n';
    }
    // what: idle, deactivate or activate.
    void notice(platform::Millis now, const char* what) {
        waitUntil(now);
        out_ << what << '\n';
    }

  private:
    void waitUntil(platform::Millis now) {
        if (now > last_) out_ << "wait " << now - last_ << '\n';
        last_ = now;
        out_.flush();
    }

    std::ofstream out_;
    platform::Millis last_ = 0;
};

}  // namespace wrenholt::native
