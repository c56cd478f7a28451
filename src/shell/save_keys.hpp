// The save store's keys, built once at start-up and resolved to the store's slots, so the save
// that runs every second builds no text and searches for no key: "chk" + n, "arrA" + i,
// "b" + K + "tNo" + p, ...
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/services.hpp"
#include "shell/game_state.hpp"

namespace wrenholt::shell {

struct SaveKey {
    std::string name;
    platform::KeyValueStore::Slot slot = 0;  // in the store the keys were bound to
    operator const std::string&() const { return name; }
};

struct SaveKeys {
    SaveKeys();
    // Resolves every key to its slot in `store`; until then, and after the game is handed
    // another store, the slots are not to be used.
    void bind(platform::KeyValueStore& store);
    bool boundTo(const platform::KeyValueStore* store) const { return store == store_; }

    SaveKey savedValue, timecount, pFrame, panelPos;
    std::array<SaveKey, kSets + 1> get, tNo, atNum, inchk;
    std::array<SaveKey, 11> hint, rowArr;
    std::array<SaveKey, 51> ckk, csk, chk, IOArr;
    std::array<SaveKey, 31> hkk;
    std::array<std::array<SaveKey, 11>, kHolderLists.size()> holder;
    std::array<std::array<SaveKey, 31>, kSets + 1> bArr;
    std::array<SaveKey, kSlots + 1> Invcount;
    std::vector<SaveKey> backArray;  // grows with the longest back stack seen

    const SaveKey& backArrayKey(size_t n);

  private:
    template <class F>
    void forEach(F f);
    platform::KeyValueStore* store_ = nullptr;
};

}  // namespace wrenholt::shell
