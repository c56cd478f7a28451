// The save routine and its two ends: the first save of a new game and the restore of a saved
// one; the keys are built once, in save_keys.cpp.
#include <algorithm>
#include <charconv>

#include "shell/game_root.hpp"

namespace wrenholt::shell {

using platform::Value;

namespace {

// Every scene's label "s1" to "sN" has its place on the map, so a scene added has one to save.
static_assert(kLastSceneFrame - kFirstSceneFrame + 1 <= kViews,
              "more scenes than the map's places the save keeps");

// N of a scene label "sN" that the visited family holds; 0, which no key saves, for any other.
size_t viewNumber(const std::string& label) {
    size_t n = 0;
    if (label.size() < 2 || label[0] != 's') return 0;
    auto [end, error] = std::from_chars(label.data() + 1, label.data() + label.size(), n);
    return error == std::errc() && end == label.data() + label.size() && n <= kViews ? n : 0;
}

std::string readText(const platform::KeyValueStore& store, const SaveKey& key) {
    auto v = store.get(key.slot);
    return v ? platform::toText(*v) : std::string();
}

// Writes fields to the store. A list element that holds nothing is written as no value.
struct Writer {
    platform::KeyValueStore& store;
    template <size_t N>
    void flags(const std::array<SaveKey, N>& keys, std::array<bool, N>& flags) {
        for (size_t n = 1; n < N; ++n)
            store.set(keys[n].slot, flags[n]);
    }
    void integer(const SaveKey& key, std::int32_t& field) { store.set(key.slot, field); }
    void element(const SaveKey& key, List& list, size_t i) {
        const Value& v = list.at(i);
        store.set(key.slot, platform::isNothing(v) ? Value() : Value(platform::toInt(v)));
    }
};

// Reads fields back. An absent key reads false, 0, or an element that holds nothing.
struct Reader {
    const platform::KeyValueStore& store;
    template <size_t N>
    void flags(const std::array<SaveKey, N>& keys, std::array<bool, N>& flags) {
        for (size_t n = 1; n < N; ++n) {
            auto v = store.get(keys[n].slot);
            flags[n] = v && platform::toFlag(*v);
        }
    }
    void integer(const SaveKey& key, std::int32_t& field) {
        auto v = store.get(key.slot);
        field = v ? platform::toInt(*v) : 0;
    }
    void element(const SaveKey& key, List& list, size_t i) {
        auto v = store.get(key.slot);
        list.set(i, v ? Value(platform::toInt(*v)) : Value());
    }
};

// The groups of the record the save keeps, each in the order its keys are written. Writing and
// reading share them, so the two cannot drift apart.
template <class Io>
void progressFlags(Io& io, const SaveKeys& keys, GameState& s) {
    io.flags(keys.hint, s.hint);
    io.flags(keys.ckk, s.ckk);
    io.flags(keys.hkk, s.hkk);
    io.flags(keys.csk, s.csk);
    io.flags(keys.chk, s.chk);
}

template <class Io>
void holdersAndSets(Io& io, const SaveKeys& keys, GameState& s) {
    for (size_t i = 1; i <= kHolderPlaces; ++i)
        for (size_t h = 0; h < kHolderLists.size(); ++h)
            io.element(keys.holder[h][i], s.holders[h], i);
    for (size_t p = 1; p <= kSetPieces; ++p)
        for (int k = 1; k <= kSets; ++k)
            io.element(keys.bArr[k][p], s.bArr[k], p);
}

template <class Io>
void counters(Io& io, const SaveKeys& keys, GameState& s) {
    for (int k = 1; k <= kSets; ++k) {
        io.integer(keys.tNo[k], s.tNo[k]);
        io.integer(keys.atNum[k], s.atNum[k]);
    }
}

template <class Io>
void bag(Io& io, const SaveKeys& keys, GameState& s) {
    for (size_t n = 1; n <= kBagItems; ++n)
        io.element(keys.IOArr[n], s.invArr, n);
}

template <class Io>
void setSlots(Io& io, const SaveKeys& keys, GameState& s) {
    for (int k = 1; k <= kSets; ++k)
        io.element(keys.inchk[k], s.inchk[k], 1);
}

template <class Io>
void rows(Io& io, const SaveKeys& keys, GameState& s) {
    for (size_t r = 1; r <= kRows; ++r)
        io.element(keys.rowArr[r], s.rowArr, r);
}

}  // namespace

double GameRoot::panelPosition() {
    platform::Clip* panel = find("panel_mc");
    return panel ? panel->x() : 0;
}

// The keys name slots of the store they were bound to; a game handed another store binds again.
platform::KeyValueStore& GameRoot::boundStore() {
    auto& store = *services_.store;
    if (!keys_.boundTo(&store)) keys_.bind(store);
    return store;
}

void GameRoot::changeFrame() {
    if (!inPlay()) return;  // a finished game is not saved again
    auto& store = boundStore();
    auto& s = state_;
    Writer writer{store};
    writer.flags(keys_.get, s.get);
    if (isSceneLabel(currentLabel())) s.visited[viewNumber(currentLabel())] = true;
    store.set(keys_.savedValue.slot, currentLabel());
    // The back memory is navigation's: the save keeps the stack as it stands, lets navigation
    // hand it over, then keeps the back target that came of it.
    const bool handingOver = !s.backArray.empty();
    for (size_t n = 0; n < s.backArray.size(); ++n)
        store.set(keys_.backArrayKey(n).slot, s.backArray[n]);
    if (hooks_.handOverBackMemory) hooks_.handOverBackMemory();
    if (handingOver) store.set(keys_.pFrame.slot, s.pFrame);
    progressFlags(writer, keys_, s);
    holdersAndSets(writer, keys_, s);
    counters(writer, keys_, s);
    bag(writer, keys_, s);
    setSlots(writer, keys_, s);
    store.set(keys_.panelPos.slot, panelPosition());
    rows(writer, keys_, s);
    // the map's places came later than the rest: their keys follow it, and the land's version
    // follows them
    writer.flags(keys_.visited, s.visited);
    store.set(keys_.landVersion.slot, kLandVersion);
    if (hooks_.afterSave) hooks_.afterSave();
}

void GameRoot::firstSave() {
    auto& store = boundStore();
    auto& s = state_;
    s.applyNewGame();
    Writer writer{store};
    writer.flags(keys_.hint, s.hint);
    writer.flags(keys_.ckk, s.ckk);
    writer.flags(keys_.hkk, s.hkk);
    writer.flags(keys_.csk, s.csk);
    writer.flags(keys_.get, s.get);
    writer.flags(keys_.chk, s.chk);
    holdersAndSets(writer, keys_, s);
    bag(writer, keys_, s);
    for (int i = 1; i <= kSlots; ++i)
        store.set(keys_.Invcount[i].slot, 1);
    store.set(keys_.backArrayKey(0).slot, std::string("s1"));
    store.set(keys_.timecount.slot, 0);
    setSlots(writer, keys_, s);
    store.set(keys_.panelPos.slot, panelPosition());
    rows(writer, keys_, s);
    // the map's places came later than the rest: their keys follow it
    writer.flags(keys_.visited, s.visited);
    if (hooks_.afterSave) hooks_.afterSave();
}

std::optional<std::string> GameRoot::savedScene() {
    auto v = boundStore().get(keys_.savedValue.slot);
    if (!v) return std::nullopt;
    std::string label = platform::toText(*v);
    if (isSceneLabel(label)) return label;
    return std::nullopt;
}

void GameRoot::restoreSavedGame() {
    const auto& store = boundStore();
    auto& s = state_;
    gotoLabel(savedScene().value_or("s1"));
    Reader reader{store};
    reader.flags(keys_.get, s.get);
    // A back target that names no scene of this land leads to the first one.
    auto backTarget = [&](const SaveKey& key) {
        std::string label = readText(store, key);
        return isSceneLabel(label) ? label : std::string("s1");
    };
    // The back stack holds exactly its first element here; the first scene hands it over.
    s.backArray = {backTarget(keys_.backArrayKey(0))};
    progressFlags(reader, keys_, s);
    reader.flags(keys_.visited, s.visited);  // absent from older saves: read as nowhere yet
    holdersAndSets(reader, keys_, s);
    bag(reader, keys_, s);
    counters(reader, keys_, s);
    // A slot the save lacks is empty, never one that holds nothing: a pick-up would find no
    // slot to fly to. The resume puts back what the bookkeeping says the bar holds.
    for (int i = 1; i <= kSlots; ++i) {
        auto v = store.get(keys_.Invcount[i].slot);
        s.isetArr.set(static_cast<size_t>(i), v ? platform::toInt(*v) : 1);
    }
    s.pFrame = backTarget(keys_.pFrame);
    // The clock shows nothing of it until its first tick, but a game ended before that tick
    // still scores all the time it was played.
    reader.integer(keys_.timecount, s.tim);
    setSlots(reader, keys_, s);
    rows(reader, keys_, s);
    if (hooks_.repairResume) hooks_.repairResume();
    // A save without the strip's scroll, or with one between pages, leaves the strip on its
    // first page, and the arrows with it: 0 is no page.
    if (platform::Clip* panel = find("panel_mc")) {
        auto stored = store.get(keys_.panelPos.slot);
        double x = stored ? platform::toReal(*stored) : 0;
        if (std::find(kPageX.begin() + 1, kPageX.end(), x) == kPageX.end()) {
            x = kPageX[1];
            s.chk[kMiddlePageFlag] = s.chk[kLastPageFlag] = false;
        }
        panel->setX(x);
    }
    if (hooks_.afterSave) hooks_.afterSave();
}

}  // namespace wrenholt::shell
