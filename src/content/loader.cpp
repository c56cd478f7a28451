#include "content/loader.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/json_reader.hpp"

namespace wrenholt::content {

namespace {

// A span read without bounds; finishLand cuts it to the symbol's last frame.
constexpr int kToTheEnd = std::numeric_limits<int>::max();

FrameSpan readSpan(JsonReader& r, const std::string& key) {
    if (!r.has(key)) return {1, kToTheEnd};
    const json& v = r.raw(key);
    if (v.is_number_integer()) {
        int f = v.get<int>();
        if (f < 1) r.failAt(key, "frames are numbered from 1");
        return {f, f};
    }
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
        r.failAt(key, "expected a frame or [first, last]");
    FrameSpan s{v[0].get<int>(), v[1].get<int>()};
    if (s.first < 1 || s.last < s.first) r.failAt(key, "expected 1 <= first <= last");
    return s;
}

Paint readPaint(JsonReader& parent, const std::string& key) {
    const json& v = parent.raw(key);
    Paint p;
    if (v.is_string()) {
        p.kind = Paint::Kind::Solid;
        p.color = parent.color(key, v);
        return p;
    }
    JsonReader r(v, parent.file(), parent.at(key), parent.land());
    bool linear = r.has("linear"), radial = r.has("radial");
    if (linear == radial) r.fail("a gradient needs exactly one of \"linear\" or \"radial\"");
    p.kind = linear ? Paint::Kind::Linear : Paint::Kind::Radial;
    p.geometry = r.numbers(linear ? "linear" : "radial", linear ? 4 : 3, false);
    if (p.geometry.size() != (linear ? 4u : 3u))
        r.failAt(linear ? "linear" : "radial", "wrong count of numbers");
    const json& stops = r.raw("stops");
    if (!stops.is_array() || stops.size() < 2)
        r.failAt("stops", "needs at least two [offset, colour] stops");
    for (size_t i = 0; i < stops.size(); ++i) {
        const json& s = stops[i];
        if (!s.is_array() || s.size() != 2 || !s[0].is_number())
            r.failAt("stops/" + std::to_string(i), "expected [offset, colour]");
        p.stops.push_back({s[0].get<double>(), r.color("stops/" + std::to_string(i), s[1])});
    }
    r.finish();
    return p;
}

// Text shapes and text fields take the same three words, so a misspelling fails in both.
Shape::Align readAlign(JsonReader& r) {
    std::string align = r.text("align", "left");
    if (align == "center") return Shape::Align::Center;
    if (align == "right") return Shape::Align::Right;
    if (align != "left") r.failAt("align", "expected left, center or right");
    return Shape::Align::Left;
}

Shape readShape(JsonReader& r) {
    Shape s;
    int kinds = 0;
    for (const char* k : {"rect", "ellipse", "polygon", "line", "text"})
        kinds += r.has(k) ? 1 : 0;
    if (kinds != 1) r.fail("a shape needs exactly one of rect, ellipse, polygon, line, text");
    auto box = [&](const char* key) {
        auto n = r.numbers(key, 4, false);
        if (n.size() != 4) r.failAt(key, "expected [x, y, w, h]");
        s.x = n[0], s.y = n[1], s.w = n[2], s.h = n[3];
    };
    if (r.has("rect")) {
        s.kind = Shape::Kind::Rect;
        box("rect");
        s.radius = r.number("radius", 0);
    } else if (r.has("ellipse")) {
        s.kind = Shape::Kind::Ellipse;
        box("ellipse");
    } else if (r.has("polygon")) {
        s.kind = Shape::Kind::Polygon;
        s.points = r.numbers("polygon", 6, true);
    } else if (r.has("line")) {
        s.kind = Shape::Kind::Line;
        s.points = r.numbers("line", 4, true);
    } else {
        s.kind = Shape::Kind::Text;
        s.text = r.text("text", "");
        auto at = r.numbers("at", 2, false);
        if (at.size() != 2) r.failAt("at", "expected [x, y]");
        s.x = at[0], s.y = at[1];
        s.size = r.number("size", 20);
        s.bold = r.flag("bold", false);
        s.align = readAlign(r);
    }
    if (r.has("fill")) s.fill = readPaint(r, "fill");
    if (r.has("stroke")) {
        JsonReader st = r.object("stroke");
        if (!st.has("color")) st.fail("missing \"color\"");
        s.stroke.paint = readPaint(st, "color");
        s.stroke.width = st.number("width", 1);
        st.finish();
    }
    if (s.kind == Shape::Kind::Line && s.stroke.paint.kind == Paint::Kind::None)
        r.fail("a line needs a stroke");
    s.alpha = r.number("alpha", 1);
    r.finish();
    return s;
}

Placement readPlacement(JsonReader& r) {
    Placement p;
    p.symbol = r.requiredText("symbol");
    p.name = r.text("name", "");
    p.x = r.number("x", 0);
    p.y = r.number("y", 0);
    if (r.has("scale")) {
        const json& v = r.raw("scale");
        if (v.is_number())
            p.scaleX = p.scaleY = v.get<double>();
        else {
            auto n = r.numbers("scale", 2, false);
            p.scaleX = n[0], p.scaleY = n[1];
        }
    }
    p.alpha = r.number("alpha", 1);
    p.visible = r.flag("visible", true);
    p.span = readSpan(r, "frames");
    if (r.has("text")) p.text = r.text("text", "");
    if (r.has("mask")) {
        auto m = r.numbers("mask", 4, false);
        if (m.size() != 4) r.failAt("mask", "expected [x, y, w, h]");
        p.mask = std::array<double, 4>{m[0], m[1], m[2], m[3]};
    }
    r.finish();
    return p;
}

void readSymbol(Land& land, JsonReader& r, const std::string& name) {
    Symbol s;
    s.name = name;
    s.file = r.file();
    std::string kind = r.text("kind", "clip");
    if (kind == "clip")
        s.kind = Symbol::Kind::Clip;
    else if (kind == "button")
        s.kind = Symbol::Kind::Button;
    else if (kind == "text")
        s.kind = Symbol::Kind::Text;
    else
        r.failAt("kind", "expected clip, button or text");
    s.className = r.text("class", name);
    s.frameCount = r.integer("frames", 1, 1);
    s.plays = r.flag("plays", false);
    if (r.has("labels")) {
        const json& labels = r.raw("labels");
        if (!labels.is_array()) r.failAt("labels", "expected an array of [frame, label]");
        for (size_t i = 0; i < labels.size(); ++i) {
            const json& l = labels[i];
            std::string at = "labels/" + std::to_string(i);
            if (!l.is_array() || l.size() != 2 || !l[0].is_number_integer() || !l[1].is_string())
                r.failAt(at, "expected [frame, label]");
            int frame = l[0].get<int>();
            std::string label = l[1].get<std::string>();
            if (frame < 1 || frame > s.frameCount)
                r.failAt(at, "frame " + std::to_string(frame) + " is outside 1.." +
                                 std::to_string(s.frameCount));
            if (s.labels.count(label)) r.failAt(at, "label \"" + label + "\" is used twice");
            if (!s.labelOf(frame).empty())
                r.failAt(at, "frame " + std::to_string(frame) + " has a label already");
            s.labels[label] = frame;
        }
    }
    if (r.has("art")) {
        const json& art = r.raw("art");
        if (!art.is_array()) r.failAt("art", "expected an array of layers");
        for (size_t i = 0; i < art.size(); ++i) {
            JsonReader lr(art[i], r.file(), r.at("art/" + std::to_string(i)), land);
            ArtLayer layer;
            layer.span = readSpan(lr, "frames");
            const json& shapes = lr.raw("shapes");
            if (!shapes.is_array()) lr.failAt("shapes", "expected an array of shapes");
            for (size_t k = 0; k < shapes.size(); ++k) {
                JsonReader sr(shapes[k], r.file(), lr.at("shapes/" + std::to_string(k)), land);
                layer.shapes.push_back(readShape(sr));
            }
            lr.finish();
            s.art.push_back(std::move(layer));
        }
    }
    if (r.has("children")) {
        const json& children = r.raw("children");
        if (!children.is_array()) r.failAt("children", "expected an array of placements");
        for (size_t i = 0; i < children.size(); ++i) {
            JsonReader pr(children[i], r.file(), r.at("children/" + std::to_string(i)), land);
            s.children.push_back(readPlacement(pr));
        }
    }
    if (r.has("text")) {
        if (s.kind != Symbol::Kind::Text) r.failAt("text", "only text symbols have a text style");
        JsonReader t = r.object("text");
        s.textStyle.size = t.number("size", 20);
        s.textStyle.width = t.number("width", 200);
        s.textStyle.height = t.number("height", 30);
        s.textStyle.bold = t.flag("bold", false);
        s.textStyle.color = t.has("color") ? t.color("color", t.raw("color")) : Rgba{1, 1, 1, 1};
        s.textStyle.align = readAlign(t);
        s.defaultText = t.text("default", "");
        t.finish();
    }
    r.finish();
    land.symbols[name] = std::move(s);
}

std::string lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n')
            ++line, col = 1;
        else
            ++col;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

}  // namespace

void readDocument(Land& land, const std::string& file, const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        auto cut = what.find("syntax error");
        throw LoadError(
            file, lineAndColumn(text, e.byte),
            "not valid JSON (" + (cut == std::string::npos ? what : what.substr(cut)) + ")");
    }
    JsonReader r(doc, file, "", land);
    if (r.has("palette")) {
        const json& p = r.raw("palette");
        if (!p.is_object()) r.failAt("palette", "expected an object of colours");
        for (auto it = p.begin(); it != p.end(); ++it)
            land.palette[it.key()] = r.color("palette/" + it.key(), it.value());
    }
    if (r.has("stage")) {
        JsonReader st = r.object("stage");
        land.width = st.integer("width", 1280, 1);
        land.height = st.integer("height", 720, 1);
        land.fps = st.integer("fps", 24, 1);
        land.rootSymbol = st.text("root", "Root");
        if (st.has("background")) land.background = st.color("background", st.raw("background"));
        st.finish();
    }
    if (r.has("sounds")) {
        const json& s = r.raw("sounds");
        if (!s.is_object()) r.failAt("sounds", "expected an object of asset class name to file");
        for (auto it = s.begin(); it != s.end(); ++it) {
            if (!it.value().is_string()) r.failAt("sounds/" + it.key(), "expected a file name");
            std::string f = it.value().get<std::string>();
            if (f.find("..") != std::string::npos || (!f.empty() && f[0] == '/'))
                r.failAt("sounds/" + it.key(), "a sound file must lie inside the land's folder");
            land.sounds[it.key()] = f;
        }
    }
    if (r.has("symbols")) {
        const json& syms = r.raw("symbols");
        if (!syms.is_object()) r.failAt("symbols", "expected an object of symbols");
        for (auto it = syms.begin(); it != syms.end(); ++it) {
            std::string place = "/symbols/" + it.key();
            if (auto* prev = land.find(it.key()))
                throw LoadError(file, place,
                                "symbol \"" + it.key() + "\" is defined in " + prev->file + " too");
            JsonReader sr(it.value(), file, place, land);
            readSymbol(land, sr, it.key());
        }
    }
    r.finish();
}

