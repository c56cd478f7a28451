#include "checks.hpp"

#include "game/inspect.hpp"
#include "inventory/use_targets.hpp"

namespace wrenholt::monkey {

namespace {

constexpr int kSlots = 54;
constexpr int kFirstScene = 5, kLastScene = 84;

bool shown(game::Game& game, const std::string& name) {
    platform::Clip* c = game::findElement(game.stage(), name);
    return c && c->visibleOnStage();
}

}  // namespace

bool inPlay(game::Game& game) {
    int f = game.stage().root().currentFrame();
    return f >= kFirstScene && f <= kLastScene;
}

bool paused(game::Game& game) {
    return shown(game, "pauseBg");
}

std::vector<std::string> checkAtRest(game::Game& game) {
    std::vector<std::string> problems;
    auto& s = game.root().state();
    auto say = [&](const std::string& p) { problems.push_back(p); };
    if (s.Fintake) say("Fintake is still set");
    if (shown(game, "stopAction_mc")) say("the input blocker stopAction_mc is still shown");

    // Slots holding each code, from the record.
    std::vector<int> slotsOf(70, 0);
    for (int n = 1; n <= kSlots; ++n) {
        int code = s.isetArr.intAt(n);
        if (code >= 0 && code < static_cast<int>(slotsOf.size())) ++slotsOf[code];
    }

    for (const auto& h : inventory::kHolders) {
        const int k = h.set;
        int picked = 0, placed = 0;
        for (int p = 1; p <= h.places(); ++p)
            picked += s.bArr[k].intAt(p) == 1 ? 1 : 0;
        for (int i = 1; i <= h.places(); ++i)
            placed += s.holders[h.list].intAt(i) == 2 ? 1 : 0;
        const std::string set = "set " + std::to_string(k) + ": ";
        if (picked != s.tNo[k] + placed)
            say(set + std::to_string(picked) + " pieces picked, but " + std::to_string(s.tNo[k]) +
                " held and " + std::to_string(placed) + " placed");
        if (s.get[k] != (s.tNo[k] > 0))
            say(set + "get" + std::to_string(k) + " is " + (s.get[k] ? "true" : "false") +
                " with " + std::to_string(s.tNo[k]) + " pieces held");
        if (slotsOf[k + 1] != (s.get[k] ? 1 : 0))
            say(set + "shown in " + std::to_string(slotsOf[k + 1]) + " slots");
        if (s.get[k] && s.isetArr.intAt(s.atNum[k]) != k + 1)
            say(set + "its slot " + std::to_string(s.atNum[k]) + " holds code " +
                std::to_string(s.isetArr.intAt(s.atNum[k])));
    }
    for (const auto& u : inventory::kSockets) {
        const bool taken = s.invArr.intAt(u.item) == 1;
        const int places = slotsOf[u.item + 1] + (s.ckk[u.ckk] ? 1 : 0);
        if (places != (taken ? 1 : 0))
            say("item " + std::to_string(u.item) + (taken ? " (taken)" : " (not taken)") +
                " is in " + std::to_string(slotsOf[u.item + 1]) + " slots and " +
                (s.ckk[u.ckk] ? "its socket" : "no socket"));
    }
    if (game::findElement(game.stage(), "panel_mc")) {
        for (int n = 1; n <= kSlots; ++n) {
            platform::Clip* slot =
                game::findElement(game.stage(), "panel_mc.obj" + std::to_string(n));
            if (!slot) continue;
            if (slot->currentFrame() != s.isetArr.intAt(n))
                say("slot " + std::to_string(n) + " shows frame " +
                    std::to_string(slot->currentFrame()) + " but the record holds " +
                    std::to_string(s.isetArr.intAt(n)));
        }
    }
    return problems;
}

}  // namespace wrenholt::monkey
