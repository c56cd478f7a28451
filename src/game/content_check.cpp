#include "game/content_check.hpp"

#include "game/clue_check.hpp"
#include "game/finishable.hpp"
#include "game/land_check.hpp"

namespace wrenholt::game {

std::vector<std::string> checkContent(const content::Land& land, const Rules& rules) {
    auto problems = checkLand(land);
    for (auto check : {checkClues, checkNoTrap, checkOrder})
        for (auto& p : check(land, rules))
            problems.push_back(std::move(p));
    return problems;
}

}  // namespace wrenholt::game
