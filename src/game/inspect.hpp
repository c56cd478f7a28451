// What the front ends answer questions about the game with: elements and the tree as JSON,
// fields of the record, the store as JSON and back.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/services.hpp"
#include "platform/stage.hpp"
#include "shell/game_state.hpp"

namespace wrenholt::game {

// A bare name is the first element of that name depth first in drawing order; a dotted path
// continues from there through children.
platform::Clip* findElement(platform::Stage& stage, const std::string& path);
nlohmann::json elementJson(const platform::Clip& c);
nlohmann::json treeJson(const platform::Clip& c);
// "tim", "chk7", "bArr3", "bArr3[6]"; nullopt for a name the record does not have.
std::optional<nlohmann::json> fieldJson(const shell::GameState& s, const std::string& field);
nlohmann::json storeJson(const platform::KeyValueStore& store);
// A saved game read from such JSON by the rules a save file is opened by; `error` names the
// first key found wanting, and then `values` is empty.
struct SavedGame {
    std::map<std::string, platform::Value> values;
    std::string error;
};
SavedGame savedGameFromJson(const nlohmann::json& j);
// The saved game as an export writes it: the store less the player's settings, which belong to
// the player, not to the game.
nlohmann::json exportedGameJson(const platform::KeyValueStore& store);
// A saved game to import into `store`, read as above from the file less any settings it holds;
// its values keep the settings the store holds now, so an import neither carries nor replaces them.
SavedGame importedGameFromJson(nlohmann::json j, const platform::KeyValueStore& store);
nlohmann::json number(double d);

}  // namespace wrenholt::game