void finishLand(Land& land, const std::string& file) {
    if (!land.find(land.rootSymbol))
        throw LoadError(file, "/stage/root", "no symbol \"" + land.rootSymbol + "\" for the root");
    for (auto& [name, s] : land.symbols) {
        for (size_t i = 0; i < s.children.size(); ++i) {
            auto& p = s.children[i];
            std::string place = "/symbols/" + name + "/children/" + std::to_string(i);
            if (!land.find(p.symbol))
                throw LoadError(s.file, place + "/symbol", "unknown symbol \"" + p.symbol + "\"");
            if (p.span.last == kToTheEnd) p.span.last = s.frameCount;
            if (p.span.last > s.frameCount)
                throw LoadError(s.file, place + "/frames",
                                "frame " + std::to_string(p.span.last) + " is past the symbol's " +
                                    std::to_string(s.frameCount) + " frames");
        }
        for (size_t i = 0; i < s.art.size(); ++i) {
            auto& span = s.art[i].span;
            if (span.last == kToTheEnd) span.last = s.frameCount;
            if (span.last > s.frameCount)
                throw LoadError(s.file,
                                "/symbols/" + name + "/art/" + std::to_string(i) + "/frames",
                                "frame " + std::to_string(span.last) + " is past the symbol's " +
                                    std::to_string(s.frameCount) + " frames");
        }
    }
}

Land loadLand(const std::string& directory) {
    namespace fs = std::filesystem;
    Land land;
    land.directory = directory;
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) throw LoadError(directory, "", "not a folder");
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(directory, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    if (files.empty()) throw LoadError(directory, "", "holds no .json documents");
    // The palette must be known before any symbol uses it: stage.json goes first.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        bool sa = a.filename() == "stage.json", sb = b.filename() == "stage.json";
        return sa != sb ? sa : a < b;
    });
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        if (!in) throw LoadError(f.string(), "", "cannot be read");
        readDocument(land, f.string(), ss.str());
    }
    const std::string stageFile = (fs::path(directory) / "stage.json").string();
    finishLand(land, stageFile);
    for (const auto& [asset, file] : land.sounds)
        if (!fs::is_regular_file(fs::path(directory) / file, ec))
            throw LoadError(stageFile, "/sounds/" + asset,
                            "no sound file " + file + " in the land's folder");
    return land;
}

}  // namespace wrenholt::content
