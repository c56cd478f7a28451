// Pointer and key events as the rules see them: the innermost element hit, its instance name,
// and the element whose listener is being called.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/keyed_listeners.hpp"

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

using Listeners = KeyedListeners<EventType, Handler>;

}  // namespace wrenholt::platform
