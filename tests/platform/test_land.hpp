// A small timeline: a root of three frames with children that stay, enter and leave, a button,
// a group with a named and an unnamed child, and a clip that plays by itself.
#pragma once

#include "support/inline_land.hpp"

namespace wrenholt::test {

inline const content::Land& timelineLand() {
    static const content::Land land = inlineLand(R"({
      "stage": {"fps": 10},
      "symbols": {
        "Root": {"frames": 3, "labels": [[1, "one"], [2, "two"], [3, "three"]],
          "children": [
            {"symbol": "Box", "name": "kept", "frames": [1, 3]},
            {"symbol": "Box", "name": "fresh", "x": 600, "frames": [2, 3]},
            {"symbol": "Box", "name": "gone", "x": 700, "frames": 1},
            {"symbol": "Button", "name": "btn", "x": 100, "y": 100},
            {"symbol": "Group", "name": "group", "x": 300, "y": 300},
            {"symbol": "Player", "name": "player", "x": 1000, "y": 1000}
          ]},
        "Box": {"frames": 2, "art": [{"shapes": [{"rect": [0, 0, 50, 50]}]}]},
        "Button": {"kind": "button", "art": [{"shapes": [{"rect": [0, 0, 40, 40]}]}]},
        "Group": {"art": [{"shapes": [{"rect": [0, 0, 100, 100]}]}],
          "children": [{"symbol": "Box", "name": "inner", "x": 10, "y": 10},
                       {"symbol": "Box", "x": 60, "y": 60}]},
        "Player": {"frames": 4, "plays": true, "art": [{"shapes": [{"rect": [0, 0, 1, 1]}]}]}
      }})");
    return land;
}

}  // namespace wrenholt::test
