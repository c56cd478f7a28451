// The views the land's proofs of what a player sees look at: every root frame a player can reach,
// as a new game finds it and with every container and reveal opened, on a bare stage (the land's
// own look of the frame, the bar and its overlays hidden, no rule moving anything). And what in
// them a tap or a drop is meant for.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/rules.hpp"
#include "platform/stage.hpp"

namespace wrenholt::game {

struct ViewState {
    std::string view;  // the root label
    int frame = 0;
    bool opened = false;
    // How a line names it: "s1" or "s1 (everything opened)".
    std::string name() const;
};

// The names of the root's placements that stand over every view: the bar and its overlays.
std::set<std::string> overEveryView(const content::Land& land);

// Calls `look` once per reachable view and state, each time on a stage of its own.
void forEachViewState(const content::Land& land, const Rules& rules,
                      const std::function<void(platform::Stage&, const ViewState&)>& look);

// Whether it is a place of a holder, where a piece is dropped.
bool isPlace(const platform::Clip& c);
// What a tap or a drop is meant for; with everything opened, holders and sockets take nothing.
bool isTarget(const platform::Clip& c, bool opened);
// The visible targets under `c`, in drawing order.
void targetsIn(platform::Clip& c, bool opened, std::vector<platform::Clip*>& out);
// Whether `inner` is `outer` or lies inside it.
bool within(const platform::Clip* inner, const platform::Clip& outer);
// Whether `over`, or a clip it lies inside, is declared to enlarge the hit area of `under` or of a
// clip `under` lies inside.
bool enlarges(const platform::Clip* over, const platform::Clip& under);
// How a player would name it: its own name or its nearest named parent's, else its symbol.
std::string nameOf(const platform::Clip& c);

}  // namespace wrenholt::game
