// Pointer and key events as the rules see them: the innermost element hit, its instance name,
// and the element whose listener is being called.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace wrenholt::platform {

class Clip;

enum class EventType { Press, Release, Tap, Move, KeyUp };

struct Event {
    EventType type = EventType::Tap;
    Clip* target = nullptr;         // innermost element; null for the bare stage
    std::string targetName;         // empty for the bare stage
    Clip* currentTarget = nullptr;  // whose listener runs; null for stage-wide listeners
    Point stage;                    // pointer position in stage coordinates
    int keyCode = 0;
};

using Handler = std::function<void(const Event&)>;

// Listeners are keyed by (event, handler id): registering the same pair again changes nothing.
class Listeners {
  public:
    void add(EventType type, const std::string& id, Handler fn);
    void remove(EventType type, const std::string& id);
    bool has(EventType type, const std::string& id) const;
    bool any() const { return !entries_.empty(); }
    // A copy, so a handler may add or remove listeners while the event is being delivered.
    std::vector<Handler> handlersFor(EventType type) const;

  private:
    struct Entry {
        EventType type;
        std::string id;
        Handler fn;
    };
    std::vector<Entry> entries_;
};

}  // namespace wrenholt::platform
