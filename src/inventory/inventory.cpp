/*
 * Keeps the bar's slots, page marks and scrolling in step while picked-up things fly into it. A
 * pick-up notes where the clip stood, hides it, scrolls to the page it will land on and sends a
 * copy there; only at the landing is the slot written, and then input is released. Slot contents
 * live in isetArr and are mirrored to the store through setSlot, while tcount and the page marks
 * in rowArr are derived from them and must be refreshed after a change. At a resume, whatever a
 * save caught in mid-air is given its slot back.
 */
#include "inventory/inventory.hpp"

#include <algorithm>

#include "inventory/page_arrows.hpp"
#include "inventory/use_targets.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::inventory {

using platform::Clip;
using platform::EventType;
using shell::kSlots;

namespace {

constexpr platform::Millis kPageScrollMs = 10, kFlightMs = 500;

}  // namespace

Inventory::Inventory(shell::GameRoot& root) : root_(root) {
    registerFrames();
}

void Inventory::registerFrames() {
    auto& stage = root_.stage();
    stage.onEnterFrame("InventoryPanel", 1, [](Clip& panel) {
        for (const char* mark : {"pill1", "pill2", "pill3", "pill4"})
            if (Clip* c = panel.child(mark)) c->mouseEnabled = false;
    });
    // Set 3, for example, has its icon at frame 4 and its refresh frame at 59: sending a slot to
    // 59 brings it back to 4 with the count written anew.
    for (int k = 1; k <= shell::kSetsInPlay; ++k) {
        // A set's icon frame writes its count; one piece shows the bare icon.
        stage.onEnterFrame("SlotIcon", k + 1, [this, k](Clip& slot) {
            Clip* count = slot.child("pon_txt" + std::to_string(k));
            if (!count) return;
            const int n = root_.state().tNo[k];
            count->setText(std::to_string(n));
            count->mouseEnabled = false;
            count->setVisible(n != 1);
        });
        // Passing through the refresh frame makes the icon frame's action run again.
        stage.onEnterFrame("SlotIcon", k + kRefreshFrameOffset,
                           [k](Clip& slot) { slot.gotoAndStop(k + 1); });
    }
}

// Slots count from 1. The result can be null, so callers test it before use.
Clip* Inventory::slot(int n) {
    return root_.find("panel_mc.obj" + std::to_string(n));
}

void Inventory::attachArrows() {
    if (Clip* r = root_.find("rmove"))
        r->on(EventType::Press, "pmove1", [this](const platform::Event&) { pmove1(); });
    if (Clip* l = root_.find("lmove"))
        l->on(EventType::Press, "pmove2", [this](const platform::Event&) { pmove2(); });
}

void Inventory::attachSlots() {
    for (int n = 1; n <= kSlots; ++n)
        if (Clip* s = slot(n)) {
            s->on(EventType::Press, "onclickobj1",
                  [this](const platform::Event& e) { onclickobj1(e); });
            s->on(EventType::Move, "onclickobjmove",
                  [this](const platform::Event& e) { onclickobjmove(e); });
        }
}

void Inventory::onclickobjmove(const platform::Event& e) {
    // While something is in flight or being dragged the cursor stays as it was; otherwise the hand
    // shows only over a slot that is not on its empty frame, 1.
    if (root_.state().Fintake || !e.currentTarget) return;
    e.currentTarget->handCursor = e.currentTarget->currentFrame() != 1;
}

void Inventory::showPage(int k) {
    auto& s = root_.state();
    // Page 1 leaves both flags false. They are set before the panel is looked up, so they hold
    // even when there is no strip to scroll. k must be a page from 1 to 6, as it also indexes
    // kPageX.
    s.chk[shell::kMiddlePageFlag] = k >= 2 && k <= 5;
    s.chk[shell::kLastPageFlag] = k == 6;
    Clip* panel = root_.find("panel_mc");
    if (!panel) return;
    root_.stage().tween(*panel, {kPageX[k], panel->y()}, kPageScrollMs,
                        [this] { applyArrowLook(root_); });
}

namespace {

// The marks each arrow looks for under itself, in the order it looks.
constexpr PageStep kRightSteps[] = {
    {"pill2", 2}, {"pill3", 3}, {"pill4", 4}, {"pill5", 5}, {"pill1", 6}};
// Each table belongs to its arrow: pill2 under the right arrow leads to page 2, under the left
// arrow to page 1.
constexpr PageStep kLeftSteps[] = {
    {"pill2", 1}, {"pill3", 2}, {"pill4", 3}, {"pill11", 4}, {"pill12", 5}};

}  // namespace

