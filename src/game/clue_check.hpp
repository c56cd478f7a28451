// Holds what the land's clues show (the generator's record beside the land, checks/clues.json)
// against the rule tables, so a solution changed in the code without redrawing its clue is caught.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/model.hpp"
#include "game/rules.hpp"

namespace wrenholt::game {

// Where the record lies inside the land's folder.
inline constexpr const char* kClueRecord = "checks/clues.json";

struct ClueRecord {
    std::string file;                 // for messages
    std::optional<std::string> text;  // none when there is no such file
};

// One line per problem, naming the clue; empty when every lock and board has a true clue.
std::vector<std::string> checkClues(const content::Land& land, const Rules& rules,
                                    const ClueRecord& record);

}  // namespace wrenholt::game
