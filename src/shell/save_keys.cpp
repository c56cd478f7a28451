#include "shell/save_keys.hpp"

namespace wrenholt::shell {

namespace {

template <size_t N>
void numbered(std::array<std::string, N>& keys, const std::string& prefix) {
    for (size_t n = 1; n < N; ++n)
        keys[n] = prefix + std::to_string(n);
}

}  // namespace

SaveKeys::SaveKeys() {
    numbered(get, "get");
    numbered(tNo, "tNo");
    numbered(atNum, "atNum");
    for (int k = 1; k <= kSets; ++k)
        inchk[k] = "inchk" + std::to_string(k) + "1";
    numbered(hint, "hint");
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

const std::string& SaveKeys::backArrayKey(size_t n) {
    while (backArray.size() <= n)
        backArray.push_back("backArray" + std::to_string(backArray.size()));
    return backArray[n];
}

}  // namespace wrenholt::shell
