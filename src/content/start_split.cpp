#include "content/start_split.hpp"

#include <algorithm>
#include <stdexcept>

namespace wrenholt::content {

namespace {

bool coversAny(const FrameSpan& span, const std::set<int>& frames) {
    return std::any_of(frames.begin(), frames.end(), [&](int f) { return span.covers(f); });
}

// How many of `entries` to keep first: up to the last whose span covers one of the frames.
template <class List>
std::size_t leadingPart(const List& entries, const std::set<int>& frames) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (coversAny(entries[i].span, frames)) n = i + 1;
    return n;
}

// Every symbol a placement on the frames leads to, through every frame of what it places.
std::set<std::string> placedOn(const Land& land, const Symbol& root, const std::set<int>& frames) {
    std::set<std::string> seen;
    std::vector<std::string> todo;
    for (const auto& p : root.children)
        if (coversAny(p.span, frames)) todo.push_back(p.symbol);
    while (!todo.empty()) {
        std::string name = std::move(todo.back());
        todo.pop_back();
        const Symbol* s = land.find(name);
        if (!s || !seen.insert(name).second) continue;
        for (const auto& p : s->children)
            todo.push_back(p.symbol);
    }
    return seen;
}

nlohmann::json slice(const nlohmann::json& list, std::size_t from, std::size_t to) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = from; i < to && i < list.size(); ++i)
        out.push_back(list[i]);
    return out;
}

}  // namespace

StartSplit splitForStart(const Land& land, const std::vector<Document>& docs,
                         const std::set<int>& startFrames, const std::string& firstFile) {
    StartSplit split;
    const Symbol* root = land.find(land.rootSymbol);
    if (!root) return split;
    const std::set<std::string> placed = placedOn(land, *root, startFrames);
    const std::size_t art = leadingPart(root->art, startFrames);
    const std::size_t children = leadingPart(root->children, startFrames);
    Document first{firstFile, {{"symbols", nlohmann::json::object()}}};
    for (const Document& d : docs) {
        if (!d.doc.contains("symbols")) {
            split.first.push_back(d);
            continue;
        }
        // Its palette would then be read after the first symbols, which may use it.
        if (d.doc.size() > 1)
            throw std::invalid_argument(d.file + ": a document with symbols holds nothing else, "
                                                 "to be split for a streamed start");
        Document rest{d.file, d.doc};
        nlohmann::json& symbols = rest.doc["symbols"];
        for (auto it = d.doc["symbols"].begin(); it != d.doc["symbols"].end(); ++it) {
            if (it.key() == land.rootSymbol) {
                nlohmann::json begun = it.value(), more = nlohmann::json::object();
                for (auto [key, kept] : {std::pair{"art", art}, {"children", children}}) {
                    if (!begun.contains(key)) continue;
                    if (kept < begun[key].size()) more[key] = slice(begun[key], kept, begun[key].size());
                    begun[key] = slice(begun[key], 0, kept);
                }
                first.doc["symbols"][it.key()] = std::move(begun);
                if (!more.empty()) rest.doc["continued"][it.key()] = std::move(more);
            } else if (placed.count(it.key())) {
                first.doc["symbols"][it.key()] = it.value();
            } else {
                continue;
            }
            symbols.erase(it.key());
        }
        if (symbols.empty()) rest.doc.erase("symbols");
        if (!rest.doc.empty()) split.rest.push_back(std::move(rest));
    }
    split.first.push_back(std::move(first));
    return split;
}

std::vector<const SvgArt*> rootPicturesOn(const Land& land, int rootFrame) {
    std::vector<const SvgArt*> pictures;
    if (const Symbol* root = land.find(land.rootSymbol))
        for (const auto& layer : root->art)
            if (layer.svg && layer.span.covers(rootFrame)) pictures.push_back(&*layer.svg);
    return pictures;
}

}  // namespace wrenholt::content
