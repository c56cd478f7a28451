/*
 * Compares the counts and flags kept in the game state with each other and with the clips on the
 * stage, and returns one sentence for each mismatch. ownershipFaults takes the sets first, then
 * the items that have a socket, then the bar's slots, and last walks the stage with takenButShown.
 * A mismatch does not end the run, so one slip can be reported by several checks.
 */
#include "game/ownership_check.hpp"

#include "inventory/inventory.hpp"
#include "inventory/use_targets.hpp"
#include "navigation/piece_name.hpp"

namespace wrenholt::game {

namespace {

// Callers pass a set or item number plus 1, so set 3 is looked up as code 4. All slots are counted
// instead of stopping at the first match, so that a thing held twice shows up as 2.
int slotsHolding(const shell::GameState& s, int code) {
    int n = 0;
    for (int i = 1; i <= shell::kSlots; ++i)
        n += s.isetArr.intAt(i) == code ? 1 : 0;
    return n;
}

// Taken things still shown in the scene (inside open containers too).
void takenButShown(const shell::GameState& s, const platform::Clip& c,
                   std::vector<std::string>& faults) {
    // An invisible clip hides its children too, so the whole branch under it is skipped.
    if (!c.visible()) return;
    const std::string& name = c.name();
    // A name with a small i in it is passed over, but the clip's children are still visited below.
    if (name.find('i') == std::string::npos) {
        if (name.find("tobj") != std::string::npos) {
            if (auto n = navigation::readItemNumber(name); n && s.invArr.intAt(*n) == 1)
                faults.push_back(name + " is taken but still lies in the scene");
        } else if (name.find("Gobj") != std::string::npos) {
            // The set number is checked against the sets in play before it indexes bArr.
            if (auto p = navigation::readPieceName(name); p && p->set >= 1 &&
                                                          p->set <= shell::kSetsInPlay &&
                                                          s.bArr[p->set].intAt(p->piece) == 1)
                faults.push_back(name + " is taken but still lies in the scene");
        }
    }
    for (const auto& child : c.children())
        takenButShown(s, *child, faults);
}

}  // namespace

std::vector<std::string> ownershipFaults(Game& game) {
    shell::GameState& s = game.root().state();
    std::vector<std::string> faults;
    auto fault = [&faults](const std::string& what) { faults.push_back(what); };
    // The checks go on after this, so later faults may come only from the movement.
    if (s.Fintake) fault("a flight or a drag is still under way");

    for (const auto& h : inventory::kHolders) {
        const int k = h.set;
        const std::string set = "set " + std::to_string(k);
        int picked = 0, placed = 0;
        for (int p = 1; p <= 30; ++p)
            picked += s.bArr[k].intAt(p) == 1 ? 1 : 0;
        const shell::List& places = s.holders[h.list];
        for (int i = 1; i <= h.places(); ++i)
            placed += places.intAt(i) == 2 ? 1 : 0;
        const int held = s.tNo[k];
        // With 5 picked up, 3 held and 1 placed, 5 differs from 4 and the set is reported.
        if (picked != held + placed)
            fault(set + ": " + std::to_string(picked) + " picked up, but " + std::to_string(held) +
                  " held and " + std::to_string(placed) + " placed");
        const int slots = slotsHolding(s, k + 1);
        if (held > 0) {
            // A held set needs its get flag, exactly one slot with its code, and atNum naming that
            // slot. The page is compared only once these agree, since it is worked out from atNum.
            if (!s.get[k] || slots != 1 || s.isetArr.intAt(s.atNum[k]) != k + 1)
                fault(set + ": " + std::to_string(held) + " held, but " + std::to_string(slots) +
                      " slots hold it and its slot is " + std::to_string(s.atNum[k]));
            else if (s.inchk[k].intAt(1) != inventory::pageOf(s.atNum[k]))
                fault(set + ": its slot's page is not " + std::to_string(s.inchk[k].intAt(1)));
        } else if (held < 0 || slots != 0 || s.get[k]) {
            // With none held, no slot may keep the code and the get flag must be down. A negative
            // count lands here too.
            fault(set + ": " + std::to_string(held) + " held, but " + std::to_string(slots) +
                  " slots hold it");
        }
    }

    for (const auto& u : inventory::kSockets) {
        const std::string item = "item " + std::to_string(u.item);
        // Item 14 has code 15: found in one slot while its socket's flag is also set, it makes 2
        // places where a taken item may have 1.
        const int places = slotsHolding(s, u.item + 1) + (s.ckk[u.ckk] ? 1 : 0);
        const bool taken = s.invArr.intAt(u.item) == 1;
        if (places != (taken ? 1 : 0))
            fault(item + (taken ? " is taken" : " is not taken") + ", but it is in " +
                  std::to_string(places) + " slots and sockets");
    }

    platform::Clip* panel = game.root().find("panel_mc");
    for (int n = 1; panel && n <= shell::kSlots; ++n) {
        platform::Clip* slot = panel->child("obj" + std::to_string(n));
        const int code = s.isetArr.intAt(n);
        const std::string name = "slot " + std::to_string(n);
        if (!slot) continue;
        if (slot->currentFrame() != code)
            fault(name + " shows frame " + std::to_string(slot->currentFrame()) + " but holds " +
                  std::to_string(code));
        const int k = code - 1;
        // Codes 2 to 14 are sets 1 to 13; other codes carry no count to compare.
        if (code < 2 || code > 14) continue;
        platform::Clip* count = slot->child("pon_txt" + std::to_string(k));
        // A missing or hidden count reads as 1, so a single piece passes without a text, while 3
        // held pieces with a hidden text are reported.
        const std::string shown = count && count->visible() ? count->text() : "1";
        if (shown != std::to_string(s.tNo[k]))
            fault(name + " shows a count of " + shown + " for " + std::to_string(s.tNo[k]) +
                  " pieces");
    }

    takenButShown(s, game.stage().root(), faults);
    return faults;
}

}  // namespace wrenholt::game
