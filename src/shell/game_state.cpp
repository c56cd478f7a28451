#include "shell/game_state.hpp"

#include <algorithm>

#include "shell/lock_table.hpp"

namespace wrenholt::shell {

namespace {

const Value kNothing{};

constexpr size_t kDialListsInRecord = std::tuple_size_v<decltype(GameState::arr)>;
// std::all_of, not the ranges one: the web build's standard library has no ranges algorithms.
static_assert(std::all_of(kDialLocks.begin(), kDialLocks.end(),
                          [](const DialLock& l) {
                              return static_cast<size_t>(l.n) < kDialListsInRecord;
                          }),
              "a lock's dial list lies outside the record");

}  // namespace

List List::filled(int count, Value v) {
    std::vector<Value> items{std::string()};
    items.insert(items.end(), static_cast<size_t>(std::max(count, 0)), v);
    return List(std::move(items));
}

List List::of(std::initializer_list<Value> items) {
    return List(std::vector<Value>(items));
}

const Value& List::at(size_t i) const {
    return i < items_.size() ? items_[i] : kNothing;
}

void List::set(size_t i, Value v) {
    if (i >= items_.size()) items_.resize(i + 1);
    items_[i] = std::move(v);
}

GameState::GameState()
    : AddAARR(List::of({""})),
      xPos(List::of({""})),
      yPos(List::of({""})),
      posx(List::of({""})),
      posy(List::of({""})),
      invArr(List::filled(kItems, 0)),
      isetArr(List::filled(kSlots, 1)),
      rowArr(List::filled(4, 0)) {
    for (int k = 1; k <= kSets; ++k) {
        inchk[k] = List::filled(1, 0);
        bArr[k] = List::filled(k <= kSetsInPlay ? kPiecesInSet[k] : 0, 0);
    }
    for (size_t h = 0; h < kHolderLists.size(); ++h)
        holders[h] = List::filled(kHolderLists[h].places, 1);
    for (const auto& lock : kDialLocks)
        arr[lock.n] = List::filled(static_cast<int>(lock.solution.size()), 1);
    arr[kGridList] = List::of({""});
    for (size_t k = 1; k <= kGridStart.size(); ++k)
        arr[kGridList].set(k, kGridStart[k - 1]);
    for (int n : kTileBoards)
        TileArr[n] = List::of({""});
}

List& GameState::holder(std::string_view name) {
    for (size_t h = 0; h < kHolderLists.size(); ++h)
        if (name == kHolderLists[h].name) return holders[h];
    return holders[0];
}

void GameState::resetToDefaults() {
    std::string keptBack = pFrame;
    *this = GameState();
    pFrame = std::move(keptBack);
}

void GameState::applyNewGame() {
    hint.fill(false);
    visited.fill(false);
    ckk.fill(false);
    hkk.fill(false);
    csk.fill(false);
    get.fill(false);
    chk.fill(false);
    for (auto& h : holders)
        h = List::filled(kHolderPlaces, 1);
    for (int k = 1; k <= kSets; ++k)
        bArr[k] = List::filled(kSetPieces, 0);
    for (int n = 1; n <= kBagItems; ++n)
        invArr.set(n, 0);
    isetArr = List::filled(kSlots, 1);
}

}  // namespace wrenholt::shell
