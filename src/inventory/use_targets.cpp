#include "inventory/use_targets.hpp"

#include "inventory/inventory.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::inventory {

using platform::Clip;

namespace {

constexpr platform::Millis kHolderOpensMs = 500, kSocketFillsMs = 400;

bool holderComplete(const HolderUse& h, const shell::List& places) {
    for (int i = 1; i <= h.places(); ++i)
        if (places.intAt(i) != 2) return false;
    return true;
}

bool tryHolder(shell::GameRoot& root, Inventory& inventory, const HolderUse& h, Clip& copy) {
    auto& s = root.state();
    Clip* holder = root.find(h.holder);
    if (!holder) return false;
    auto& places = s.holders[h.list];
    for (int i = 1; i <= h.places(); ++i) {
        Clip* place = holder->child(std::string(1, h.place) + std::to_string(i));
        if (!copy.visible() || places.intAt(i) != 1 || !place || place->currentFrame() != 1 ||
            !copy.hitTestObject(*place))
            continue;
        inventory.endDrag();
        place->gotoAndStop(2);
        if (s.tNo[h.set] == 0) {
            s.get[h.set] = false;
            s.inchk[h.set].set(1, 0);
        }
        places.set(i, 2);
        inventory.emc();
        root.feedback(shell::Feedback::Placing);
        if (holderComplete(h, places)) {
            s.hkk[h.hkk] = true;
            root.feedback(shell::Feedback::Solving);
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
    if (!socket || !copy.visible() || s.ckk[u.ckk] || socket->currentFrame() != 1 ||
        !copy.hitTestObject(*socket))
        return false;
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

bool overAUseTarget(shell::GameRoot& root, const Clip& copy) {
    const std::string scene = root.currentLabel();
    auto under = [&](const char* scn, const char* name) {
        const Clip* target = scene == scn ? root.find(name) : nullptr;
        return target && target->visibleOnStage() && copy.hitTestObject(*target);
    };
    for (const auto& h : kHolders)
        if (under(h.scene, h.holder)) return true;
    for (const auto& u : kSockets)
        if (under(u.scene, u.socket)) return true;
    return false;
}

}  // namespace wrenholt::inventory
