// The content reader on small inline documents: what it accepts, and that every mistake is
// reported with the file, the place and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/inline_land.hpp"

namespace wrenholt::content {
namespace {

TEST(Loader, ReadsSymbolsFramesLabelsPlacementsArtAndText) {
    Land land = test::inlineLand(R"({
      "stage": {"width": 640, "height": 360, "fps": 30, "background": "sea",
                "bar": [0, 300, 640, 60]},
      "palette": {"sea": "#104060", "foam": "#ffffffcc"},
      "sounds": {"btn": "sounds/btn.wav"},
      "symbols": {
        "Root": {"frames": 4, "plays": true, "labels": [[2, "startPage"]],
          "children": [{"symbol": "Score", "name": "score_txt", "x": 5, "frames": [2, 4], "text": "0",
                        "mask": [0, 0, 100, 50], "enlarges": "dial"}],
          "art": [{"frames": [1, 2], "shapes": [
            {"rect": [0, 0, 10, 10], "radius": 3, "fill": "foam", "stroke": {"color": "sea", "width": 2}},
            {"ellipse": [0, 0, 4, 4], "fill": {"linear": [0, 0, 0, 4], "stops": [[0, "sea"], [1, "#000000"]]}},
            {"text": "Hi", "at": [1, 2], "size": 12, "align": "center"}]}]},
        "Score": {"kind": "text", "class": "ScoreField", "text": {"size": 40, "color": "foam", "default": "-"}}
      }})");
    EXPECT_EQ(land.width, 640);
    EXPECT_EQ(land.fps, 30);
    EXPECT_NEAR(land.background.b, 0x60 / 255.0, 1e-9);
    const Symbol& root = *land.find("Root");
    EXPECT_TRUE(root.plays);
    EXPECT_EQ(root.frameOf("startPage"), 2);
    EXPECT_EQ(root.labelOf(2), "startPage");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].span.first, 2);
    EXPECT_EQ(root.children[0].span.last, 4);
    EXPECT_EQ(root.children[0].text, "0");
    ASSERT_TRUE(root.children[0].mask);
    EXPECT_EQ(root.children[0].enlarges, "dial");
    ASSERT_TRUE(land.bar);
    EXPECT_EQ((*land.bar)[1], 300);
    EXPECT_FALSE(land.titleStrip);
    ASSERT_EQ(root.art[0].shapes.size(), 3u);
    EXPECT_EQ(root.art[0].shapes[0].fill.color.a, 0xcc / 255.0);
    EXPECT_EQ(root.art[0].shapes[1].fill.kind, Paint::Kind::Linear);
    EXPECT_EQ(land.find("Score")->className, "ScoreField");
    EXPECT_EQ(land.find("Score")->defaultText, "-");
    EXPECT_EQ(land.sounds.at("btn"), "sounds/btn.wav");
}

struct BadCase {
    std::string doc;
    const char* message;  // what the error line must contain
};

class LoaderErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(LoaderErrors, NameTheFileThePlaceAndTheProblem) {
    try {
        test::inlineLand(GetParam().doc);
        FAIL() << "accepted a broken document";
    } catch (const LoadError& e) {
        std::string what = e.what();
        EXPECT_EQ(what.rfind("inline.json: ", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, LoaderErrors,
    ::testing::Values(
        BadCase{"{\"symbols\": {\n  \"Root\": {\"frames\": 2,}\n}}",
                "line 2, column 24: not valid JSON"},
        BadCase{R"({"symbols": {"Root": {"frames": 0}}})",
                "/symbols/Root/frames: must be at least 1"},
        BadCase{R"({"symbols": {"Root": {"frame": 2}}})", "/symbols/Root/frame: unknown field"},
        BadCase{R"({"symbols": {"Root": {"labels": [[3, "s1"]]}}})",
                "/symbols/Root/labels/0: frame 3 is outside 1..1"},
        BadCase{R"({"symbols": {"Root": {"frames": 3, "labels": [[1, "a"], [2, "a"]]}}})",
                "/symbols/Root/labels/1: label \"a\" is used twice"},
        BadCase{R"({"symbols": {"Root": {"children": [{"symbol": "Nope"}]}}})",
                "/symbols/Root/children/0/symbol: unknown symbol \"Nope\""},
        BadCase{R"({"symbols": {"Root": {"children": [{"name": "x"}]}}})",
                "/symbols/Root/children/0: missing \"symbol\""},
        BadCase{
            R"({"symbols": {"Root": {"frames": 2, "children": [{"symbol": "Root", "frames": [1, 5]}]}}})",
            "/symbols/Root/children/0/frames: frame 5 is past the symbol's 2 frames"},
        BadCase{
            R"({"symbols": {"Root": {"art": [{"shapes": [{"rect": [0, 0, 1, 1], "fill": "puce"}]}]}}})",
            "/symbols/Root/art/0/shapes/0/fill: unknown colour \"puce\""},
        BadCase{
            R"({"symbols": {"Root": {"art": [{"shapes": [{"rect": [0, 0], "fill": "#fff000"}]}]}}})",
            "/symbols/Root/art/0/shapes/0/rect: needs at least 4 numbers"},
        BadCase{R"({"symbols": {"Root": {"art": [{"shapes": [{"line": [0, 0, 5, 5]}]}]}}})",
                "a line needs a stroke"},
        BadCase{R"({"sounds": {"btn": "../../etc/passwd"}, "symbols": {"Root": {}}})",
                "/sounds/btn: a sound file must lie inside the land's folder"},
        BadCase{R"({"stage": {"root": "Main"}, "symbols": {"Root": {}}})",
                "/stage/root: no symbol \"Main\""},
        BadCase{R"({"stage": {"bar": [0, 600, 1280, 120, 5]}, "symbols": {"Root": {}}})",
                "/stage/bar: expected [x, y, w, h]"},
        BadCase{R"({"stage": {"titleStrip": [0, 0]}, "symbols": {"Root": {}}})",
                "/stage/titleStrip: needs at least 4 numbers"},
        BadCase{
            R"({"symbols": {"Root": {}, "Label": {"kind": "text", "text": {"align": "centre"}}}})",
            "/symbols/Label/text/align: expected left, center or right"},
        BadCase{R"({"symbols": {"Root": {"art": [{"shapes": [{"text": "a", "at": [0, 0],
                "align": "centre"}]}]}}})",
                "/symbols/Root/art/0/shapes/0/align: expected left, center or right"},
        BadCase{
            R"({"symbols": {"Root": {"art": [{"svg": "a.svg", "box": [0, 0, 9, 9], "shapes": []}]}}})",
            "/symbols/Root/art/0: an art layer needs exactly one of \"shapes\" or \"svg\""},
        BadCase{R"({"symbols": {"Root": {"art": [{"frames": 1}]}}})",
                "/symbols/Root/art/0: an art layer needs exactly one of \"shapes\" or \"svg\""},
        BadCase{R"({"symbols": {"Root": {"art": [{"svg": "art/sky.svg"}]}}})",
                "/symbols/Root/art/0: an SVG layer needs its \"box\": [x, y, w, h]"},
        BadCase{
            R"({"symbols": {"Root": {"art": [{"svg": "art/sky.svg", "box": [0, 0, 0, 600]}]}}})",
            "/symbols/Root/art/0/box: the width and height must lie in 0..16384"},
        BadCase{
            R"({"symbols": {"Root": {"art": [{"svg": "art/../../sky.svg", "box": [0, 0, 9, 9]}]}}})",
            "/symbols/Root/art/0/svg: an art file must lie inside the land's folder"},
        BadCase{
            R"({"symbols": {"Root": {"art": [{"svg": "/home/artist/sky.svg", "box": [0, 0, 9, 9]}]}}})",
            "/symbols/Root/art/0/svg: an art file must lie inside the land's folder"},
        BadCase{R"({"symbols": {"Root": {"art": [{"svg": "art/sky.png", "box": [0, 0, 9, 9]}]}}})",
                "/symbols/Root/art/0/svg: expected an .svg file"},
        BadCase{
            R"({"symbols": {"Root": {"art": [{"svg": "art/sky.svg", "box": [0, 0, 9, 9], "fit": 1}]}}})",
            "/symbols/Root/art/0/fit: unknown field"},
        // Numbers the JSON library or an int cannot hold.
        BadCase{"{\"stage\": {\"width\": 1e999}}",
                "line 1, column 25: not valid JSON (number overflow parsing '1e999')"},
        BadCase{R"({"stage": {"fps": 2000000000}, "symbols": {"Root": {}}})",
                "/stage/fps: must be at most 240"},
        BadCase{R"({"stage": {"width": 4294967297}, "symbols": {"Root": {}}})",
                "/stage/width: must be at most 2147483647"},
        BadCase{R"({"symbols": {"Root": {"frames": -99999999999}}})",
                "/symbols/Root/frames: must be at least 1"},
        BadCase{R"({"symbols": {"Root": {"frames": 2, "labels": [[4294967297, "a"]]}}})",
                "/symbols/Root/labels/0: expected [frame, label]"},
        BadCase{R"({"symbols": {"Root": {"art": [{"frames": [1, 4294967297], "shapes": []}]}}})",
                "/symbols/Root/art/0/frames: expected a frame or [first, last]"},
        BadCase{"{\"symbols\": {\"R\xffoot\": {}}}", "line 1, column 16: not valid JSON"},
        // A symbol continued: only one that a document before it began, with layers and
        // placements alone, and what they place must exist once the land is whole.
        BadCase{R"({"symbols": {"Root": {}}, "continued": {"Main": {"art": []}}})",
                "/continued/Main: continues symbol \"Main\", which no document before it defines"},
        BadCase{R"({"symbols": {"Root": {}}, "continued": {"Root": {"frames": 3}}})",
                "/continued/Root/frames: unknown field"},
        BadCase{R"({"symbols": {"Root": {}}, "continued": {"Root": {"children": [{"symbol": "X"}]}}})",
                "/symbols/Root/children/0/symbol: unknown symbol \"X\""},
        BadCase{R"({"symbols": {"Root": {}}, "continued": []})", "/continued: expected an object"},
        // Symbols inside themselves.
        BadCase{R"({"symbols": {"Root": {"children": [{"symbol": "Root"}]}}})",
                "/symbols/Root/children/0/symbol: symbol \"Root\" contains itself (Root > Root)"},
        BadCase{R"({"symbols": {"Root": {"children": [{"symbol": "A"}]},
                                "A": {"children": [{"symbol": "Dot"}, {"symbol": "B"}]},
                                "B": {"children": [{"symbol": "A"}]}, "Dot": {}}})",
                "/symbols/B/children/0/symbol: symbol \"A\" contains itself (A > B > A)"},
        // Thirty levels of two children each: 2^30 instances.
        BadCase{[] {
                    std::string doc = R"({"symbols": {"Root": {"children": [{"symbol": "L0"}]})";
                    for (int i = 0; i < 30; ++i) {
                        std::string next = "\"L" + std::to_string(i + 1) + "\"";
                        doc += ", \"L" + std::to_string(i) + "\": {\"children\": [{\"symbol\": " +
                               next + "}, {\"symbol\": " + next + "}]}";
                    }
                    return doc + R"(, "L30": {}}})";
                }(),
                "/symbols/Root: its tree would place more than 200000 instances"},
        // Read before it is parsed: a document of blanks past the bound.
        BadCase{std::string(32 * 1024 * 1024 - 1, ' ') + "{}",
                "33554433 bytes, more than the 33554432 a document may have"}),
    [](const ::testing::TestParamInfo<BadCase>& param) {
        return "case" + std::to_string(param.index);
    });

