// The save store's map in memory: every key ever seen has a slot, and the slots that changed
// since the last write are kept, so a store that reaches a file or the browser writes those only.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services.hpp"

namespace wrenholt::platform {

class MemoryStore : public KeyValueStore {
  public:
    std::optional<Value> get(const std::string& key) const override;
    void set(const std::string& key, const Value& value) override;
    void remove(const std::string& key) override;
    std::map<std::string, Value> all() const override;
    void replaceAll(const std::map<std::string, Value>& values) override;
    Slot slotOf(const std::string& key) override;
    std::optional<Value> get(Slot slot) const override;
    void set(Slot slot, const Value& value) override;

  protected:
    const std::string& keyOf(Slot slot) const { return entries_[slot].key; }
    // Nothing when the key is absent.
    const Value& valueOf(Slot slot) const { return entries_[slot].value; }
    // The slots changed since the last clearChanged(), each once.
    const std::vector<Slot>& changedSlots() const { return changed_; }
    void clearChanged();
    // Every key present, as if each had just changed: for writing the whole record afresh.
    void markAllPresentChanged();
    // Empties the map without marking anything changed, as a store that starts afresh.
    void forgetAll();

  private:
    struct Entry {
        std::string key;
        Value value;  // nothing while the key is absent
        bool changed = false;
    };
    void markChanged(Slot slot);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, Slot> slots_;
    std::vector<Slot> changed_;
};

}  // namespace wrenholt::platform
