// The single items and set pieces lying loose in the scenes, by the root frame they lie in; a
// scene hides those already taken as it is entered.
#pragma once

#include <string>
#include <vector>

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

struct LooseThings {
    int frame;
    std::vector<const char*> names;
};

const std::vector<LooseThings>& looseThings();

// Whether the piece ("Gobj46") or item ("tobj16") of that name has been picked up.
bool taken(const shell::GameRoot& root, const std::string& name);

// Hides what lies loose in the frame now shown and was taken.
void hideTaken(shell::GameRoot& root, int frame);

}  // namespace wrenholt::scenes
