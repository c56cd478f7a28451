// How the damage is found, by the native painter (render/damage.cpp) and the web page's alike:
// the page has these numbers from the core (wh_damage_rules in app/web/web_main.cpp), so they
// are written here only.
#pragma once

#include <cstddef>

namespace wrenholt::render {

struct DamageRules {
    // Room round every box for antialiasing, in device pixels.
    static constexpr int kMargin = 1;
    // How far ahead a change is looked past for the next item both lists share. A change of
    // view differs everywhere and ends in a full repaint anyway.
    static constexpr std::size_t kLookAhead = 48;
    // Past this many rectangles, one box round them all is cheaper to paint.
    static constexpr std::size_t kMostRects = 16;
    // Past this share of the target, repainting all of it costs no more.
    static constexpr double kMostlyChanged = 0.6;
};

}  // namespace wrenholt::render
