#include "platform/memory_store.hpp"

namespace wrenholt::platform {

KeyValueStore::Slot MemoryStore::slotOf(const std::string& key) {
    auto [it, added] = slots_.try_emplace(key, entries_.size());
    if (added) entries_.push_back({key, Value(), false});
    return it->second;
}

std::optional<Value> MemoryStore::get(Slot slot) const {
    const Value& v = entries_[slot].value;
    if (isNothing(v)) return std::nullopt;
    return v;
}

std::optional<Value> MemoryStore::get(const std::string& key) const {
    auto it = slots_.find(key);
    if (it == slots_.end()) return std::nullopt;
    return get(it->second);
}

void MemoryStore::set(Slot slot, const Value& value) {
    Entry& e = entries_[slot];
    if (e.value == value) return;
    e.value = value;
    markChanged(slot);
}

void MemoryStore::set(const std::string& key, const Value& value) {
    set(slotOf(key), value);
}

void MemoryStore::remove(const std::string& key) {
    auto it = slots_.find(key);
    if (it != slots_.end()) set(it->second, Value());
}

std::map<std::string, Value> MemoryStore::all() const {
    std::map<std::string, Value> out;
    for (const auto& e : entries_)
        if (!isNothing(e.value)) out.emplace(e.key, e.value);
    return out;
}

void MemoryStore::replaceAll(const std::map<std::string, Value>& values) {
    for (Slot s = 0; s < entries_.size(); ++s)
        if (!values.count(entries_[s].key)) set(s, Value());
    for (const auto& [key, value] : values)
        set(key, value);
}

void MemoryStore::markChanged(Slot slot) {
    if (entries_[slot].changed) return;
    entries_[slot].changed = true;
    changed_.push_back(slot);
}

void MemoryStore::clearChanged() {
    for (Slot s : changed_)
        entries_[s].changed = false;
    changed_.clear();
}

void MemoryStore::markAllPresentChanged() {
    for (Slot s = 0; s < entries_.size(); ++s)
        if (!isNothing(entries_[s].value)) markChanged(s);
}

void MemoryStore::forgetAll() {
    for (auto& e : entries_)
        e.value = Value();
    clearChanged();
}

}  // namespace wrenholt::platform
