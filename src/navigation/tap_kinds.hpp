// What a tap on each element of the land does, resolved once from the land's names: the names
// carry their meaning ("s" + label for a hotspot, "tobj" + n, "Gobj" + (K + 1) + p), and this is
// the one place that reads it for the dispatcher.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "content/model.hpp"
#include "navigation/piece_name.hpp"

namespace wrenholt::navigation {

// The back button of the close-ups.
inline constexpr const char* kBackButton = "bck_btn";

struct TapKind {
    enum class Kind { Nothing, Back, Hotspot, Item, Piece } kind = Kind::Nothing;
    std::optional<int> item{};         // Item: its number, when its name holds one
    std::optional<PieceName> piece{};  // Piece: its set and number, when its name holds them
};

// The kind a name has in a land whose root carries those labels.
TapKind tapKindOf(const std::string& name, const content::Symbol& root);

class TapKinds {
  public:
    // Every name placed anywhere in the land.
    explicit TapKinds(const content::Land& land);
    // Nothing for a name the land does not place (the runtime's own elements).
    const TapKind& of(const std::string& name) const;

  private:
    std::unordered_map<std::string, TapKind> kinds_;
};

}  // namespace wrenholt::navigation
