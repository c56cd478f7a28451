#include "game/clue_check.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/clue_steps.hpp"
#include "game/land_check.hpp"

namespace wrenholt::game {

namespace {

using nlohmann::json;

struct Expected {
    std::vector<int> values;
    std::string clueFlag;   // the flag whose scene must show the clue; empty: anywhere
    bool anyOrder = false;  // the figure is a set of segments, drawn in any order
    const char* what;
    int symbols = 0;  // a lock's symbols a dial steps through
};

std::map<std::string, Expected> expectations(const Rules& r) {
    std::map<std::string, Expected> out;
    for (const auto& l : r.locks)
        out[l.instance] = {l.solution, l.gate.rfind("hint", 0) == 0 ? l.gate : "", false,
                           "solution", l.frames};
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
    return s.empty() ? "nothing" : s;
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

std::string marks(int n) {
    return std::to_string(n) + (n == 1 ? " mark" : " marks");
}

// What a clue's drawn inputs give, read by the step it asks; a line per input that gives nothing.
// A key's sign stands for the face it names; two signs for one face make the key say two things.
std::vector<int> keyed(const content::Land& land, const json& c, const std::vector<int>& shows,
                       const std::string& clue, std::vector<std::string>& problems) {
    const json key = c.value("key", json());
    const json keyFrame = c.value("keyFrame", json());
    if (!key.is_object() || !keyFrame.is_number_integer()) {
        problems.push_back(clue + " needs its \"key\" and the \"keyFrame\" it is drawn in");
        return {};
    }
    std::map<int, int> stands;  // sign -> face
    std::map<int, int> signOf;  // face -> sign
    for (const auto& [sign, face] : key.items()) {
        const int s = std::atoi(sign.c_str());
        const int f = face.is_number_integer() ? face.get<int>() : 0;
        if (signOf.count(f))
            problems.push_back(clue + ": its key gives face " + std::to_string(f) + " to signs " +
                               std::to_string(signOf[f]) + " and " + std::to_string(s));
        signOf[f] = s;
        stands[s] = f;
    }
    const auto reached = reachableFrames(land);
    if (std::find(reached.begin(), reached.end(), keyFrame.get<int>()) == reached.end())
        problems.push_back(clue + ": its key in " + frameName(land, keyFrame.get<int>()) +
                           " stands in no view a player reaches");
    std::vector<int> gives;
    for (size_t i = 0; i < shows.size(); ++i) {
        if (!stands.count(shows[i]))
            problems.push_back(clue + " shows sign " + std::to_string(shows[i]) + " at cell " +
                               std::to_string(i + 1) + ", which its key does not hold");
        gives.push_back(stands.count(shows[i]) ? stands[shows[i]] : 0);
    }
    return gives;
}

std::vector<int> answerOf(const content::Land& land, const json& c, const std::string& step,
                          const std::vector<int>& shows, const Expected& e, const std::string& clue,
                          std::vector<std::string>& problems) {
    if (step == kKeyStep) return keyed(land, c, shows, clue, problems);
    if (step == kCountStep) {
        for (size_t i = 0; i < shows.size(); ++i)
            if (shows[i] < 1 || shows[i] > e.symbols)
                problems.push_back(clue + " counts " + marks(shows[i]) + " at dial " +
                                   std::to_string(i + 1) + ", but its dials have symbols 1 to " +
                                   std::to_string(e.symbols));
        return shows;
    }
    if (step == kTurnsStep) {
        std::vector<int> order(shows.size(), 0);
        for (size_t i = 0; i < shows.size(); ++i) {
            const int turn = shows[i];
            if (turn < 1 || turn > static_cast<int>(shows.size()) ||
                order[static_cast<size_t>(turn - 1)] != 0) {
                problems.push_back(clue + " counts " + marks(turn) + " over button " +
                                   std::to_string(i + 1) + ", which is no turn of its own among " +
                                   std::to_string(shows.size()) + " buttons");
                continue;
            }
            order[static_cast<size_t>(turn - 1)] = static_cast<int>(i) + 1;
        }
        return order;
    }
    return shows;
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
        const std::string step = c.value("step", json("")).is_string() ? c.value("step", "") : "?";
        const std::string_view wanted = clueStepOf(what);
        if (step != wanted) {
            problems.push_back(clue + (step.empty() ? " asks no step" : " asks the step " + step) +
                               ", but " + what + "'s clue should " +
                               (wanted.empty() ? "show its answer plainly"
                                               : "ask the step " + std::string(wanted)));
            continue;
        }
        const std::vector<int> gives = answerOf(land, c, step, shows, e, clue, problems);
        const bool same = e.anyOrder ? sorted(gives) == sorted(e.values) : gives == e.values;
        if (!same)
            problems.push_back(clue + (step.empty() ? " shows " : " gives ") + listed(gives) +
                               ", but the " + e.what + " of " + what + " is " + listed(e.values));
        if (!e.clueFlag.empty() && clueScene(rules, e.clueFlag) != frame)
            problems.push_back(clue + " is not in the scene that sets its clue flag " + e.clueFlag +
                               " (" + frameName(land, clueScene(rules, e.clueFlag)) + ")");
    }
    for (const auto& [what, e] : expected)
        if (!drawn.count(what)) problems.push_back(what + " has no clue drawn");
    return problems;
}

}  // namespace wrenholt::game