// An arrow at the end of the strip shows its end mark and does nothing.
void Inventory::stepBy(const char* arrowName, std::span<const PageStep> steps) {
    Clip* arrow = root_.find(arrowName);
    Clip* end = arrow ? arrow->child("endpoint1") : nullptr;
    if (!arrow || !end || end->visible()) return;
    // The page to show is not computed from a stored page number but read from the mark the arrow
    // touches, so moving a mark or an arrow in the art changes the paging. The first touching mark
    // wins; if none touches, the press has no effect and gives no feedback.
    for (const auto& [mark, page] : steps) {
        Clip* m = root_.find(std::string("panel_mc.") + mark);
        if (m && arrow->hitTestObject(*m)) {
            root_.feedback(shell::Feedback::PageTurn);
            return showPage(page);
        }
    }
}

void Inventory::pmove1() {
    stepBy("rmove", kRightSteps);
}

void Inventory::pmove2() {
    stepBy("lmove", kLeftSteps);
}

namespace {

// 0 when every slot is taken.
int lowestEmptySlot(const shell::GameState& s) {
    // Only code 1 means empty; any other value counts as taken.
    for (int n = 1; n <= kSlots; ++n)
        if (s.isetArr.intAt(n) == 1) return n;
    return 0;
}

}  // namespace

// Both results are read from isetArr, so a slot that changes must be written before this is
// called, as the landings do.
void Inventory::checkCount() {
    auto& s = root_.state();
    s.tcount = lowestEmptySlot(s);
    spannerFun();
}

namespace {

bool pageFull(const shell::GameState& s, int page) {
    // Page 2 covers slots 10 (9 * 2 - 8) to 18 (9 * 2).
    for (int n = 9 * page - 8; n <= 9 * page; ++n)
        if (s.isetArr.intAt(n) == 1) return false;
    return true;
}

}  // namespace

// A page is looked at only when the one before it is marked full; going upward lets a newly full
// page open the check of the next in the same pass. If pages 1 and 2 are full and slot 5 empties,
// page 1 loses its mark while page 2 keeps its own, since emc() clears only pages with room.
void Inventory::spannerFun() {
    auto& s = root_.state();
    s.rowArr.set(1, pageFull(s, 1) ? 1 : 0);
    for (int k = 2; k <= 6; ++k)
        if (s.rowArr.intAt(k - 1) == 1) s.rowArr.set(k, pageFull(s, k) ? 1 : 0);
    emc();
}

void Inventory::emc() {
    auto& s = root_.state();
    for (int k = 1; k <= 6; ++k)
        if (!pageFull(s, k)) s.rowArr.set(k, 0);
}

void Inventory::takkk(std::function<void()> flight) {
    emc();
    const auto& row = root_.state().rowArr;
    for (int k = 1; k <= 6; ++k) {
        // The first unmarked page whose predecessor is full: with slots 1 to 9 taken and 10 free,
        // that is page 2. This agrees with the lowest empty slot that the flight then picks.
        if ((k == 1 || row.intAt(k - 1) == 1) && row.intAt(k) == 0) {
            showPage(k);
            // Starts alongside the scroll, not after it; the scroll takes 10 ms and the flight
            // 500.
            flight();
            return;
        }
    }
}

// Must run before the flight, as tweenFun starts the copy from this point. A clip without a parent
// gives its own coordinates unconverted.
void Inventory::attachInv(Clip& c) {
    auto& s = root_.state();
    platform::Point p =
        c.parent() ? c.parent()->localToGlobal({c.x(), c.y()}) : platform::Point{c.x(), c.y()};
    s.xPos.set(1, p.x);
    s.yPos.set(1, p.y);
}

// Needs objNO and the start point set beforehand. The blocker shown here stays up until land()
// hides it.
void Inventory::tweenFun(int landingSlot, std::function<void()> landed) {
    auto& s = root_.state();
    if (Clip* blocker = root_.find("stopAction_mc")) blocker->setVisible(true);
    s.invObj = root_.stage().create("objclass", "invObj");
    Clip* cont = root_.find("cont");
    // Without a copy to fly, the landing step runs at once, so the pick-up is still recorded.
    if (!s.invObj || !cont) return landed();
    cont->addChild(s.invObj);
    s.invObj->gotoAndStop(s.objNO);
    s.invObj->setScale(1, 1);
    s.invObj->setPosition(s.xPos.realAt(1), s.yPos.realAt(1));
    root_.stage().tween(*s.invObj, {s.posx.realAt(landingSlot), s.posy.realAt(landingSlot)},
                        kFlightMs, std::move(landed));
}

// Changes the record in memory and in the store together, but not the slot's icon, which the
// caller sets.
void Inventory::setSlot(int n, int code) {
    root_.state().isetArr.set(n, code);
    root_.services().store->set(root_.saveKeys().Invcount[n], code);
}

// Comes last in a landing: clearing Fintake lets slots be pressed again, so the slot must already
// be written.
void Inventory::land() {
    auto& s = root_.state();
    removeCopy();
    s.Fintake = false;
    if (Clip* blocker = root_.find("stopAction_mc")) blocker->setVisible(false);
}

