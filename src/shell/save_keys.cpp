/*
 * Names are composed in the constructor, and bind then walks the same keys through forEach to give
 * each its slot. Numbered families count from 1, so element 0 stays unnamed and is never bound.
 * Back-stack keys are instead made on demand, from 0.
 */
#include "shell/save_keys.hpp"

#include "shell/save_rules.hpp"

namespace wrenholt::shell {

namespace {

template <size_t N>
void numbered(std::array<SaveKey, N>& keys, const std::string& prefix) {
    for (size_t n = 1; n < N; ++n)
        keys[n].name = prefix + std::to_string(n);
}

}  // namespace

SaveKeys::SaveKeys()
    : savedValue{"savedValue"},
      landVersion{kLandVersionKey},
      timecount{"timecount"},
      pFrame{"pFrame"},
      panelPos{"panelPos"} {
    numbered(get, "get");
    numbered(tNo, "tNo");
    numbered(atNum, "atNum");
    // The closing 1 is the list element saved for the set, so set 3 gives "inchk31".
    for (int k = 1; k <= kSets; ++k)
        inchk[k].name = "inchk" + std::to_string(k) + "1";
    numbered(hint, "hint");
    numbered(visited, "visited");
    numbered(rowArr, "rowArr");
    numbered(ckk, "ckk");
    numbered(csk, "csk");
    numbered(chk, "chk");
    numbered(IOArr, "IOArr");
    numbered(hkk, "hkk");
    for (size_t h = 0; h < kHolderLists.size(); ++h)
        numbered(holder[h], kHolderLists[h].name);
    for (int k = 1; k <= kSets; ++k)
        numbered(bArr[k], "b" + std::to_string(k) + "tNo");
    numbered(Invcount, "Invcount");
}

template <class F>
void SaveKeys::forEach(F f) {
    // A key left out of this walk would keep slot 0 after bind.
    for (SaveKey* k : {&savedValue, &landVersion, &timecount, &pFrame, &panelPos})
        f(*k);
    auto all = [&](auto& keys) {
        for (size_t n = 1; n < keys.size(); ++n)
            f(keys[n]);
    };
    all(get), all(tNo), all(atNum), all(inchk), all(hint), all(visited), all(rowArr), all(ckk),
        all(csk);
    all(chk), all(IOArr), all(hkk), all(Invcount);
    for (auto& h : holder)
        all(h);
    for (int k = 1; k <= kSets; ++k)
        all(bArr[k]);
    for (auto& k : backArray)
        f(k);
}

void SaveKeys::bind(platform::KeyValueStore& store) {
    store_ = &store;
    forEach([&](SaveKey& k) { k.slot = store.slotOf(k.name); });
}

const SaveKey& SaveKeys::backArrayKey(size_t n) {
    // From an empty list, n = 2 adds "backArray0" to "backArray2". Growth can move the elements,
    // so a reference returned earlier may dangle.
    while (backArray.size() <= n) {
        SaveKey k{"backArray" + std::to_string(backArray.size())};
        // Keys added before bind get their slots there.
        if (store_) k.slot = store_->slotOf(k.name);
        backArray.push_back(std::move(k));
    }
    return backArray[n];
}

}  // namespace wrenholt::shell
