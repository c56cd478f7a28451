// The art the web page fetches ahead: the view's own pictures first, then those of the views its
// hotspots lead to, each file once, and nothing of views further away.
#include "content/art_near.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/inline_land.hpp"

namespace wrenholt::content {
namespace {

// A hall with ways to the cellar and the attic, a chest that opens on a lamp; the attic leads
// on to the roof, whose picture also stands behind the cellar's.
Land house() {
    return test::inlineLand(R"({"symbols": {
      "Root": {"frames": 4, "labels": [[1, "hall"], [2, "cellar"], [3, "attic"], [4, "roof"]],
        "art": [{"frames": 1, "svg": "art/hall.svg", "box": [0, 0, 10, 10]},
                {"frames": 2, "svg": "art/cellar.svg", "box": [0, 0, 10, 10]},
                {"frames": 3, "svg": "art/attic.svg", "box": [0, 0, 10, 10]},
                {"frames": [2, 4], "svg": "art/roof.svg", "box": [0, 5, 10, 5]}],
        "children": [{"symbol": "Door", "name": "cellar", "frames": 1},
                     {"symbol": "Door", "name": "attic", "frames": [1, 2]},
                     {"symbol": "Chest", "name": "chest1", "frames": 1},
                     {"symbol": "Door", "name": "roof", "frames": 3}]},
      "Door": {"art": [{"shapes": [{"rect": [0, 0, 5, 5]}]}]},
      "Chest": {"frames": 2, "art": [{"frames": 2, "svg": "art/open_chest.svg", "box": [0, 0, 4, 4]}],
                "children": [{"symbol": "Lamp", "frames": 2}]},
      "Lamp": {"art": [{"svg": "art/lamp.svg", "box": [0, 0, 1, 1]}]}}})");
}

TEST(ArtNear, TheViewThenTheViewsOneHotspotAway) {
    Land land = house();
    EXPECT_EQ(artNear(land, 1),
              (std::vector<std::string>{"art/hall.svg", "art/open_chest.svg", "art/lamp.svg",
                                        "art/cellar.svg", "art/roof.svg", "art/attic.svg"}));
    EXPECT_EQ(artNear(land, 2),
              (std::vector<std::string>{"art/cellar.svg", "art/roof.svg", "art/attic.svg"}))
        << "the roof is two hotspots away from the cellar, but its picture is the cellar's too";
    EXPECT_EQ(artNear(land, 4), (std::vector<std::string>{"art/roof.svg"}));
}

// Only the backdrops of the views one tap away, not the view's own (drawn already), not what
// is placed on them (drawn at a size the placement decides), each once.
TEST(ArtNear, TheBackdropsOfTheViewsOneHotspotAway) {
    Land land = house();
    struct Case {
        int frame;
        std::vector<std::string> files;
        std::vector<std::array<double, 4>> boxes;
    };
    for (const Case& c : std::vector<Case>{
             {1,
              {"art/cellar.svg", "art/roof.svg", "art/attic.svg"},
              {{0, 0, 10, 10}, {0, 5, 10, 5}, {0, 0, 10, 10}}},
             {2, {"art/attic.svg"}, {{0, 0, 10, 10}}},
             {4, {}, {}},
         }) {
        std::vector<std::string> files;
        std::vector<std::array<double, 4>> boxes;
        for (const SvgArt* art : viewPicturesNear(land, c.frame)) {
            files.push_back(art->file);
            boxes.push_back(art->box);
        }
        EXPECT_EQ(files, c.files) << "frame " << c.frame;
        EXPECT_EQ(boxes, c.boxes) << "frame " << c.frame;
    }
}

}  // namespace
}  // namespace wrenholt::content