void Inventory::pickUpItem(Clip& item, int n) {
    auto& s = root_.state();
    // Counted as taken from the start of the flight, before any slot holds it; a save in between
    // is what repairInterruptedFlights mends.
    s.invArr.set(n, 1);
    s.objNO = n + 1;
    attachInv(item);
    item.setVisible(false);
    takkk([this, code = s.objNO, n] {
        // Refreshes tcount, which may date from before the last slot change. The slot is then
        // fixed for the whole flight, so the copy's goal and the slot written at landing are the
        // same.
        checkCount();
        const int landing = root_.state().tcount;
        tweenFun(landing, [this, landing, code, n] {
            if (Clip* icon = slot(landing)) icon->gotoAndStop(code);
            setSlot(landing, code);
            // Taken and in the bar reach the store together: a quit before the next save must
            // not leave the item in the bar and in its scene as well.
            if (n >= 1 && n < static_cast<int>(root_.saveKeys().IOArr.size()))
                root_.services().store->set(root_.saveKeys().IOArr[n], 1);
            checkCount();
            land();
        });
    });
}

void Inventory::pickUpPiece(Clip& piece, int set, int number) {
    auto& s = root_.state();
    s.tNo[set] += 1;
    s.bArr[set].set(number, 1);
    s.objNO = set + 1;
    attachInv(piece);
    piece.setVisible(false);
    auto flight = [this, set] {
        auto& st = root_.state();
        // The first piece claims the lowest empty slot for its set, and later pieces fly to that
        // same slot. A claim of slot 12 records page 2.
        if (!st.get[set]) {
            checkCount();
            st.get[set] = true;
            st.atNum[set] = st.tcount;
            st.inchk[set].set(1, pageOf(st.tcount));
        }
        const int landing = st.atNum[set];
        tweenFun(landing, [this, set, landing] {
            // Goes through the refresh frame because a further piece finds the icon frame already
            // showing, and the count has to be written again.
            if (Clip* icon = slot(landing)) icon->gotoAndStop(set + kRefreshFrameOffset);
            setSlot(landing, set + 1);
            checkCount();
            root_.changeFrame();
            land();
        });
    };
    // 0 means the set has no page yet, so takkk chooses one; otherwise the strip scrolls to the
    // page where the set already sits.
    const int page = s.inchk[set].intAt(1);
    if (page == 0) {
        takkk(flight);
    } else {
        showPage(page);
        flight();
    }
}

// A save can fall inside a flight or a drag, when a piece or an item is counted as taken but is
// neither in a slot nor placed. What the record says was picked up and not yet used goes back
// into the bar. A sound save is left as it is, page marks never set included.
void Inventory::repairInterruptedFlights() {
    auto& s = root_.state();
    bool repaired = false;
    // Pieces picked up minus places filled is what the bar should hold: 5 picked up and 3 placed
    // leave 2. For a last piece caught in a drag, tNo is 0 and the slot is empty, so the count
    // returns to 1 and the slot gets its code K + 1 again.
    for (const auto& h : kHolders) {
        const int k = h.set;
        int held = 0;
        for (int p = 1; p <= 30; ++p)
            held += s.bArr[k].intAt(p) == 1 ? 1 : 0;
        for (int i = 1; i <= h.places(); ++i)
            held -= s.holders[h.list].intAt(i) == 2 ? 1 : 0;
        if (held <= 0) continue;
        // The count is only ever raised here, never lowered.
        if (s.tNo[k] < held) {
            s.tNo[k] = held;
            repaired = true;
        }
        if (!s.get[k] || s.atNum[k] < 1 || s.atNum[k] > kSlots) {
            const int free = lowestEmptySlot(s);
            if (free == 0) continue;
            s.get[k] = true;
            s.atNum[k] = free;
            s.inchk[k].set(1, pageOf(free));
            repaired = true;
        }
        if (s.isetArr.intAt(s.atNum[k]) != k + 1) {
            setSlot(s.atNum[k], k + 1);
            repaired = true;
        }
    }
    for (const auto& u : kSockets) {
        bool held = false;
        for (int n = 1; n <= kSlots; ++n)
            held = held || s.isetArr.intAt(n) == u.item + 1;
        // An item in the bar was taken, even when the quit came before its flag was saved.
        if (held && s.invArr.intAt(u.item) != 1) {
            s.invArr.set(u.item, 1);
            repaired = true;
        }
        // Nothing to give back when the item is in the bar, was never taken, or has its ckk flag
        // set as used.
        if (held || s.invArr.intAt(u.item) != 1 || s.ckk[u.ckk]) continue;
        // setSlot updates isetArr at once, so the next item restored finds a different slot.
        if (const int free = lowestEmptySlot(s)) {
            setSlot(free, u.item + 1);
            repaired = true;
        }
    }
    // Only the records were changed, not the icons; tcount and the page marks are now brought in
    // line with them.
    if (repaired) checkCount();
}

}  // namespace wrenholt::inventory
