// A finger finds what it is shown: small lands with two ways stacked at one point, a way drawn
// over a piece, and a way whose centre a sign takes are each named with their view.
#include "game/tap_check.hpp"

#include <gtest/gtest.h>

#include "support/inline_land.hpp"

namespace wrenholt::game {
namespace {

// A scene s1 with ways to s2 and s3 and whatever `more` places in it; a way is a 72 x 84 button
// from its point, a sign a plain panel 40 x 40 that takes presses.
content::Land sceneWith(const std::string& s2, const std::string& s3, const std::string& more) {
    // The arguments are spliced in as raw JSON. s2 and s3 are bare members without a comma at
    // either end, while `more` is either empty or starts with its own comma, since it follows the
    // last child. Later children lie on top, so s3 covers s2 and `more` covers both. Everything
    // stands on frame 1 only, which leaves the scenes s2 and s3 empty.
    return test::inlineLand(R"({"symbols": {
        "Root": {"frames": 3, "labels": [[1, "s1"], [2, "s2"], [3, "s3"]],
          "children": [
            {"symbol": "Way", "name": "s2", )" +
                            s2 + R"(, "frames": [1, 1]},
            {"symbol": "Way", "name": "s3", )" +
                            s3 + R"(, "frames": [1, 1]})" + more + R"(
          ]},
        "Way": {"kind": "button", "art": [{"shapes": [{"rect": [0, 0, 72, 84], "fill": "#14161f"}]}]},
        "Gem": {"art": [{"shapes": [{"rect": [0, 0, 60, 60], "fill": "#14161f"}]}]},
        "Sign": {"art": [{"shapes": [{"rect": [0, 0, 40, 40], "fill": "#14161f"}]}]}}})");
}

// The ways span x 100 to 172 and 400 to 472, the gem 700 to 760, so no two areas meet.
TEST(TapCheck, ThingsApartPass) {
    EXPECT_EQ(checkTaps(sceneWith(R"("x": 100, "y": 100)", R"("x": 400, "y": 100)",
                                  R"(, {"symbol": "Gem", "name": "Gobj21", "x": 700, "y": 300,
                                        "frames": [1, 1]})"),
                        gameRules()),
              std::vector<std::string>{});
}

// The gem spans 110 to 170 both ways, wholly inside the way and over its centre at (136, 142). The
// declaration excuses the overlap and the taken centre alike; the same placing with another piece
// named is reported in the cases below.
TEST(TapCheck, AWayDeclaredToEnlargeAPieceMayStandOverIt) {
    EXPECT_EQ(
        checkTaps(sceneWith(R"("x": 100, "y": 100, "enlarges": "Gobj21")", R"("x": 400, "y": 100)",
                            R"(, {"symbol": "Gem", "name": "Gobj21", "x": 110, "y": 110,
                                        "frames": [1, 1]})"),
                  gameRules()),
        std::vector<std::string>{});
}

// Each view is checked as a new game finds it and with everything opened, so every fault here
// yields two lines.
TEST(TapCheck, OverlapsAndCentresTakenAreNamedWithTheirViewAndBothThings) {
    struct Case {
        const char* what;
        std::string s2, s3, more;
        // Compared whole, order included: the lines stand in alphabetical order, which puts "s1
        // (everything opened)" before "s1," and overlap before reach.
        std::vector<std::string> lines;
    };
    // Leaves 228 px between the right edge of s2 at 172 and s3, so s3 adds no lines of its own.
    const std::string apart = R"("x": 400, "y": 100)";
    // The way s2 covers 100 to 172 by 100 to 184 in all four, with its centre at (136, 142).
    // Stacked ways report only the lower one as out of reach, because s3 on top still takes its
    // own centre. The gem at 150 covers just a corner of 22 x 34 px, so the overlap is named but
    // the centre stays free. The sign spans 116 to 156 by 122 to 162, exactly around the centre,
    // and gives reach lines without an overlap.
    const std::vector<Case> cases{
        {"two ways stacked at one point",
         R"("x": 100, "y": 100)",
         R"("x": 100, "y": 100)",
         "",
         {"overlap: in s1 (everything opened), the hit areas of s3 and s2 overlap, so a finger "
          "meant for one may take the other",
          "overlap: in s1, the hit areas of s3 and s2 overlap, so a finger meant for one may take "
          "the other",
          "reach: in s1 (everything opened), the centre of s2 is taken by s3, so no finger finds "
          "s2",
          "reach: in s1, the centre of s2 is taken by s3, so no finger finds s2"}},
        {"a way a little over a piece",
         R"("x": 100, "y": 100)",
         apart,
         R"(, {"symbol": "Gem", "name": "Gobj21", "x": 150, "y": 150, "frames": [1, 1]})",
         {"overlap: in s1 (everything opened), the hit areas of Gobj21 and s2 overlap, so a "
          "finger meant for one may take the other",
          "overlap: in s1, the hit areas of Gobj21 and s2 overlap, so a finger meant for one may "
          "take the other"}},
        {"a way declared to enlarge what does not stand beside it",
         R"("x": 100, "y": 100, "enlarges": "Gobj22")",
         apart,
         R"(, {"symbol": "Gem", "name": "Gobj21", "x": 110, "y": 110, "frames": [1, 1]})",
         {"overlap: in s1 (everything opened), s2 is declared to enlarge Gobj22, which does not "
          "stand beside it",
          "overlap: in s1 (everything opened), the hit areas of Gobj21 and s2 overlap, so a "
          "finger meant for one may take the other",
          "overlap: in s1, s2 is declared to enlarge Gobj22, which does not stand beside it",
          "overlap: in s1, the hit areas of Gobj21 and s2 overlap, so a finger meant for one may "
          "take the other",
          "reach: in s1 (everything opened), the centre of s2 is taken by Gobj21, so no finger "
          "finds s2",
          "reach: in s1, the centre of s2 is taken by Gobj21, so no finger finds s2"}},
        {"a sign over a way's centre",
         R"("x": 100, "y": 100)",
         apart,
         R"(, {"symbol": "Sign", "name": "sign", "x": 116, "y": 122, "frames": [1, 1]})",
         {"reach: in s1 (everything opened), the centre of s2 is taken by sign, so no finger "
          "finds s2",
          "reach: in s1, the centre of s2 is taken by sign, so no finger finds s2"}},
    };
    // A mismatch does not end the loop, so each case is tried and `what` tells which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(checkTaps(sceneWith(c.s2, c.s3, c.more), gameRules()), c.lines) << c.what;
}

// The real land under the same rules as the small ones. A failure prints the lines found, which
// name the view and the things to move apart.
TEST(TapCheck, TheGamesLandLetsAFingerFindEverything) {
    EXPECT_EQ(checkTaps(test::gameLand(), gameRules()), std::vector<std::string>{});
}

}  // namespace
}  // namespace wrenholt::game
