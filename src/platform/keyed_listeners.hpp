// Listeners keyed by (kind, handler id), as every registration of the rules is: registering the
// same pair again changes nothing.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace wrenholt::platform {

template <typename Kind, typename Fn>
class KeyedListeners {
  public:
    void add(Kind kind, const std::string& id, Fn fn) {
        if (!has(kind, id)) entries_.push_back({kind, id, std::move(fn)});
    }
    void remove(Kind kind, const std::string& id) {
        std::erase_if(entries_, [&](const Entry& e) { return e.kind == kind && e.id == id; });
    }
    bool has(Kind kind, const std::string& id) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.kind == kind && e.id == id; });
    }
    bool any() const { return !entries_.empty(); }
    // A copy, so a listener may add or remove listeners while the event is being delivered.
    std::vector<Fn> handlersFor(Kind kind) const {
        std::vector<Fn> out;
        for (const auto& e : entries_)
            if (e.kind == kind) out.push_back(e.fn);
        return out;
    }

  private:
    struct Entry {
        Kind kind;
        std::string id;
        Fn fn;
    };
    std::vector<Entry> entries_;
};

}  // namespace wrenholt::platform
