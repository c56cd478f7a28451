#include "content/loader.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/json_reader.hpp"
#include "content/svg_references.hpp"

namespace wrenholt::content {

namespace {

// A span read without bounds; finishLand cuts it to the symbol's last frame.
constexpr int kToTheEnd = std::numeric_limits<int>::max();
// Larger art is a mistake (an embedded photograph, a forgotten editor history), and each file
// is kept in memory while the game runs.
constexpr std::uintmax_t kMaxSvgBytes = 2 * 1024 * 1024;
// The game's largest document is a fraction of a megabyte; one past this is a generator gone
// wrong, and its parsed tree would outgrow a phone browser's memory.
constexpr std::size_t kMaxDocumentBytes = 32 * 1024 * 1024;
// Stage units; far past any stage, so a slip of the keyboard, not a design.
constexpr double kMaxArtBox = 16384;

// The frame clock cannot tick more than once a millisecond of virtual time; anything near that
// is a typo, and a rate past it would make every wait spin.
constexpr int kMaxFps = 240;

// The whole tree of a land fits this many times in memory; a tree that multiplies past it
// (a child placed twice in a child placed twice, thirty levels down) would never finish building.
constexpr std::uint64_t kMaxInstances = 200000;

// The JSON library's parser, but remembering where and why it stopped instead of throwing a bare
// exception: a number too large for a double stops it as surely as a missing comma.
struct LocatingParser : nlohmann::detail::json_sax_dom_parser<json> {
    explicit LocatingParser(json& into) : json_sax_dom_parser(into, false) {}
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        byte = position;
        message = e.what();
        return false;
    }
    std::size_t byte = 0;
    std::string message;
};

FrameSpan readSpan(JsonReader& r, const std::string& key) {
    if (!r.has(key)) return {1, kToTheEnd};
    const json& v = r.raw(key);
    if (v.is_number_integer()) {
        auto f = asInt(v);
        if (!f || *f < 1) r.failAt(key, "frames are numbered from 1");
        return {*f, *f};
    }
    if (!v.is_array() || v.size() != 2 || !asInt(v[0]) || !asInt(v[1]))
        r.failAt(key, "expected a frame or [first, last]");
    FrameSpan s{*asInt(v[0]), *asInt(v[1])};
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

// A file named by the land: relative, and no step out of the land's folder.
bool insideTheFolder(const std::string& f) {
    if (f.empty() || f[0] == '/' || f.find('\\') != std::string::npos) return false;
    for (size_t start = 0;;) {
        size_t slash = f.find('/', start);
        if (f.compare(start, slash == std::string::npos ? slash : slash - start, "..") == 0)
            return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

SvgArt readSvgArt(JsonReader& r) {
    SvgArt a;
    a.file = r.text("svg", "");
    if (!insideTheFolder(a.file)) r.failAt("svg", "an art file must lie inside the land's folder");
    if (a.file.size() < 4 || a.file.compare(a.file.size() - 4, 4, ".svg") != 0)
        r.failAt("svg", "expected an .svg file");
    if (!r.has("box")) r.fail("an SVG layer needs its \"box\": [x, y, w, h]");
    auto box = r.numbers("box", 4, false);
    if (box.size() != 4) r.failAt("box", "expected [x, y, w, h]");
    if (box[2] <= 0 || box[3] <= 0 || box[2] > kMaxArtBox || box[3] > kMaxArtBox)
        r.failAt("box", "the width and height must lie in 0.." + std::to_string(kMaxArtBox));
    a.box = {box[0], box[1], box[2], box[3]};
    return a;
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
    p.enlarges = r.text("enlarges", "");
    r.finish();
    return p;
}

// A symbol's art layers and placements, appended to those it has: a document may continue a
// symbol that an earlier one began.
void readLayersAndChildren(Land& land, JsonReader& r, Symbol& s) {
    if (r.has("art")) {
        const json& art = r.raw("art");
        if (!art.is_array()) r.failAt("art", "expected an array of layers");
        for (size_t i = 0; i < art.size(); ++i) {
            JsonReader lr(art[i], r.file(), r.at("art/" + std::to_string(i)), land);
            ArtLayer layer;
            layer.span = readSpan(lr, "frames");
            if (lr.has("svg") == lr.has("shapes"))
                lr.fail("an art layer needs exactly one of \"shapes\" or \"svg\"");
            if (lr.has("svg")) {
                layer.svg = readSvgArt(lr);
            } else {
                const json& shapes = lr.raw("shapes");
                if (!shapes.is_array()) lr.failAt("shapes", "expected an array of shapes");
                for (size_t k = 0; k < shapes.size(); ++k) {
                    JsonReader sr(shapes[k], r.file(), lr.at("shapes/" + std::to_string(k)), land);
                    layer.shapes.push_back(readShape(sr));
                }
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
            if (!l.is_array() || l.size() != 2 || !asInt(l[0]) || !l[1].is_string())
                r.failAt(at, "expected [frame, label]");
            int frame = *asInt(l[0]);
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
    readLayersAndChildren(land, r, s);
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

void readObjects(Land& land, const std::string& file, const json& doc) {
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
        land.fps = st.integer("fps", 24, 1, kMaxFps);
        land.rootSymbol = st.text("root", "Root");
        if (st.has("background")) land.background = st.color("background", st.raw("background"));
        for (auto [key, zone] : {std::pair{"bar", &land.bar}, {"titleStrip", &land.titleStrip}})
            if (st.has(key)) {
                auto b = st.numbers(key, 4, false);
                if (b.size() != 4) st.failAt(key, "expected [x, y, w, h]");
                *zone = std::array<double, 4>{b[0], b[1], b[2], b[3]};
            }
        st.finish();
    }
    if (r.has("sounds")) {
        const json& s = r.raw("sounds");
        if (!s.is_object()) r.failAt("sounds", "expected an object of asset class name to file");
        for (auto it = s.begin(); it != s.end(); ++it) {
            if (!it.value().is_string()) r.failAt("sounds/" + it.key(), "expected a file name");
            std::string f = it.value().get<std::string>();
            if (!insideTheFolder(f))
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
    if (r.has("continued")) {
        const json& more = r.raw("continued");
        if (!more.is_object()) r.failAt("continued", "expected an object of symbols");
        for (auto it = more.begin(); it != more.end(); ++it) {
            std::string place = "/continued/" + it.key();
            auto found = land.symbols.find(it.key());
            if (found == land.symbols.end())
                throw LoadError(file, place,
                                "continues symbol \"" + it.key() +
                                    "\", which no document before it defines");
            JsonReader sr(it.value(), file, place, land);
            readLayersAndChildren(land, sr, found->second);
            sr.finish();
        }
    }
    r.finish();
}

// A symbol placed inside itself, directly or through others, would be built forever. Returns the
// chain from the symbol back to itself, or nothing.
std::vector<std::string> cycleFrom(const Land& land, const std::string& name,
                                   std::map<std::string, int>& state,
                                   std::vector<std::string>& path) {
    enum { Unseen, Open, Done };
    state[name] = Open;
    path.push_back(name);
    for (const auto& p : land.symbols.at(name).children) {
        if (state[p.symbol] == Open) {
            auto from = std::find(path.begin(), path.end(), p.symbol);
            std::vector<std::string> chain(from, path.end());
            chain.push_back(p.symbol);
            return chain;
        }
        if (state[p.symbol] == Unseen) {
            auto chain = cycleFrom(land, p.symbol, state, path);
            if (!chain.empty()) return chain;
        }
    }
    path.pop_back();
    state[name] = Done;
    return {};
}

// How many instances a symbol's tree holds when every child is on stage, counted up to just past
// the bound. Call only on a land without cycles.
std::uint64_t instancesOf(const Land& land, const std::string& name,
                          std::map<std::string, std::uint64_t>& counted) {
    auto it = counted.find(name);
    if (it != counted.end()) return it->second;
    std::uint64_t n = 1;
    for (const auto& p : land.symbols.at(name).children)
        n = std::min(kMaxInstances + 1, n + instancesOf(land, p.symbol, counted));
    counted[name] = n;
    return n;
}

}  // namespace

void readDocument(Land& land, const std::string& file, const std::string& text) {
    if (text.size() > kMaxDocumentBytes)
        throw LoadError(file, "",
                        std::to_string(text.size()) + " bytes, more than the " +
                            std::to_string(kMaxDocumentBytes) + " a document may have");
    json doc;
    LocatingParser parser(doc);
    if (!json::sax_parse(text, &parser) || !parser.message.empty()) {
        const std::string& what = parser.message;
        auto cut = what.find("syntax error");
        if (cut == std::string::npos)
            cut = what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2;
        throw LoadError(file, lineAndColumn(text, parser.byte),
                        "not valid JSON (" + what.substr(cut) + ")");
    }
    readParsedDocument(land, file, doc);
}

void readParsedDocument(Land& land, const std::string& file, const json& doc) {
    try {
        readObjects(land, file, doc);
    } catch (const json::exception& e) {
        // Every read checks its kind first; this only keeps a missed case to one line.
        throw LoadError(file, "", e.what());
    }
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
    std::map<std::string, int> state;
    for (const auto& [name, s] : land.symbols) {
        std::vector<std::string> path;
        auto chain = cycleFrom(land, name, state, path);
        if (chain.empty()) continue;
        const Symbol& owner = land.symbols.at(chain[chain.size() - 2]);
        size_t at = 0;
        while (owner.children[at].symbol != chain.back())
            ++at;
        std::string route;
        for (const auto& c : chain)
            route += (route.empty() ? "" : " > ") + c;
        throw LoadError(owner.file,
                        "/symbols/" + owner.name + "/children/" + std::to_string(at) + "/symbol",
                        "symbol \"" + chain.back() + "\" contains itself (" + route + ")");
    }
    std::map<std::string, std::uint64_t> counted;
    if (instancesOf(land, land.rootSymbol, counted) > kMaxInstances) {
        const Symbol& root = *land.find(land.rootSymbol);
        throw LoadError(
            root.file, "/symbols/" + root.name,
            "its tree would place more than " + std::to_string(kMaxInstances) + " instances");
    }
}

namespace {

// The bytes of an art file, or why it cannot be drawn.
struct ArtFile {
    std::string data, problem;
};

ArtFile readArtFile(const std::filesystem::path& folder, const std::string& file,
                    const SvgCheck& check) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path = folder / file;
    if (!fs::is_regular_file(path, ec)) return {"", "no such file in the land's folder"};
    // A link may lead out of the folder even where the name does not.
    fs::path real = fs::canonical(path, ec), base = fs::canonical(folder, ec);
    auto [end, rest] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    if (ec || end != base.end()) return {"", "lies outside the land's folder"};
    auto bytes = fs::file_size(real, ec);
    if (ec) return {"", "cannot be read"};
    if (bytes > kMaxSvgBytes)
        return {"", std::to_string(bytes) + " bytes, more than the " +
                        std::to_string(kMaxSvgBytes) + " an art file may have"};
    std::ifstream in(real, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return {"", "cannot be read"};
    if (std::string ref = outsideReference(data); !ref.empty())
        return {"", "refers to something outside itself: " + ref};
    if (check)
        if (std::string problem = check(data); !problem.empty()) return {"", problem};
    return {std::move(data), ""};
}

void readArtFiles(Land& land, const SvgCheck& check) {
    std::map<std::string, ArtFile> files;
    for (auto& [name, s] : land.symbols)
        for (size_t i = 0; i < s.art.size(); ++i) {
            auto& svg = s.art[i].svg;
            if (!svg) continue;
            auto it = files.find(svg->file);
            if (it == files.end())
                it = files.emplace(svg->file, readArtFile(land.directory, svg->file, check)).first;
            if (!it->second.problem.empty())
                throw LoadError(s.file, "/symbols/" + name + "/art/" + std::to_string(i) + "/svg",
                                svg->file + ": " + it->second.problem);
            svg->data = it->second.data;
        }
}

}  // namespace

std::vector<std::filesystem::path> documentFiles(const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) throw LoadError(directory, "", "not a folder");
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(directory, ec))
        if (e.is_regular_file() && e.path().extension() == ".json" &&
            e.path().filename() != kManifestFile)
            files.push_back(e.path());
    if (files.empty()) throw LoadError(directory, "", "holds no .json documents");
    // The palette must be known before any symbol uses it: stage.json goes first.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        bool sa = a.filename() == "stage.json", sb = b.filename() == "stage.json";
        return sa != sb ? sa : a < b;
    });
    return files;
}

Land loadLand(const std::string& directory, const SvgCheck& check) {
    namespace fs = std::filesystem;
    Land land;
    land.directory = directory;
    std::error_code ec;
    for (const auto& f : documentFiles(directory)) {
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
    readArtFiles(land, check);
    return land;
}

}  // namespace wrenholt::content
