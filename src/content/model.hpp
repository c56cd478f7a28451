// The authored land as plain data: stage settings, palette, sounds and symbols with their frames.
// Loaded once at start-up (loader.hpp) and read by the runtime, the renderer and the checker.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wrenholt::content {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

struct GradientStop {
    double offset = 0;
    Rgba color;
};

// A fill is a flat colour or a gradient; `linear` holds x0 y0 x1 y1 in the shape's local space,
// `radial` holds cx cy r.
struct Paint {
    enum class Kind { None, Solid, Linear, Radial } kind = Kind::None;
    Rgba color;
    std::vector<double> geometry;
    std::vector<GradientStop> stops;
};

struct Stroke {
    Paint paint;
    double width = 0;
};

struct Shape {
    enum class Kind { Rect, Ellipse, Polygon, Line, Text } kind = Kind::Rect;
    // Rect: x y w h; Ellipse: x y w h of its box; Polygon/Line: points.
    double x = 0, y = 0, w = 0, h = 0, radius = 0;
    std::vector<double> points;
    Paint fill;
    Stroke stroke;
    double alpha = 1;
    // Text
    std::string text;
    double size = 16;
    bool bold = false;
    enum class Align { Left, Center, Right } align = Align::Left;
};

struct FrameSpan {
    int first = 1, last = 1;
    bool covers(int frame) const { return frame >= first && frame <= last; }
};

// A picture from an SVG file of the land, fitted into `box` (x y w h of the symbol's space).
struct SvgArt {
    std::string file;  // relative to the land's folder
    std::array<double, 4> box{};
    // The file as it was checked; empty for a land read without its folder (the web page
    // fetches the file itself).
    std::string data;
};

// A piece of art drawn while the symbol shows a frame of its span: shapes, or one SVG picture.
struct ArtLayer {
    FrameSpan span;
    std::vector<Shape> shapes;
    std::optional<SvgArt> svg;
};

// A child placed on a symbol's timeline.
struct Placement {
    std::string symbol;
    std::string name;  // empty: the runtime names it "instance" + a number
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    FrameSpan span;
    std::optional<std::string> text;  // initial text of a text field
    // Only what lies inside this box of the parent's space is drawn and can be hit.
    std::optional<std::array<double, 4>> mask;
    // The sibling whose hit area this one enlarges, on purpose over it: a press on either is meant
    // for the same thing. Empty for none.
    std::string enlarges;
};

struct TextStyle {
    double size = 20, width = 200, height = 30;
    Rgba color;
    bool bold = false;
    Shape::Align align = Shape::Align::Left;
};

struct Symbol {
    enum class Kind { Clip, Button, Text } kind = Kind::Clip;
    std::string name;
    std::string className;  // the behaviour it shares with other symbols; its name when unset
    std::string file;       // the document it came from, for messages
    int frameCount = 1;
    bool plays = false;  // a fresh instance starts playing at frame 1
    std::map<std::string, int> labels;
    // A deque: a later document may continue the symbol (see the loader) while the game shows
    // it, and the draw list points into the layers it has.
    std::deque<ArtLayer> art;
    std::vector<Placement> children;  // drawing order
    TextStyle textStyle;              // text fields only
    std::string defaultText;

    std::optional<int> frameOf(const std::string& label) const {
        auto it = labels.find(label);
        if (it == labels.end()) return std::nullopt;
        return it->second;
    }
    std::string labelOf(int frame) const {
        for (const auto& [label, f] : labels)
            if (f == frame) return label;
        return {};
    }
};

struct Land {
    int width = 1280, height = 720, fps = 24;
    Rgba background;
    std::map<std::string, Rgba> palette;
    std::string rootSymbol = "Root";
    // Stage boxes (x y w h) over every view that texts of the view keep out of, unless theirs:
    // the inventory bar and the strip of the view's title. Unset: the land has none.
    std::optional<std::array<double, 4>> bar, titleStrip;
    std::map<std::string, std::string> sounds;  // asset class name -> file, relative to the land
    std::map<std::string, Symbol> symbols;
    std::string directory;

    const Symbol* find(const std::string& name) const {
        auto it = symbols.find(name);
        return it == symbols.end() ? nullptr : &it->second;
    }
};

}  // namespace wrenholt::content
