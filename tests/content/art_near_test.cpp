// The art the web page fetches ahead: the view's own pictures first, then those of the views its
// hotspots lead to, each file once, and nothing of views further away.
#include "content/art_near.hpp"

#include <gtest/gtest.h>

#include "support/inline_land.hpp"

namespace wrenholt::content {
namespace {

TEST(ArtNear, TheViewThenTheViewsOneHotspotAway) {
    Land land = test::inlineLand(R"({"symbols": {
      "Root": {"frames": 4, "labels": [[1, "hall"], [2, "cellar"], [3, "attic"], [4, "roof"]],
        "art": [{"frames": 1, "svg": "art/hall.svg", "box": [0, 0, 10, 10]},
                {"frames": 2, "svg": "art/cellar.svg", "box": [0, 0, 10, 10]},
                {"frames": 3, "svg": "art/attic.svg", "box": [0, 0, 10, 10]},
                {"frames": 4, "svg": "art/roof.svg", "box": [0, 0, 10, 10]}],
        "children": [{"symbol": "Door", "name": "cellar", "frames": 1},
                     {"symbol": "Door", "name": "attic", "frames": [1, 2]},
                     {"symbol": "Chest", "name": "chest1", "frames": 1},
                     {"symbol": "Door", "name": "roof", "frames": 3}]},
      "Door": {"art": [{"shapes": [{"rect": [0, 0, 5, 5]}]}]},
      "Chest": {"frames": 2, "art": [{"frames": 2, "svg": "art/open_chest.svg", "box": [0, 0, 4, 4]}],
                "children": [{"symbol": "Lamp", "frames": 2}]},
      "Lamp": {"art": [{"svg": "art/lamp.svg", "box": [0, 0, 1, 1]}]}}})");
    EXPECT_EQ(artNear(land, 1),
              (std::vector<std::string>{"art/hall.svg", "art/open_chest.svg", "art/lamp.svg",
                                        "art/cellar.svg", "art/attic.svg"}));
    EXPECT_EQ(artNear(land, 2), (std::vector<std::string>{"art/cellar.svg", "art/attic.svg"}))
        << "the roof is two hotspots away from the cellar";
    EXPECT_EQ(artNear(land, 4), (std::vector<std::string>{"art/roof.svg"}));
}

}  // namespace
}  // namespace wrenholt::content
