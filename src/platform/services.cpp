#include "platform/services.hpp"

#include <algorithm>

namespace wrenholt::platform {

void AppNotices::on(Kind kind, const std::string& id, Listener fn) {
    listeners_.add(kind, id, std::move(fn));
}

void AppNotices::off(Kind kind, const std::string& id) {
    listeners_.remove(kind, id);
}

void AppNotices::raise(Kind kind) const {
    for (auto& fn : listeners_.handlersFor(kind))
        fn();
}

}  // namespace wrenholt::platform
