// The single items and set pieces lying loose in the scenes, by the root frame they lie in; a
// scene hides those already taken as it is entered.
#pragma once

#include <array>
#include <string>

#include "platform/fixed_list.hpp"
#include "shell/root_frames.hpp"

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::scenes {

struct LooseThings {
    int frame;
    platform::FixedList<const char*, 3> names;
};

inline constexpr std::array<LooseThings, 12> kLooseThings{{
    {shell::frameOf("s1"), {"Gobj21"}},
    {shell::frameOf("s2"), {"Gobj43"}},
    {shell::frameOf("s4"), {"tobj17"}},
    {shell::frameOf("s5"), {"Gobj22", "Gobj141"}},
    {shell::frameOf("s6"), {"Gobj33", "Gobj46", "tobj16"}},
    {shell::frameOf("s8"), {"Gobj81"}},
    {shell::frameOf("s9"), {"Gobj143"}},
    {shell::frameOf("s10"), {"Gobj82"}},
    {shell::frameOf("s11"), {"Gobj25", "Gobj73"}},
    {shell::frameOf("s14"), {"Gobj101"}},
    {shell::frameOf("s21"), {"Gobj122"}},
    {shell::frameOf("s24"), {"Gobj133", "Gobj123"}},
}};

// Whether the piece ("Gobj46") or item ("tobj16") of that name has been picked up.
bool taken(const shell::GameRoot& root, const std::string& name);

// Hides what lies loose in the frame now shown and was taken.
void hideTaken(shell::GameRoot& root, int frame);

}  // namespace wrenholt::scenes
