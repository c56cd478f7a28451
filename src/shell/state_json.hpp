// The state record as JSON, for the headless driver's queries and for bug reports.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/game_state.hpp"

namespace wrenholt::shell {

nlohmann::json toJson(const Value& v);
// Every field under its own name; families member by member ("chk7"), lists as arrays from 0.
nlohmann::json stateToJson(const GameState& s);

}  // namespace wrenholt::shell
