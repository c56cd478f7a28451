// The save store's keys, built once at start-up so the save that runs every second builds no
// text: "chk" + n, "arrA" + i, "b" + K + "tNo" + p, ...
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/game_state.hpp"

namespace wrenholt::shell {

struct SaveKeys {
    SaveKeys();

    std::array<std::string, kSets + 1> get, tNo, atNum, inchk;
    std::array<std::string, 11> hint, rowArr;
    std::array<std::string, 51> ckk, csk, chk, IOArr;
    std::array<std::string, 31> hkk;
    std::array<std::array<std::string, 11>, kHolderLists.size()> holder;
    std::array<std::array<std::string, 31>, kSets + 1> bArr;
    std::array<std::string, kSlots + 1> Invcount;
    std::vector<std::string> backArray;  // grows with the longest back stack seen

    const std::string& backArrayKey(size_t n);
};

}  // namespace wrenholt::shell
