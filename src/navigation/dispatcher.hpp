// The stage-wide tap dispatcher and hover handler: whatever the player taps is judged by its
// kind, which its instance name gives once at load, so a button named after a label is a
// working link with no code of its own.
#pragma once

#include <optional>
#include <string>

#include "navigation/tap_kinds.hpp"
#include "platform/events.hpp"

namespace wrenholt::shell {
class GameRoot;
}
namespace wrenholt::inventory {
class Inventory;
}

namespace wrenholt::navigation {

class Dispatcher {
  public:
    // The kinds of the land's names are read once the land is whole (readLand); until then a
    // tap is of nothing.
    Dispatcher(shell::GameRoot& root, inventory::Inventory& inventory);
    void readLand();

    // Registers zoomFun and zoomFind on the stage; a second call changes nothing.
    void install();
    // zoomFun, the stage-wide tap: goes back, moves to a scene or picks up, by the tapped
    // element's kind.
    void zoomFun(const platform::Event& e);
    // zoomFind, the stage-wide hover: a hand over a thing to pick up.
    void zoomFind(const platform::Event& e);
    void goBack();
    // A forward move to that label, as a hotspot makes it: the back memory learns where from.
    void walkTo(const std::string& label);

  private:
    void pickUpItem(platform::Clip& item, int number);
    void pickUpPiece(platform::Clip& piece, int set, int number);

    const TapKind& kindOf(const std::string& name) const;

    shell::GameRoot& root_;
    inventory::Inventory& inventory_;
    std::optional<TapKinds> kinds_;
};

}  // namespace wrenholt::navigation
