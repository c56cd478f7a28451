// The browser's save store: local storage, through the page. Kept apart from the browser's other
// services so that the native tests reach it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/inspect.hpp"
#include "platform/memory_store.hpp"
#include "shell/state_json.hpp"

namespace wrenholt::web {

// The map lives here; the page writes the keys that changed to local storage when it flushes.
class WebStore : public platform::MemoryStore {
  public:
    // Starts from the saved game the page read from local storage, checked by the rules a save
    // file is opened by. One that breaks them is not played from, and its keys are cleared at
    // the first flush so that a new game does not mix with them; the answer says why, or is
    // empty.
    std::string load(const nlohmann::json& saved) {
        auto game = game::savedGameFromJson(saved);
        if (game.error.empty()) {
            replaceAll(game.values);
            clearChanged();
            return "";
        }
        if (saved.is_object())
            for (auto it = saved.begin(); it != saved.end(); ++it)
                gone_.push_back(it.key());
        return game.error;
    }
    // The changed keys with their values (null for removed ones); empty when nothing changed.
    std::string takeChanges() {
        if (changedSlots().empty() && gone_.empty()) return {};
        nlohmann::json j = nlohmann::json::object();
        for (const auto& k : gone_)
            j[k] = nullptr;
        gone_.clear();
        for (Slot slot : changedSlots())
            j[keyOf(slot)] = shell::toJson(valueOf(slot));
        clearChanged();
        return j.dump();
    }

  private:
    std::vector<std::string> gone_;  // keys of a saved game that was not played from
};

}  // namespace wrenholt::web
