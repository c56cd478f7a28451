// The single items and set pieces lying loose in the scenes, by the root frame they lie in; a
// scene hides those already taken as it is entered.
#pragma once

#include <array>
#include <string>

#include "platform/fixed_list.hpp"

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

struct LooseThings {
    int frame;
    platform::FixedList<const char*, 3> names;
};

inline constexpr std::array<LooseThings, 12> kLooseThings{{
    {5, {"Gobj21"}},
    {6, {"Gobj43"}},
    {8, {"tobj17"}},
    {9, {"Gobj22", "Gobj141"}},
    {10, {"Gobj33", "Gobj46", "tobj16"}},
    {12, {"Gobj81"}},
    {13, {"Gobj143"}},
    {14, {"Gobj82"}},
    {15, {"Gobj25", "Gobj73"}},
    {18, {"Gobj101"}},
    {25, {"Gobj122"}},
    {28, {"Gobj133", "Gobj123"}},
}};

// Whether the piece ("Gobj46") or item ("tobj16") of that name has been picked up.
bool taken(const shell::GameRoot& root, const std::string& name);

// Hides what lies loose in the frame now shown and was taken.
void hideTaken(shell::GameRoot& root, int frame);

}  // namespace wrenholt::scenes
