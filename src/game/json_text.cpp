#include "game/json_text.hpp"

namespace wrenholt::game {

namespace {

// Whether arrays and objects nest deeper than `deepest` anywhere outside a string.
bool nestsDeeper(std::string_view text, int deepest) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonText parseJsonText(std::string_view text, int deepest) {
    if (nestsDeeper(text, deepest))
        return {{}, "nested deeper than " + std::to_string(deepest) + " levels"};
    auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return {{}, "not JSON"};
    return {std::move(j), ""};
}

}  // namespace wrenholt::game
