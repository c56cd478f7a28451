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

std::vector<const SvgArt*> viewPicturesNear(const Land& land, int rootFrame) {
    const Symbol* root = land.find(land.rootSymbol);
    if (!root) return {};
    std::vector<const SvgArt*> pictures;
    for (int next : viewsNear(*root, rootFrame))
        for (const auto& layer : root->art)
            if (layer.svg && layer.span.covers(next) && !layer.span.covers(rootFrame) &&
                std::find(pictures.begin(), pictures.end(), &*layer.svg) == pictures.end())
                pictures.push_back(&*layer.svg);
    return pictures;
}

}  // namespace wrenholt::content
