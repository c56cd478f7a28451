#include "platform/services.hpp"

#include <algorithm>

namespace wrenholt::platform {

void AppNotices::on(Kind kind, const std::string& id, Listener fn) {
    for (const auto& e : entries_)
        if (e.kind == kind && e.id == id) return;
    entries_.push_back({kind, id, std::move(fn)});
}

void AppNotices::off(Kind kind, const std::string& id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.kind == kind && e.id == id; });
}

void AppNotices::raise(Kind kind) const {
    std::vector<Listener> fns;
    for (const auto& e : entries_)
        if (e.kind == kind) fns.push_back(e.fn);
    for (auto& fn : fns)
        fn();
}

}  // namespace wrenholt::platform
