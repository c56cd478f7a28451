#include "navigation/dispatcher.hpp"

#include "inventory/inventory.hpp"
#include "navigation/back_memory.hpp"
#include "navigation/piece_name.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::navigation {

using platform::EventType;

namespace {

bool hasLowercaseI(const std::string& name) {
    return name.find('i') != std::string::npos;
}

}  // namespace

void Dispatcher::install() {
    auto& stage = root_.stage();
    stage.on(EventType::Tap, "zoomFun", [this](const platform::Event& e) { zoomFun(e); });
    stage.on(EventType::Move, "zoomFind", [this](const platform::Event& e) { zoomFind(e); });
}

void Dispatcher::zoomFun(const platform::Event& e) {
    const std::string& name = e.targetName;
    auto& s = root_.state();
    if (name == kBackButton) {
        goBack();
        return;
    }
    if (name.empty() || hasLowercaseI(name)) return;
    if (name[0] == 's') {
        // Only a label of the root is a hotspot: the score text and its kin are passed by.
        if (root_.isLabel(name)) walkTo(name);
        return;
    }
    if (name.find("tobj") != std::string::npos) {
        s.mc = e.target->weak();
        if (s.Fintake) return;
        if (auto n = readItemNumber(name)) pickUpItem(*e.target, *n);
        return;
    }
    if (name.find("Gobj") != std::string::npos) {
        s.mc1 = e.target->weak();
        if (s.Fintake) return;
        if (auto p = readPieceName(name)) pickUpPiece(*e.target, p->set, p->piece);
    }
}

void Dispatcher::zoomFind(const platform::Event& e) {
    const std::string& name = e.targetName;
    if (!e.target || hasLowercaseI(name)) return;
    auto& s = root_.state();
    if (name.find("tobj") != std::string::npos) {
        s.mc = e.target->weak();
        e.target->handCursor = true;
    } else if (name.find("Gobj") != std::string::npos) {
        s.mc1 = e.target->weak();
        e.target->handCursor = true;
    }
}

void Dispatcher::walkTo(const std::string& label) {
    rememberDeparture(root_.state(), root_.currentLabel());
    root_.gotoLabel(label);
}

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
    s.sNO = set + 1;
    inventory_.pickUpPiece(piece, set, number);
}

}  // namespace wrenholt::navigation
