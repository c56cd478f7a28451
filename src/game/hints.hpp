// The hint that knows where the player stands: from the state record and the rules the land is
// proved finishable by, the next step a player can take now, the one nearest by walking when
// there are several. A step is a record; its three texts (where, what, how) are made from it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/model.hpp"
#include "game/land_model.hpp"
#include "game/rules.hpp"
#include "shell/game_state.hpp"

namespace wrenholt::game {

struct HintStep {
    enum class Kind {
        Take,
        SeeClue,
        Lock,
        Grid,
        TileBoard,
        DotBoard,
        ButtonBoard,
        Holder,
        Socket,
        Kit,
        Leave
    };
    Kind kind = Kind::Take;
    std::string target;  // the instance to work ("drw4", "Gobj21", "blue"); the clue's flag
    std::string view;    // the label of the view it is worked in
    std::string flag;    // what doing it sets; empty for a pick-up and for leaving
    // How: the dial symbols or the solved layout, the dots or buttons in turn, or for a holder
    // or socket the content code of what is dragged onto it.
    std::vector<int> answer;
    // For a tile board, when few enough to say on one line: its moves from the layout it shows
    // now, each a piece's cell and the empty cell it goes to.
    std::vector<std::pair<int, int>> moves;
};

class Hints {
  public:
    Hints(const content::Land& land, const Rules& rules);

    // The next step from this state, for a player standing in `view`; none once all is done.
    std::optional<HintStep> next(const shell::GameState& s, const std::string& view) const;
    // The texts of a step, level 1 (where) to 3 (how); each says only what its level adds.
    std::string text(const HintStep& step, int level) const;

    // A clue seen, as the journal lists it: its view, the lock or board it is for ("drw5"), and
    // whether that is open already.
    std::string journalLine(const shell::GameState& s, const std::string& view,
                            const std::string& instance) const;
    bool used(const shell::GameState& s, const std::string& instance) const;
    // The scene that sets a clue flag ("hint2"), by its label.
    std::string clueView(const std::string& clue) const;

  private:
    struct ClueUse {
        std::string kind, place, solvedFlag, instance;
    };
    ClueUse clueUse(const std::string& clue) const;
    ClueUse useOf(const std::string& clue, const std::string& instance) const;
    std::string title(const std::string& view) const;
    // What a piece ("Gobj21") or an item ("tobj15") is called, one or many of its kind.
    std::string thingName(const std::string& name, bool many = false) const;

    const content::Land& land_;
    const Rules& rules_;
    LandModel model_;
};

// Whether the flag a rule names ("chk4", "hint2", "hkk13") is set in the record.
bool flagSet(const shell::GameState& s, const std::string& flag);

}  // namespace wrenholt::game
