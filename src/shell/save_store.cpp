// The save routine and its two ends: the first save of a new game and the restore of a saved
// one. The keys are listed in save_keys.cpp; each field is written and read under the same key.
#include "inventory/inventory.hpp"
#include "inventory/page_arrows.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::shell {

using platform::Value;

namespace {

bool readFlag(const platform::KeyValueStore& store, const std::string& key) {
    auto v = store.get(key);
    return v && platform::toFlag(*v);
}

std::int32_t readInt(const platform::KeyValueStore& store, const std::string& key) {
    auto v = store.get(key);
    return v ? platform::toInt(*v) : 0;
}

std::string readText(const platform::KeyValueStore& store, const std::string& key) {
    auto v = store.get(key);
    return v ? platform::toText(*v) : std::string();
}

// An int list element; an absent key is an element that holds nothing.
Value readElement(const platform::KeyValueStore& store, const std::string& key) {
    auto v = store.get(key);
    return v ? Value(platform::toInt(*v)) : Value();
}

// Writes an int list element; one that holds nothing is written as no value.
void writeElement(platform::KeyValueStore& store, const std::string& key, const Value& v) {
    if (platform::isNothing(v))
        store.set(key, Value());
    else
        store.set(key, platform::toInt(v));
}

template <size_t N>
void writeFlags(platform::KeyValueStore& store, const std::array<std::string, N>& keys,
                const std::array<bool, N>& flags) {
    for (size_t n = 1; n < N; ++n)
        store.set(keys[n], flags[n]);
}

template <size_t N>
void readFlags(const platform::KeyValueStore& store, const std::array<std::string, N>& keys,
               std::array<bool, N>& flags) {
    for (size_t n = 1; n < N; ++n)
        flags[n] = readFlag(store, keys[n]);
}

}  // namespace

double GameRoot::panelPosition() {
    platform::Clip* panel = find("panel_mc");
    return panel ? panel->x() : 0;
}

// The pages of the sets' slots, the strip's scroll and its full pages; then the arrows' look.
void GameRoot::writeBarPlaces() {
    auto& store = *services_.store;
    for (int k = 1; k <= kSets; ++k)
        writeElement(store, keys_.inchk[k], state_.inchk[k].at(1));
    store.set("panelPos", panelPosition());
    for (size_t r = 1; r <= 10; ++r)
        writeElement(store, keys_.rowArr[r], state_.rowArr.at(r));
    inventory::applyArrowLook(*this);
}

void GameRoot::changeFrame() {
    auto& store = *services_.store;
    auto& s = state_;
    writeFlags(store, keys_.get, s.get);
    store.set("savedValue", currentLabel());
    if (!s.backArray.empty()) {
        for (size_t n = 0; n < s.backArray.size(); ++n)
            store.set(keys_.backArrayKey(n), s.backArray[n]);
        s.pFrame = s.backArray.front();
        store.set("pFrame", s.pFrame);
        s.backArray.pop_back();
    }
    writeFlags(store, keys_.hint, s.hint);
    writeFlags(store, keys_.ckk, s.ckk);
    writeFlags(store, keys_.hkk, s.hkk);
    writeFlags(store, keys_.csk, s.csk);
    writeFlags(store, keys_.chk, s.chk);
    for (size_t i = 1; i <= 10; ++i)
        for (size_t h = 0; h < kHolderLists.size(); ++h)
            writeElement(store, keys_.holder[h][i], s.holders[h].at(i));
    for (size_t p = 1; p <= 30; ++p)
        for (int k = 1; k <= kSets; ++k)
            writeElement(store, keys_.bArr[k][p], s.bArr[k].at(p));
    for (int k = 1; k <= kSets; ++k) {
        store.set(keys_.tNo[k], s.tNo[k]);
        store.set(keys_.atNum[k], s.atNum[k]);
    }
    for (size_t n = 1; n <= 50; ++n)
        writeElement(store, keys_.IOArr[n], s.invArr.at(n));
    writeBarPlaces();
}

void GameRoot::firstSave() {
    auto& store = *services_.store;
    auto& s = state_;
    s.applyNewGame();
    writeFlags(store, keys_.hint, s.hint);
    writeFlags(store, keys_.ckk, s.ckk);
    writeFlags(store, keys_.hkk, s.hkk);
    writeFlags(store, keys_.csk, s.csk);
    writeFlags(store, keys_.get, s.get);
    writeFlags(store, keys_.chk, s.chk);
    for (size_t h = 0; h < kHolderLists.size(); ++h)
        for (size_t i = 1; i <= 10; ++i)
            store.set(keys_.holder[h][i], 1);
    for (int k = 1; k <= kSets; ++k)
        for (size_t p = 1; p <= 30; ++p)
            store.set(keys_.bArr[k][p], 0);
    for (size_t n = 1; n <= 50; ++n)
        store.set(keys_.IOArr[n], 0);
    for (int i = 1; i <= kSlots; ++i)
        store.set(keys_.Invcount[i], 1);
    store.set(keys_.backArrayKey(0), std::string("s1"));
    store.set("timecount", 0);
    writeBarPlaces();
}

void GameRoot::restoreSavedGame() {
    const auto& store = *services_.store;
    auto& s = state_;
    gotoLabel(readText(store, "savedValue"));
    readFlags(store, keys_.get, s.get);
    s.backArray = {readText(store, keys_.backArrayKey(0))};
    readFlags(store, keys_.hint, s.hint);
    readFlags(store, keys_.ckk, s.ckk);
    readFlags(store, keys_.hkk, s.hkk);
    readFlags(store, keys_.csk, s.csk);
    readFlags(store, keys_.chk, s.chk);
    for (size_t h = 0; h < kHolderLists.size(); ++h)
        for (size_t i = 1; i <= 10; ++i)
            s.holders[h].set(i, readElement(store, keys_.holder[h][i]));
    for (int k = 1; k <= kSets; ++k)
        for (size_t p = 1; p <= 30; ++p)
            s.bArr[k].set(p, readElement(store, keys_.bArr[k][p]));
    for (size_t n = 1; n <= 50; ++n)
        s.invArr.set(n, readElement(store, keys_.IOArr[n]));
    for (int k = 1; k <= kSets; ++k) {
        s.atNum[k] = readInt(store, keys_.atNum[k]);
        s.tNo[k] = readInt(store, keys_.tNo[k]);
    }
    for (int i = 1; i <= kSlots; ++i)
        s.isetArr.set(i, readElement(store, keys_.Invcount[i]));
    s.pFrame = readText(store, "pFrame");
    for (int k = 1; k <= kSets; ++k)
        s.inchk[k].set(1, readElement(store, keys_.inchk[k]));
    for (size_t r = 1; r <= 10; ++r)
        s.rowArr.set(r, readElement(store, keys_.rowArr[r]));
    inventory_->repairInterruptedFlights();
    if (platform::Clip* panel = find("panel_mc")) {
        auto pos = store.get("panelPos");
        panel->setX(pos ? platform::toReal(*pos) : 0);
    }
    inventory::applyArrowLook(*this);
}

}  // namespace wrenholt::shell
