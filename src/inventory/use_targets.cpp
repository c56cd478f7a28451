/*
 * Decides whether the dragged copy may go into a holder's place or a socket of the current scene,
 * and carries out the drop. The checks freePlace and socketTakes change no game state and serve
 * both the drop (useDraggedItem) and the preview (acceptingTarget), so the two judge a copy by the
 * same tests, holders before sockets. A drop that is taken updates the game state and the clip's
 * frame together, ends the drag and may leave a delayed frame change on the stage.
 */
#include "inventory/use_targets.hpp"

#include "inventory/inventory.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::inventory {

using platform::Clip;

namespace {

constexpr platform::Millis kHolderOpensMs = 500, kSocketFillsMs = 400;

// Places count from 1 and the value 2 marks a filled one; a single place with any other value
// keeps the holder shut.
bool holderComplete(const HolderUse& h, const shell::List& places) {
    for (int i = 1; i <= h.places(); ++i)
        if (places.intAt(i) != 2) return false;
    return true;
}

// The lowest-numbered empty place of the holder that the copy overlaps, and its number. A copy
// that overlaps no place at all but whose middle lies on the holder's own drawn body (inside or
// between its ring of places) goes to the lowest-numbered empty place: the holder takes a drop
// anywhere on what it looks like, but for a place already filled.
Clip* freePlace(shell::GameRoot& root, const HolderUse& h, const Clip& copy, int& number) {
    Clip* holder = root.find(h.holder);
    if (!holder || !copy.visible()) return nullptr;
    const auto& places = root.state().holders[h.list];
    auto placeOf = [&](int i) {
        return holder->child(std::string(1, h.place) + std::to_string(i));
    };
    // The record and the clip must agree that the place is empty: value 1 and frame 1. tryHolder
    // moves both to 2.
    auto empty = [&](const Clip& place, int i) {
        return places.intAt(i) == 1 && place.currentFrame() == 1;
    };
    bool overAPlace = false;
    for (int i = 1; i <= h.places(); ++i) {
        Clip* place = placeOf(i);
        if (!place || !copy.hitTestObject(*place)) continue;
        overAPlace = true;
        if (empty(*place, i)) {
            number = i;
            return place;
        }
    }
    // The copy touched only places that can't take it, so the drop is refused here instead of
    // slipping to an empty place elsewhere on the holder.
    if (overAPlace) return nullptr;
    // artContains wants a point in the holder's own space, so the middle is worked out on the
    // stage and converted: a copy at x 100 and 40 wide is tested at stage x 120.
    const platform::Rect b = copy.stageBounds();
    if (!holder->artContains(holder->globalToLocal({b.x + b.w / 2, b.y + b.h / 2}))) return nullptr;
    for (int i = 1; i <= h.places(); ++i)
        if (Clip* place = placeOf(i); place && empty(*place, i)) {
            number = i;
            return place;
        }
    return nullptr;
}

bool socketTakes(shell::GameRoot& root, const SocketUse& u, const Clip& copy) {
    Clip* socket = root.find(u.socket);
    return socket && copy.visible() && !root.state().ckk[u.ckk] && socket->currentFrame() == 1 &&
           copy.hitTestObject(*socket);
}

bool tryHolder(shell::GameRoot& root, Inventory& inventory, const HolderUse& h, Clip& copy) {
    auto& s = root.state();
    Clip* holder = root.find(h.holder);
    auto& places = s.holders[h.list];
    int i = 0;
    // freePlace reads the copy's position and visibility, so it has to run before endDrag.
    if (Clip* place = freePlace(root, h, copy, i)) {
        inventory.endDrag();
        place->gotoAndStop(2);
        if (s.tNo[h.set] == 0) {
            s.get[h.set] = false;
            s.inchk[h.set].set(1, 0);
        }
        // Must be recorded before the completeness test, or the last piece would not count: 2, 2,
        // 1 becomes 2, 2, 2 and the holder is complete.
        places.set(i, 2);
        inventory.emc();
        root.feedback(shell::Feedback::Placing);
        if (holderComplete(h, places)) {
            s.hkk[h.hkk] = true;
            root.feedback(shell::Feedback::Solving);
            // The solved flag is already set while the clip changes frame only after the delay.
            // The callback holds root by reference, so root must outlive the wait.
            root.stage().delayFor(*holder, kHolderOpensMs, [&root, frame = h.openFrame](Clip& c) {
                c.gotoAndStop(frame);
                root.feedback(shell::Feedback::Opening);
            });
        }
        return true;
    }
    return false;
}

bool trySocket(shell::GameRoot& root, Inventory& inventory, const SocketUse& u, Clip& copy) {
    auto& s = root.state();
    Clip* socket = root.find(u.socket);
    // socketTakes also fails when the socket was not found, which is why the pointer is used below
    // without a test of its own.
    if (!socketTakes(root, u, copy)) return false;
    s.ckk[u.ckk] = true;
    inventory.endDrag();
    socket->gotoAndStop(2);
    root.feedback(shell::Feedback::Placing);
    root.stage().delayFor(*socket, kSocketFillsMs, [&root](Clip& c) {
        c.gotoAndStop(3);
        root.feedback(shell::Feedback::Opening);
    });
    inventory.emc();
    return true;
}

}  // namespace

// objNO is one more than the number in the tables: set 1, the "red" holder of s10, needs objNO 2.
// A refusal moves on to the next row, but the first success must return at once, because the drag
// of the copy has then ended.
bool useDraggedItem(shell::GameRoot& root, Inventory& inventory) {
    auto& s = root.state();
    if (!s.invObj) return false;
    const std::string scene = root.currentLabel();
    for (const auto& h : kHolders)
        if (scene == h.scene && s.objNO == h.set + 1 && tryHolder(root, inventory, h, *s.invObj))
            return true;
    for (const auto& u : kSockets)
        if (scene == u.scene && s.objNO == u.item + 1 && trySocket(root, inventory, u, *s.invObj))
            return true;
    return false;
}

// Walks the tables in the same order as useDraggedItem but only asks; the place number that
// freePlace reports is dropped.
Clip* acceptingTarget(shell::GameRoot& root) {
    auto& s = root.state();
    if (!s.invObj) return nullptr;
    const std::string scene = root.currentLabel();
    int number = 0;
    for (const auto& h : kHolders)
        if (scene == h.scene && s.objNO == h.set + 1)
            if (Clip* place = freePlace(root, h, *s.invObj, number)) return place;
    for (const auto& u : kSockets)
        if (scene == u.scene && s.objNO == u.item + 1 && socketTakes(root, u, *s.invObj))
            return root.find(u.socket);
    return nullptr;
}

Clip* targetUnderCopy(shell::GameRoot& root) {
    auto& s = root.state();
    if (!s.invObj || !s.invObj->visible()) return nullptr;
    const std::string scene = root.currentLabel();
    auto under = [&](const char* scene_, const char* name) -> Clip* {
        Clip* c = scene == scene_ ? root.find(name) : nullptr;
        // visibleOnStage looks at the parents too, so a holder or socket inside a hidden clip does
        // not count.
        return c && c->visibleOnStage() && s.invObj->hitTestObject(*c) ? c : nullptr;
    };
    for (const auto& h : kHolders)
        if (Clip* c = under(h.scene, h.holder)) return c;
    for (const auto& u : kSockets)
        if (Clip* c = under(u.scene, u.socket)) return c;
    return nullptr;
}

}  // namespace wrenholt::inventory
