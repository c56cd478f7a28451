#include "navigation/tap_kinds.hpp"

namespace wrenholt::navigation {

namespace {

const TapKind kNothing{};

}  // namespace

TapKind tapKindOf(const std::string& name, const content::Symbol& root) {
    using Kind = TapKind::Kind;
    if (name == kBackButton) return {Kind::Back};
    // A lowercase "i" anywhere keeps a name out of the dispatcher's reach: "pill1", "invObj".
    if (name.empty() || name.find('i') != std::string::npos) return {};
    // Only a label of the root is a hotspot: the score text and its kin are passed by.
    if (name[0] == 's') return root.frameOf(name) ? TapKind{Kind::Hotspot} : TapKind{};
    if (name.find("tobj") != std::string::npos) return {Kind::Item, readItemNumber(name)};
    if (name.find("Gobj") != std::string::npos)
        return {Kind::Piece, std::nullopt, readPieceName(name)};
    return {};
}

TapKinds::TapKinds(const content::Land& land) {
    const content::Symbol* root = land.find(land.rootSymbol);
    if (!root) return;
    for (const auto& [symbolName, symbol] : land.symbols)
        for (const auto& child : symbol.children)
            if (!child.name.empty() && !kinds_.count(child.name))
                kinds_.emplace(child.name, tapKindOf(child.name, *root));
    kinds_.emplace(kBackButton, tapKindOf(kBackButton, *root));
}

const TapKind& TapKinds::of(const std::string& name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? kNothing : it->second;
}

}  // namespace wrenholt::navigation
