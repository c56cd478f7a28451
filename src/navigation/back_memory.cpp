/*
 * Appends departure labels and hands over the front one: a stack of s1, s3 sets pFrame to s1 and
 * loses s3, while an empty stack leaves pFrame as it was.
 */
#include "navigation/back_memory.hpp"

namespace wrenholt::navigation {

void rememberDeparture(shell::GameState& s, const std::string& label) {
    s.backFrame = label;
    s.backArray.push_back(s.backFrame);
}

void handOverBackMemory(shell::GameState& s) {
    if (s.backArray.empty()) return;
    s.pFrame = s.backArray.front();
    s.backArray.pop_back();
}

}  // namespace wrenholt::navigation
