/*
 * Turns stage-wide taps and hovers into scene moves and pick-ups. zoomFun looks up the tapped name
 * in the table that readLand builds, then goes back, walks to a label or passes the clip to the
 * inventory. Both handlers note the clip in mc or mc1, and a pick-up starts only while Fintake is
 * unset, which it then sets.
 */
#include "navigation/dispatcher.hpp"

#include "inventory/inventory.hpp"
#include "navigation/back_memory.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::navigation {

using platform::EventType;

using Kind = TapKind::Kind;

Dispatcher::Dispatcher(shell::GameRoot& root, inventory::Inventory& inventory)
    : root_(root), inventory_(inventory) {}

void Dispatcher::readLand() {
    // emplace replaces a table that is already there, so a second call reads the land afresh.
    kinds_.emplace(root_.stage().land());
}

const TapKind& Dispatcher::kindOf(const std::string& name) const {
    // The result is a reference, so the answer given before readLand has to be an object that
    // outlives the call.
    static const TapKind nothing{};
    return kinds_ ? kinds_->of(name) : nothing;
}

void Dispatcher::install() {
    auto& stage = root_.stage();
    stage.on(EventType::Tap, "zoomFun", [this](const platform::Event& e) { zoomFun(e); });
    stage.on(EventType::Move, "zoomFind", [this](const platform::Event& e) { zoomFind(e); });
}

void Dispatcher::zoomFun(const platform::Event& e) {
    const TapKind& tapped = kindOf(e.targetName);
    auto& s = root_.state();
    switch (tapped.kind) {
        case Kind::Nothing:
            return;
        case Kind::Back:
            goBack();
            return;
        case Kind::Hotspot:
            walkTo(e.targetName);
            return;
        case Kind::Item:
            // Noted even when Fintake then blocks the pick-up.
            s.mc = e.target->weak();
            if (!s.Fintake && tapped.item) pickUpItem(*e.target, *tapped.item);
            return;
        case Kind::Piece:
            s.mc1 = e.target->weak();
            if (!s.Fintake && tapped.piece)
                pickUpPiece(*e.target, tapped.piece->set, tapped.piece->piece);
            return;
    }
}

void Dispatcher::zoomFind(const platform::Event& e) {
    if (!e.target) return;
    auto& s = root_.state();
    switch (kindOf(e.targetName).kind) {
        case Kind::Item:
            s.mc = e.target->weak();
            e.target->handCursor = true;
            return;
        case Kind::Piece:
            s.mc1 = e.target->weak();
            e.target->handCursor = true;
            return;
        default:
            return;
    }
}

void Dispatcher::walkTo(const std::string& label) {
    // The label has to be read before the move, while currentLabel still names the scene being
    // left.
    rememberDeparture(root_.state(), root_.currentLabel());
    root_.gotoLabel(label);
}

// Unlike walkTo this pushes no label, so a step back is not itself remembered as a departure.
void Dispatcher::goBack() {
    root_.changeFrame();
    root_.gotoLabel(root_.state().pFrame);
}

// Both pick-ups start alike; the flight into the bar belongs to the inventory.
void Dispatcher::pickUpItem(platform::Clip& item, int number) {
    auto& s = root_.state();
    root_.snd();
    s.Fintake = true;
    s.sNO = number;
    inventory_.pickUpItem(item, number);
}

void Dispatcher::pickUpPiece(platform::Clip& piece, int set, int number) {
    auto& s = root_.state();
    root_.snd();
    s.Fintake = true;
    // Undoes the subtraction in readPieceName: "Gobj21" has set 1 and gives sNO 2.
    s.sNO = set + 1;
    inventory_.pickUpPiece(piece, set, number);
}

}  // namespace wrenholt::navigation
