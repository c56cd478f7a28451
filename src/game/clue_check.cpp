#include "game/clue_check.hpp"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace wrenholt::game {

namespace {

using nlohmann::json;

struct Expected {
    std::vector<int> values;
    std::string clueFlag;   // the flag whose scene must show the clue; empty: anywhere
    bool anyOrder = false;  // the figure is a set of segments, drawn in any order
    const char* what;
};

std::map<std::string, Expected> expectations(const Rules& r) {
    std::map<std::string, Expected> out;
    for (const auto& l : r.locks)
        out[l.instance] = {l.solution, l.gate.rfind("hint", 0) == 0 ? l.gate : "", false,
                           "solution"};
    out[r.grid.instance] = {r.grid.solution, "", false, "solution"};
    for (const auto& b : r.tileBoards)
        out[b.instance] = {b.solved, b.clue, false, "solved layout"};
    out[r.dotBoard.instance] = {r.dotBoard.figure, r.dotBoard.clue, true, "figure"};
    out[r.buttonBoard.instance] = {r.buttonBoard.order, r.buttonBoard.clue, false, "order"};
    return out;
}

std::string listed(const std::vector<int>& v) {
    std::string s;
    for (int x : v)
        s += (s.empty() ? "" : ", ") + std::to_string(x);
    return s;
}

std::string frameName(const content::Land& land, int frame) {
    std::string label;
    if (const auto* root = land.find(land.rootSymbol)) label = root->labelOf(frame);
    return "root frame " + std::to_string(frame) + (label.empty() ? "" : " (" + label + ")");
}

int clueScene(const Rules& r, const std::string& flag) {
    for (const auto& c : r.clueScenes)
        if (c.flag == flag) return c.frame;
    return 0;
}

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

std::vector<std::string> checkClues(const content::Land& land, const Rules& rules,
                                    const ClueRecord& record) {
    const std::string& file = record.file;
    if (!record.text)
        return {file + ": missing, so the clues cannot be checked; run tools/make_land.py"};
    json doc;
    try {
        doc = json::parse(*record.text);
    } catch (const json::exception& e) {
        return {file + ": not valid JSON (" + e.what() + ")"};
    }
    if (!doc.contains("clues") || !doc["clues"].is_array())
        return {file + ": expected {\"clues\": [...]}"};

    auto expected = expectations(rules);
    std::set<std::string> drawn;
    std::vector<std::string> problems;
    for (size_t i = 0; i < doc["clues"].size(); ++i) {
        const json& c = doc["clues"][i];
        if (!c.is_object() || !c.value("for", json()).is_string() ||
            !c.value("frame", json()).is_number_integer() || !c.value("shows", json()).is_array()) {
            problems.push_back(file + ": clue " + std::to_string(i) +
                               " needs \"frame\", \"for\" and \"shows\"");
            continue;
        }
        const std::string what = c["for"];
        const int frame = c["frame"];
        std::vector<int> shows;
        for (const auto& v : c["shows"])
            shows.push_back(v.is_number_integer() ? v.get<int>() : 0);
        const std::string clue = "the clue for " + what + " in " + frameName(land, frame);
        auto it = expected.find(what);
        if (it == expected.end()) {
            problems.push_back(clue + " is for no lock or board of the rules");
            continue;
        }
        drawn.insert(what);
        const Expected& e = it->second;
        const bool same = e.anyOrder ? sorted(shows) == sorted(e.values) : shows == e.values;
        if (!same)
            problems.push_back(clue + " shows " + listed(shows) + ", but the " + e.what + " of " +
                               what + " is " + listed(e.values));
        if (!e.clueFlag.empty() && clueScene(rules, e.clueFlag) != frame)
            problems.push_back(clue + " is not in the scene that sets its clue flag " + e.clueFlag +
                               " (" + frameName(land, clueScene(rules, e.clueFlag)) + ")");
    }
    for (const auto& [what, e] : expected)
        if (!drawn.count(what)) problems.push_back(what + " has no clue drawn");
    return problems;
}

}  // namespace wrenholt::game