TEST(Loader, AContinuedSymbolTakesMoreLayersAndPlacementsAfterItsOwn) {
    Land land;
    readDocument(land, "first.json", R"({"symbols": {"A": {}, "Root": {"frames": 3,
        "children": [{"symbol": "A", "name": "a"}], "art": [{"frames": 1, "shapes": []}]}}})");
    readDocument(land, "rest.json", R"({"continued": {"Root": {
        "children": [{"symbol": "A", "name": "b", "frames": [2, 3]}, {"symbol": "A", "name": "c"}],
        "art": [{"frames": [2, 3], "shapes": []}]}}})");
    finishLand(land, "first.json");
    const Symbol& root = land.symbols.at("Root");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].name, "a");
    EXPECT_EQ(root.children[1].name, "b");
    EXPECT_EQ(root.children[2].name, "c");
    EXPECT_EQ(root.children[2].span.last, 3);  // cut to the symbol's frames as its own are
    ASSERT_EQ(root.art.size(), 2u);
    EXPECT_EQ(root.art[1].span.first, 2);
}

TEST(Loader, ADocumentOfTheBoundsLengthIsRead) {
    std::string doc = R"({"symbols": {"Root": {}}})";
    doc.insert(0, 32 * 1024 * 1024 - doc.size(), ' ');
    EXPECT_NO_THROW(test::inlineLand(doc));
}

TEST(Loader, TheGameLandStaysWellInsideTheBounds) {
    const Land& land = test::gameLand();
    EXPECT_LE(land.fps, 60);
    // Every instance the land can place, counted the way the loader bounds them.
    std::function<size_t(const Symbol&)> count = [&](const Symbol& s) {
        size_t n = 1;
        for (const auto& p : s.children)
            n += count(*land.find(p.symbol));
        return n;
    };
    EXPECT_LT(count(*land.find(land.rootSymbol)), 200000u / 4);
}

TEST(Loader, AFolderWithABrokenDocumentNamesThatFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "wrenholt-loader-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "stage.json") << R"({"stage": {"root": "Root"}})";
    std::ofstream(dir / "root.json") << R"({"symbols": {"Root": {"kind": "sprite"}}})";
    try {
        loadLand(dir.string());
        FAIL() << "accepted a broken land";
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "root.json").string() +
                                             ": /symbols/Root/kind: expected clip, button or text");
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace wrenholt::content
