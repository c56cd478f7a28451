// Dragging an item out of its slot: the enlarged copy follows the pointer; at the release the
// uses of the scene are tried, and a miss, or a touch of a return zone, flies it back; a drop on
// a target that does not take it is refused aloud.
#include "inventory/inventory.hpp"
#include "inventory/use_targets.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::inventory {

using platform::Clip;
using platform::EventType;

namespace {

constexpr platform::Millis kFlightBackMs = 500;
constexpr double kDragScale = 1.4;

bool isSet(int code) {
    return code > kCodeOffset && code <= shell::kSetsInPlay + kCodeOffset;
}

// What set K's slot shows while one of its pieces is away: its refresh frame.
int refreshFrameOf(int code) {
    return code - kCodeOffset + kRefreshFrameOffset;
}

}  // namespace

void Inventory::onclickobj1(const platform::Event& e) {
    auto& s = root_.state();
    Clip* pressed = e.currentTarget;
    if (!pressed || pressed->currentFrame() == 1 || s.Fintake || !root_.inPlay()) return;
    root_.snd();
    drag_ = DragPhase::Following;
    s.objNO = pressed->currentFrame();
    const int slotNumber = std::atoi(pressed->name().c_str() + 3);
    if (isSet(s.objNO)) {
        const int k = s.objNO - kCodeOffset;
        s.tNo[k] -= 1;
        s.Fintake = true;
        s.iobjNO = slotNumber;
        if (Clip* setSlot = slot(s.atNum[k])) setSlot->gotoAndStop(refreshFrameOf(s.objNO));
        iTweenFun();
        if (s.tNo[k] == 0) {
            pressed->gotoAndStop(1);
            this->setSlot(slotNumber, 1);
            spannerFun();
        }
        root_.changeFrame();
    } else {
        s.Fintake = true;
        s.iobjNO = slotNumber;
        setSlot(slotNumber, 1);
        pressed->gotoAndStop(1);
        iTweenFun();
    }
}

void Inventory::iTweenFun() {
    auto& s = root_.state();
    auto& stage = root_.stage();
    s.invObj = stage.create("objclass", "invObj");
    Clip* cont = root_.find("cont");
    if (!s.invObj || !cont) {
        // Nothing to drag: the item goes straight back.
        drag_ = DragPhase::FlyingBack;
        return next2();
    }
    cont->addChild(s.invObj);
    s.invObj->gotoAndStop(isSet(s.objNO) ? refreshFrameOf(s.objNO) : s.objNO);
    platform::Point at = cont->globalToLocal(stage.pointer());
    s.invObj->setPosition(at.x, at.y);
    s.invObj->setScale(kDragScale, kDragScale);
    s.invObj->handCursor = true;
    stage.follow(s.invObj.get());
    s.invObj->on(EventType::Move, "onclickMOVE", [this](const platform::Event&) { onclickMOVE(); });
    stage.on(EventType::Release, "onclickUP", [this](const platform::Event&) { onclickUP(); });
}

void Inventory::onclickMOVE() {
    auto& s = root_.state();
    if (!s.invObj || drag_ != DragPhase::Following) return;
    for (const char* zone : {"rhit1", "rhit2", "rhit3"})
        if (Clip* z = root_.find(zone); z && s.invObj->hitTestObject(*z)) return flyBack();
}

// The release listener stays until the drag has ended, but only the release of the pointer that
// drags the copy counts: the copy on its way back is not dropped again.
void Inventory::onclickUP() {
    if (drag_ != DragPhase::Following) return;
    if (useDraggedItem(root_, *this)) return;
    if (Clip* refused = targetUnderCopy(root_)) {
        root_.feedback(shell::Feedback::Refusal);
        root_.stage().cues().push(platform::Cue::Kind::Refused, refused->weak());
    }
    flyBack();
}

void Inventory::flyBack() {
    auto& s = root_.state();
    auto& stage = root_.stage();
    if (!s.invObj || drag_ != DragPhase::Following) return;
    drag_ = DragPhase::FlyingBack;
    stage.follow(nullptr);
    s.invObj->off(EventType::Move, "onclickMOVE");
    Clip* home = slot(s.iobjNO);
    Clip* panel = root_.find("panel_mc");
    platform::Point to =
        home && panel ? panel->localToGlobal({home->x(), home->y()}) : platform::Point{};
    if (Clip* cont = root_.find("cont")) to = cont->globalToLocal(to);
    stage.tween(*s.invObj, to, kFlightBackMs, [this] { next2(); });
}

void Inventory::next2() {
    auto& s = root_.state();
    if (drag_ != DragPhase::FlyingBack) return;
    drag_ = DragPhase::None;
    root_.stage().off(EventType::Release, "onclickUP");
    s.Fintake = false;
    if (isSet(s.objNO)) {
        const int k = s.objNO - kCodeOffset;
        s.tNo[k] += 1;
        if (Clip* setSlot = slot(s.atNum[k])) setSlot->gotoAndStop(refreshFrameOf(s.objNO));
        root_.changeFrame();
    } else if (Clip* home = slot(s.iobjNO)) {
        home->gotoAndStop(s.objNO);
    }
    setSlot(s.iobjNO, s.objNO);
    removeCopy();
}

void Inventory::endDrag() {
    auto& s = root_.state();
    drag_ = DragPhase::None;
    root_.stage().off(EventType::Release, "onclickUP");
    root_.stage().follow(nullptr);
    if (s.invObj) s.invObj->off(EventType::Move, "onclickMOVE");
    s.Fintake = false;
    removeCopy();
}

void Inventory::removeCopy() {
    auto& s = root_.state();
    if (!s.invObj) return;
    s.invObj->setVisible(false);
    if (Clip* cont = root_.find("cont")) cont->removeChild(s.invObj.get());
}

}  // namespace wrenholt::inventory
