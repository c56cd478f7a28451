// What a player reads, on the painted views: small lands with one text put wrong are each named
// with their view and words, and the game's own land reads clean.
#include "cli/sight_check.hpp"

#include <gtest/gtest.h>

#include "support/inline_land.hpp"

namespace wrenholt::cli {
namespace {

// One view s1 on a dark stage of 400 x 300 with a bar below 250 and a title strip above 30, its
// title, a way to itself at (300, 100) and a light panel at (40, 120); `view` adds shapes to the
// view's art, `panel` to the panel's.
content::Land viewWith(const std::string& view, const std::string& panel) {
    return test::inlineLand(R"({
      "stage": {"width": 400, "height": 300, "background": "#14161f",
                "bar": [0, 250, 400, 50], "titleStrip": [0, 0, 400, 30]},
      "symbols": {
        "Root": {"frames": 1, "labels": [[1, "s1"]],
          "art": [{"shapes": [{"text": "Hall", "at": [10, 22], "size": 16, "fill": "#f3ecd8",
                               "bold": true})" +
                            view + R"(]}],
          "children": [{"symbol": "Way", "name": "s1", "x": 300, "y": 100},
                       {"symbol": "Panel", "name": "sign", "x": 40, "y": 120}]},
        "Way": {"kind": "button", "art": [{"shapes": [{"rect": [0, 0, 60, 60], "fill": "#46506e"}]}]},
        "Panel": {"art": [{"shapes": [{"rect": [0, 0, 200, 80], "fill": "#e2d3ad"})" +
                            panel + R"(]}]}}})");
}

std::string words(const char* t, double x, double y, const char* fill) {
    return std::string(R"(, {"text": ")") + t + R"(", "at": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "size": 16, "fill": ")" + fill + R"("})";
}

TEST(SightCheck, TextsInTheirPlacesAndReadablePass) {
    EXPECT_EQ(checkSight(viewWith(words("a note", 40, 80, "#f3ecd8"),
                                  words("on the sign", 20, 40, "#14161f")),
                         game::gameRules()),
              std::vector<std::string>{});
}

TEST(SightCheck, EachTextPutWrongIsNamedWithItsViewAndWords) {
    struct Case {
        const char* what;
        std::string view, panel, line;
    };
    const std::vector<Case> cases{
        {"a caption that runs off the stage", words("far along the wall", 330, 80, "#f3ecd8"), "",
         "text: in s1, \"far along the wall\" runs off the stage"},
        {"a caption over the bar", words("low", 40, 260, "#f3ecd8"), "",
         "text: in s1, \"low\" lies over the bar"},
        {"a caption in the title strip", words("high", 200, 20, "#f3ecd8"), "",
         "text: in s1, \"high\" lies in the title strip"},
        {"words that run out of their sign, on a light wall",
         R"(, {"rect": [0, 100, 400, 100], "fill": "#e2d3ad"})",
         words("a sign far too long to hold", 20, 40, "#14161f"),
         "text: in s1, \"a sign far too long to hold\" runs out of sign, which it is drawn on"},
        {"two captions over each other",
         words("one", 40, 80, "#f3ecd8") + words("two", 50, 84, "#f3ecd8"), "",
         "text: in s1, \"one\" overlaps \"two\""},
        {"a caption over a way", words("this way", 280, 130, "#f3ecd8"), "",
         "text: in s1, \"this way\" lies over s1, which a finger takes"},
        {"dark words on the dark stage", words("dim", 40, 80, "#46506e"), "",
         "text: in s1, \"dim\" stands out from what is behind it by 2.2:1, less than 4.5:1"},
        {"light words on the light sign", "", words("pale", 20, 40, "#f3ecd8"),
         "text: in s1, \"pale\" stands out from what is behind it by 1.2:1, less than 4.5:1"},
    };
    for (const auto& c : cases) {
        auto lines = checkSight(viewWith(c.view, c.panel), game::gameRules());
        // a new game and everything opened show this land alike
        EXPECT_EQ(lines, (std::vector<std::string>{
                             std::string(c.line).insert(11, " (everything opened)"), c.line}))
            << c.what;
    }
}

// The same stage with a clock over every view, in the bar: a field 100 wide at (20, 260).
content::Land barWith(const std::string& colour, const std::string& text) {
    return test::inlineLand(R"({
      "stage": {"width": 400, "height": 300, "background": "#14161f",
                "bar": [0, 250, 400, 50], "titleStrip": [0, 0, 400, 30]},
      "symbols": {
        "Root": {"frames": 2, "labels": [[1, "s1"]],
          "children": [{"symbol": "Clock", "name": "time_txt", "x": 20, "y": 260,
                        "frames": [1, 2], "text": ")" +
                            text + R"("}]},
        "Clock": {"kind": "text", "text": {"size": 18, "width": 100, "height": 30,
                                           "color": ")" +
                            colour + R"("}}}})");
}

TEST(SightCheck, TheBarsOwnTextsAreReadInTheBar) {
    struct Case {
        const char* what;
        std::string colour, text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"a clock that reads", "#f3ecd8", "00:00", {}},
        {"a faint clock",
         "#2c3350",
         "00:00",
         {"text: in the bar over s1, \"00:00\" stands out from what is behind it by 1.4:1, less "
          "than 4.5:1"}},
        {"a clock too long for the stage",
         "#f3ecd8",
         "00:00 and ever so much more besides, and more",
         {"text: in the bar over s1, \"00:00 and ever so much more besides, and more\" runs off "
          "the stage",
          "text: in the bar over s1, \"00:00 and ever so much more besides, and more\" runs out of "
          "the "
          "bar, which it belongs to"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkSight(barWith(c.colour, c.text), game::gameRules()), c.lines) << c.what;
}

TEST(SightCheck, TheGamesLandReadsClean) {
    EXPECT_EQ(checkSight(test::gameLand(), game::gameRules()), std::vector<std::string>{});
}

}  // namespace
}  // namespace wrenholt::cli
