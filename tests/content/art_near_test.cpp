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

// The pictures of the views one tap away where the land places them: their backdrops first,
// then what is placed on them, nested placements composed; not the view's own (drawn already),
// nothing hidden, each once.
TEST(ArtNear, ThePicturesOfTheViewsOneHotspotAwayWhereTheyArePlaced) {
    Land land = test::inlineLand(R"({"symbols": {
      "Root": {"frames": 3, "labels": [[1, "hall"], [2, "cellar"], [3, "attic"]],
        "art": [{"frames": 1, "svg": "art/hall.svg", "box": [0, 0, 10, 10]},
                {"frames": 2, "svg": "art/cellar.svg", "box": [0, 0, 10, 10]},
                {"frames": [2, 3], "svg": "art/roof.svg", "box": [0, 5, 10, 5]}],
        "children": [{"symbol": "Door", "name": "cellar", "frames": 1},
                     {"symbol": "Door", "name": "attic", "frames": [1, 2]},
                     {"symbol": "Crate", "name": "crate1", "frames": 2, "x": 2, "y": 3, "scale": [0.5, 0.25]},
                     {"symbol": "Crate", "name": "crate2", "frames": 2, "x": 2, "y": 3, "scale": [0.5, 0.25]},
                     {"symbol": "Lamp", "name": "hidden", "frames": 2, "visible": false},
                     {"symbol": "Lamp", "name": "lamp1", "frames": [1, 2], "x": 7}]},
      "Door": {"art": [{"svg": "art/door.svg", "box": [0, 0, 5, 5]}]},
      "Crate": {"frames": 2, "art": [{"svg": "art/crate.svg", "box": [0, 0, 4, 4]},
                                     {"frames": 2, "svg": "art/open_crate.svg", "box": [0, 0, 4, 4]}],
                "children": [{"symbol": "Lamp", "x": 1, "y": -2, "scale": [2, -1]}]},
      "Lamp": {"art": [{"svg": "art/lamp.svg", "box": [0, 0, 1, 1]}]}}})");
    using T = std::array<double, 4>;
    struct Case {
        int frame;
        std::vector<std::pair<std::string, T>> pictures;
    };
    for (const Case& c : std::vector<Case>{
             {1,
              {{"art/cellar.svg", {1, 1, 0, 0}},
               {"art/roof.svg", {1, 1, 0, 0}},
               {"art/crate.svg", {0.5, 0.25, 2, 3}},
               {"art/open_crate.svg", {0.5, 0.25, 2, 3}},
               {"art/lamp.svg", {1, -0.25, 2.5, 2.5}}}},
             {2, {}},
             {3, {}},
         }) {
        std::vector<std::pair<std::string, T>> pictures;
        for (const PlacedPicture& p : picturesNear(land, c.frame))
            pictures.emplace_back(p.art->file, p.transform);
        EXPECT_EQ(pictures, c.pictures) << "frame " << c.frame;
    }
    EXPECT_EQ(picturesNear(land, 1)[1].art->box, (std::array<double, 4>{0, 5, 10, 5}));
}

}  // namespace
}  // namespace wrenholt::content
