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

    SaveKey savedValue, landVersion, timecount, pFrame, panelPos;
    std::array<SaveKey, kSets + 1> get, tNo, atNum, inchk;
    std::array<SaveKey, kHints + 1> hint;
    std::array<SaveKey, kViews + 1> visited;
    std::array<SaveKey, kRows + 1> rowArr;
    std::array<SaveKey, kFlags + 1> ckk, csk, chk;
    std::array<SaveKey, kBagItems + 1> IOArr;
    std::array<SaveKey, kHolderFlags + 1> hkk;
    std::array<std::array<SaveKey, kHolderPlaces + 1>, kHolderLists.size()> holder;
    std::array<std::array<SaveKey, kSetPieces + 1>, kSets + 1> bArr;
    std::array<SaveKey, kSlots + 1> Invcount;
    std::vector<SaveKey> backArray;  // grows with the longest back stack seen

    const SaveKey& backArrayKey(size_t n);

  private:
    template <class F>
    void forEach(F f);
    platform::KeyValueStore* store_ = nullptr;
};

}  // namespace wrenholt::shell
