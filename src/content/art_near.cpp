#include "content/art_near.hpp"

#include <algorithm>
#include <set>

namespace wrenholt::content {

namespace {

struct Collector {
    const Land& land;
    std::vector<std::string> files;
    std::set<const Symbol*> walked;

    void add(const std::string& file) {
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    // Every frame of a placed symbol and of what it places in turn.
    void symbol(const Symbol& s) {
        if (!walked.insert(&s).second) return;
        for (const auto& layer : s.art)
            if (layer.svg) add(layer.svg->file);
        for (const auto& p : s.children)
            if (const Symbol* child = land.find(p.symbol)) symbol(*child);
    }
    void view(const Symbol& root, int frame) {
        for (const auto& layer : root.art)
            if (layer.svg && layer.span.covers(frame)) add(layer.svg->file);
        for (const auto& p : root.children)
            if (p.span.covers(frame))
                if (const Symbol* child = land.find(p.symbol)) symbol(*child);
    }
};

// The frames of the views a placement shown on `rootFrame` leads to by its name, in order.
std::vector<int> viewsNear(const Symbol& root, int rootFrame) {
    std::vector<int> frames;
    for (const auto& p : root.children)
        if (p.span.covers(rootFrame) && !p.name.empty())
            if (auto next = root.frameOf(p.name); next && *next != rootFrame)
                frames.push_back(*next);
    return frames;
}

}  // namespace

std::vector<std::string> artNear(const Land& land, int rootFrame) {
    const Symbol* root = land.find(land.rootSymbol);
    if (!root) return {};
    Collector c{land, {}, {}};
    c.view(*root, rootFrame);
    for (int next : viewsNear(*root, rootFrame))
        c.view(*root, next);
    return c.files;
}

namespace {

// Every picture a symbol shows on any of its frames, and those of what it places in turn, each
// under the transform (sx, sy, tx, ty) that places it on the stage.
struct Placer {
    const Land& land;
    std::vector<PlacedPicture>& pictures;
    // The symbols being walked, so that a land which places one inside itself ends.
    std::set<const Symbol*> open;

    void add(const SvgArt& art, const std::array<double, 4>& t) {
        PlacedPicture p{&art, t};
        if (std::find(pictures.begin(), pictures.end(), p) == pictures.end()) pictures.push_back(p);
    }
    void symbol(const Symbol& s, const std::array<double, 4>& t) {
        if (!open.insert(&s).second) return;
        for (const auto& layer : s.art)
            if (layer.svg) add(*layer.svg, t);
        for (const auto& p : s.children)
            placed(p, t);
        open.erase(&s);
    }
    // The placement's own space after the parent's, as the display tree composes them.
    // A hidden one is not what a tap arrives at; what shows it later draws it then.
    void placed(const Placement& p, const std::array<double, 4>& t) {
        if (!p.visible) return;
        if (const Symbol* child = land.find(p.symbol))
            symbol(*child,
                   {p.scaleX * t[0], p.scaleY * t[1], p.x * t[0] + t[2], p.y * t[1] + t[3]});
    }
};

}  // namespace

std::vector<PlacedPicture> picturesNear(const Land& land, int rootFrame) {
    const Symbol* root = land.find(land.rootSymbol);
    if (!root) return {};
    std::vector<PlacedPicture> pictures;
    Placer placer{land, pictures, {}};
    const std::vector<int> near = viewsNear(*root, rootFrame);
    for (int next : near)
        for (const auto& layer : root->art)
            if (layer.svg && layer.span.covers(next) && !layer.span.covers(rootFrame))
                placer.add(*layer.svg, {1, 1, 0, 0});
    for (int next : near)
        for (const auto& p : root->children)
            if (p.span.covers(next) && !p.span.covers(rootFrame)) placer.placed(p, {1, 1, 0, 0});
    return pictures;
}

}  // namespace wrenholt::content
