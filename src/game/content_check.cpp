#include "game/content_check.hpp"

#include "game/cover_check.hpp"
#include "game/finishable.hpp"
#include "game/land_check.hpp"
#include "game/tap_check.hpp"

namespace wrenholt::game {

std::vector<std::string> checkContent(const content::Land& land, const Rules& rules,
                                      const ClueRecord& clues) {
    auto problems = checkLand(land);
    for (auto& p : checkClues(land, rules, clues))
        problems.push_back(std::move(p));
    for (auto check :
         {checkNoTrap, checkBackLeadsAway, checkMapPlaces, checkOrder, checkCovers, checkTaps})
        for (auto& p : check(land, rules))
            problems.push_back(std::move(p));
    return problems;
}

}  // namespace wrenholt::game
