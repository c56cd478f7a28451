/*
 * Turns the stage, the state record and the save store into JSON, and turns JSON back into a saved
 * game. Clips are found by a dotted path and described one at a time or as a tree, with number
 * tidying the coordinates. Saved games go out through storeJson and come back through
 * savedGameFromJson, which checks types and then the whole game. The export and import pair wraps
 * these two so that player settings stay with the store they belong to.
 */
#include "game/inspect.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "shell/game_root.hpp"
#include "shell/save_rules.hpp"
#include "shell/state_json.hpp"

namespace wrenholt::game {

using nlohmann::json;
using platform::Clip;

json number(double d) {
    // Stage arithmetic leaves float noise (302.46900000000005); a ten-thousandth is plenty.
    if (std::isfinite(d)) d = std::round(d * 1e4) / 1e4;
    // Asked after the rounding, so 12.00003 has already become 12 and can be written as a whole
    // number.
    if (auto whole = platform::wholeNumber(d)) return *whole;
    return d;
}

namespace {

// The clip itself is tried before its children, and the children in order, so among equal names
// the first one met wins.
Clip* depthFirst(Clip& c, const std::string& name) {
    if (c.name() == name) return &c;
    for (const auto& child : c.children())
        if (Clip* found = depthFirst(*child, name)) return found;
    return nullptr;
}

}  // namespace

// Only the first name of the path is searched for through the whole tree. The rest is resolved
// from that clip by its own find, and a path without a dot ends at the first match.
Clip* findElement(platform::Stage& stage, const std::string& path) {
    auto dot = path.find('.');
    Clip* first = depthFirst(stage.root(), path.substr(0, dot));
    if (!first || dot == std::string::npos) return first;
    return first->find(path.substr(dot + 1));
}

json elementJson(const Clip& c) {
    platform::Rect b = c.stageBounds();
    json j = {{"name", c.name()},
              {"symbol", c.symbol().name},
              {"frame", c.currentFrame()},
              {"visible", c.visibleOnStage()},
              {"alpha", number(c.alpha())},
              {"x", number(c.x())},
              {"y", number(c.y())},
              {"bounds", {number(b.x), number(b.y), number(b.w), number(b.h)}},
              {"handCursor", c.handCursor},
              {"mouseEnabled", c.mouseEnabled}};
    // Label and text are left out when the clip has none, so a reader must not count on these
    // keys.
    if (!c.currentLabel().empty()) j["label"] = c.currentLabel();
    if (c.isText()) j["text"] = c.text();
    return j;
}

json treeJson(const Clip& c) {
    json j = elementJson(c);
    json children = json::array();
    for (const auto& child : c.children())
        children.push_back(treeJson(*child));
    j["children"] = std::move(children);
    return j;
}

// Accepts a plain field name or one with a single index, as in "TileArr[3]". A malformed or
// unknown field gives nullopt, which differs from the JSON null of an index past the end.
std::optional<json> fieldJson(const shell::GameState& s, const std::string& field) {
    std::string name = field;
    std::optional<size_t> index;
    if (auto open = field.find('['); open != std::string::npos) {
        if (field.back() != ']') return std::nullopt;
        name = field.substr(0, open);
        std::string digits = field.substr(open + 1, field.size() - open - 2);
        size_t i = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // The whole text between the brackets must be a number, so "", "-1", "1x" and "1][2" are
        // all refused.
        if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        index = i;
    }
    json all = shell::stateToJson(s);
    auto it = all.find(name);
    if (it == all.end()) return std::nullopt;
    if (!index) return *it;
    if (!it->is_array()) return std::nullopt;
    // Past the end of a list reads as nothing, as the record's lists do.
    return *index < it->size() ? (*it)[*index] : json(nullptr);
}

json storeJson(const platform::KeyValueStore& store) {
    json j = json::object();
    for (const auto& [k, v] : store.all())
        j[k] = shell::toJson(v);
    return j;
}

SavedGame savedGameFromJson(const json& j) {
    if (!j.is_object()) return {{}, "not a JSON object of keys and values"};
    std::map<std::string, platform::Value> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const json& v = it.value();
        // The order of the tests matters. The JSON library counts unsigned numbers as integers
        // too, so they are kept out of the signed branch and get their own. A whole number that
        // fits 32 bits stays whole, while 2147483648 is one too large and becomes a double.
        if (v.is_boolean())
            out[it.key()] = v.get<bool>();
        else if (v.is_number_integer() && !v.is_number_unsigned() &&
                 v.get<long long>() >= std::numeric_limits<std::int32_t>::min() &&
                 v.get<long long>() <= std::numeric_limits<std::int32_t>::max())
            out[it.key()] = static_cast<std::int32_t>(v.get<long long>());
        else if (v.is_number_unsigned() &&
                 v.get<unsigned long long>() <= std::numeric_limits<std::int32_t>::max())
            out[it.key()] = static_cast<std::int32_t>(v.get<unsigned long long>());
        else if (v.is_number())
            out[it.key()] = v.get<double>();  // too large for the record, or a fraction
        else if (v.is_string())
            out[it.key()] = v.get<std::string>();
        else if (shell::isSaveKey(it.key()))
            return {{}, "\"" + it.key() + "\" is neither a flag, a number nor a text"};
        // Another key the store cannot hold is no part of the game, and left out.
    }
    // The values are checked together once all are read, and any problem rejects the game with no
    // values returned.
    if (auto problem = shell::readSavedGame(out)) return {{}, problem->text};
    return {std::move(out), ""};
}

json exportedGameJson(const platform::KeyValueStore& store) {
    json j = storeJson(store);
    // Walks the store's keys rather than those of j, so erasing from j does not disturb the loop.
    for (const auto& [key, _] : store.all())
        if (shell::isPlayerSettingKey(key)) j.erase(key);
    return j;
}

// Settings in the incoming game are dropped before it is checked, and the store's own are added
// afterwards, so an import leaves the player's settings as they were. A refused game gets none and
// keeps its error.
SavedGame importedGameFromJson(json j, const platform::KeyValueStore& store) {
    if (j.is_object())
        for (auto it = j.begin(); it != j.end();)
            it = shell::isPlayerSettingKey(it.key()) ? j.erase(it) : std::next(it);
    SavedGame game = savedGameFromJson(j);
    if (game.error.empty())
        for (const auto& [key, value] : store.all())
            if (shell::isPlayerSettingKey(key)) game.values[key] = value;
    return game;
}

}  // namespace wrenholt::game
