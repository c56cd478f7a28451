#include "platform/events.hpp"

#include <algorithm>

namespace wrenholt::platform {

void Listeners::add(EventType type, const std::string& id, Handler fn) {
    if (has(type, id)) return;
    entries_.push_back({type, id, std::move(fn)});
}

void Listeners::remove(EventType type, const std::string& id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.type == type && e.id == id; });
}

bool Listeners::has(EventType type, const std::string& id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type && e.id == id; });
}

std::vector<Handler> Listeners::handlersFor(EventType type) const {
    std::vector<Handler> out;
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.fn);
    return out;
}

}  // namespace wrenholt::platform
