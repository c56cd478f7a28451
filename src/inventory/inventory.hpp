// The inventory bar: 54 slots in six pages of nine on one strip that scrolls by whole pages,
// and the pick-up of single items and set pieces, whose copies fly into their slots.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "platform/clip.hpp"
#include "shell/game_state.hpp"

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::inventory {

// A page mark an arrow looks for under itself, and the page it then shows.
struct PageStep {
    const char* mark;
    int page;
};

using shell::kPageX;

// What a slot shows as its frame (its content code): 1 when empty, set K as K + 1, single item n
// as n + 1, and set K's refresh frame as K + kRefreshFrameOffset.
inline constexpr int kEmptyCode = 1, kCodeOffset = 1, kRefreshFrameOffset = 56;

// 1 for slots 1 to 9, ... 6 for slots 46 to 54.
inline constexpr int pageOf(int slot) {
    return (slot - 1) / 9 + 1;
}

class Inventory {
  public:
    explicit Inventory(shell::GameRoot& root);

    // Attaches the arrows' press handlers (each arrival at the first scene; a second call
    // changes nothing) and the slots' hover handlers (once per game).
    void attachArrows();
    void attachSlots();

    // mFirst .. mSixth: scrolls the strip to page k, then shows that page's arrow look.
    void showPage(int k);
    void pmove1();
    void pmove2();

    // checkCount: the lowest empty slot into tcount (0 when none), then spannerFun.
    void checkCount();
    void spannerFun();
    // Clears the page-full mark of every page that has an empty slot again.
    void emc();

    // Rules 4 and 5 of the dispatcher hand over here, sound played and Fintake set.
    void pickUpItem(platform::Clip& item, int n);
    void pickUpPiece(platform::Clip& piece, int set, int number);

    // At a resume: gives back a slot to what a save during a flight or a drag left without one,
    // and counts as taken every item a slot holds.
    void repairInterruptedFlights();

    // A use took the dragged item: the copy goes, the drag's listeners with it.
    void endDrag();
    // The copy follows the pointer: a release now is a drop.
    bool dragging() const { return drag_ == DragPhase::Following; }

  private:
    void registerFrames();
    void stepBy(const char* arrowName, std::span<const PageStep> steps);
    void attachInv(platform::Clip& c);
    // Shows the first page with an empty slot, then starts the flight there.
    void takkk(std::function<void()> flight);
    void tweenFun(int landingSlot, std::function<void()> landed);
    void next1();
    void nex(int set);
    void land();
    void setSlot(int slot, int code);
    platform::Clip* slot(int n);
    void onclickobjmove(const platform::Event& e);
    void onclickobj1(const platform::Event& e);
    void iTweenFun();
    void onclickMOVE();
    void onclickUP();
    void flyBack();
    // The end of every flight back: the item is in its slot again, counted and saved.
    void next2();
    void removeCopy();

    shell::GameRoot& root_;
    // Where the drag that a slot press started stands: a press starts one, and it ends exactly
    // once, placed or flown back; a second release or a touch during the flight back is ignored.
    enum class DragPhase { None, Following, FlyingBack };
    DragPhase drag_ = DragPhase::None;
};

}  // namespace wrenholt::inventory
