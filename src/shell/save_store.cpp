// The save routine. What it copies into the store grows with the save store; the back-memory
// hand-over is what going back relies on.
#include "shell/game_root.hpp"

namespace wrenholt::shell {

void GameRoot::changeFrame() {
    auto& back = state_.backArray;
    if (!back.empty()) {
        for (size_t n = 0; n < back.size(); ++n)
            services_.store->set("backArray" + std::to_string(n), back[n]);
        state_.pFrame = back.front();
        services_.store->set("pFrame", state_.pFrame);
        back.pop_back();
    }
}

}  // namespace wrenholt::shell
