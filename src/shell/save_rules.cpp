#include "shell/save_rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "shell/game_state.hpp"

namespace wrenholt::shell {

namespace {

struct KeyRule {
    enum class Kind { Flag, Int, Real, Text } kind;
    std::int32_t low = 0, high = 0;  // whole numbers only
    // Every save the game writes holds the key, and a continued game without it would count a
    // piece or an item twice or lose it. Keys without it read as their defaults when missing.
    bool required = false;
    // A required key first written by this land version, and what a new game writes in it: a
    // save of an older land gets that value.
    int since = 1;
    platform::Value fresh{};
};
using Kind = KeyRule::Kind;

// The longest back stack a save can hold; the game itself writes only its first element.
constexpr int kBackStackKeys = 100;
constexpr std::int32_t kPages = static_cast<std::int32_t>(kPageX.size()) - 1;

struct Table {
    std::unordered_map<std::string, KeyRule> rules;
    std::vector<std::string> required;  // in the order the game writes them
    void add(const std::string& key, KeyRule rule) {
        rules.emplace(key, rule);
        if (rule.required) required.push_back(key);
    }
    void family(const std::string& prefix, int last, KeyRule rule) {
        for (int n = 1; n <= last; ++n)
            add(prefix + std::to_string(n), rule);
    }
};

Table build(const SaveLayout& layout) {
    Table t;
    const KeyRule flag{Kind::Flag}, text{Kind::Text};
    // The bookkeeping of pieces, items, holders, sockets, locks and the bar's pages.
    const KeyRule mark{Kind::Flag, 0, 0, true}, zeroOne{Kind::Int, 0, 1, true};
    auto counted = [](std::int32_t high) { return KeyRule{Kind::Int, 0, high, true}; };
    const auto setsInPlay = static_cast<int>(layout.piecesInSet.size()) - 1;
    t.add("savedValue", text);
    t.add(kLandVersionKey, {Kind::Int, 1, layout.landVersion});
    t.add("pFrame", text);
    for (int n = 0; n < kBackStackKeys; ++n)
        t.add("backArray" + std::to_string(n), text);
    t.add("timecount", {Kind::Int, 0, kMaxPlaySeconds});
    t.add("panelPos", {Kind::Real});
    t.add("musicVolume", {Kind::Int, 0, 100});
    t.add("effectsVolume", {Kind::Int, 0, 100});
    t.add("idlePause", flag);
    t.add("vibration", flag);
    t.add("keepProportions", flag);
    t.family("journal", kJournal, {Kind::Int, 1, kHints + layout.views});
    t.family("get", kSets, mark);
    // A clue or a reveal missing is seen or played again, which counts nothing twice.
    t.family("hint", kHints, flag);
    t.family("visited", layout.views, flag);
    t.family("ckk", kFlags, mark);
    t.family("hkk", kHolderFlags, mark);
    t.family("csk", kFlags, flag);
    t.family("chk", kFlags, mark);
    for (const auto& h : layout.holders)  // 1 empty, 2 filled
        t.family(h.name, kHolderPlaces, {Kind::Int, 1, 2, true, h.since, 1});
    for (int k = 1; k <= kSets; ++k) {
        const std::string n = std::to_string(k);
        t.family("b" + n + "tNo", kSetPieces, zeroOne);
        t.add("tNo" + n, counted(k <= setsInPlay ? layout.piecesInSet[k] : 0));
        t.add("atNum" + n, counted(kSlots));
        t.add("inchk" + n + "1", counted(kPages));
    }
    t.family("IOArr", kBagItems, zeroOne);
    // The page marks are worked out afresh before they are used.
    t.family("rowArr", kRows, {Kind::Int, 0, 1});
    // A slot missing reads empty, and the resume puts back into the bar what the
    // bookkeeping says is held.
    const int lastCode = std::max(slotCodeOfSet(setsInPlay), slotCodeOfItem(layout.lastItem));
    t.family("Invcount", kSlots, {Kind::Int, kEmptySlotCode, lastCode});
    return t;
}

const Table& gameTable() {
    static const Table rules = build(gameLayout());
    return rules;
}

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Flag:
            return "a flag";
        case Kind::Int:
            return "a whole number";
        case Kind::Real:
            return "a number";
        case Kind::Text:
            return "a text";
    }
    return "";
}

const char* kindOf(const platform::Value& v) {
    if (std::holds_alternative<bool>(v)) return "a flag";
    if (std::holds_alternative<std::int32_t>(v)) return "a whole number";
    if (std::holds_alternative<double>(v)) return "a number";
    if (std::holds_alternative<std::string>(v)) return "a text that is no number";
    return "nothing";
}

std::string quoted(const std::string& key) {
    return "\"" + key + "\"";
}

// A text of decimal digits, with a sign and a fraction allowed ("42", "-3", "42.7"); nothing
// else reads as a number: no spaces, exponents, "inf" or hex.
std::optional<double> decimalText(const std::string& s) {
    size_t i = s.empty() || (s[0] != '+' && s[0] != '-') ? 0 : 1;
    size_t digits = 0, point = 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] >= '0' && s[k] <= '9')
            ++digits;
        else if (s[k] == '.' && ++point == 1)
            continue;
        else
            return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return std::strtod(s.c_str(), nullptr);
}

// The number a value reads as, or nullopt when it is none.
std::optional<double> numberOf(const platform::Value& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) return decimalText(*s);
    return std::nullopt;
}

// Reads the value as the rule's kind, in place; why it cannot be, or empty when it is read.
std::string read(const std::string& key, const KeyRule& rule, platform::Value& v) {
    auto wrongKind = [&] {
        return quoted(key) + " is of the wrong kind: " + kindOf(v) + ", not " + kindName(rule.kind);
    };
    auto outOfRange = [&](const std::string& said, const std::string& range) {
        return quoted(key) + " is out of range: " + said + ", not " + range;
    };
    switch (rule.kind) {
        case Kind::Flag:
            return std::holds_alternative<bool>(v) ? "" : wrongKind();
        case Kind::Text:
            return std::holds_alternative<std::string>(v) ? "" : wrongKind();
        case Kind::Real: {
            auto d = numberOf(v);
            if (!d) return wrongKind();
            if (!std::isfinite(*d))
                return outOfRange(platform::formatNumber(*d), "a finite number");
            if (!std::holds_alternative<std::int32_t>(v)) v = *d;
            return "";
        }
        case Kind::Int: {
            auto d = numberOf(v);
            if (!d) return wrongKind();
            const double whole = std::trunc(*d);
            const std::string range = std::to_string(rule.low) + " to " + std::to_string(rule.high);
            if (!(whole >= rule.low && whole <= rule.high)) {
                char said[40];
                std::snprintf(said, sizeof said, "%.17g", *d);
                return outOfRange(said, range);
            }
            v = static_cast<std::int32_t>(whole);
            return "";
        }
    }
    return "";
}

// The rule of a key the game writes; nullopt for any other key.
const KeyRule* ruleFor(const Table& table, const std::string& key) {
    auto it = table.rules.find(key);
    return it == table.rules.end() ? nullptr : &it->second;
}

std::optional<SaveProblem> readBy(const Table& table,
                                  std::map<std::string, platform::Value>& values) {
    for (auto& [key, value] : values) {
        const KeyRule* rule = ruleFor(table, key);
        if (!rule) continue;
        if (std::string why = read(key, *rule, value); !why.empty()) return SaveProblem{key, why};
    }
    // A record without a scene offers no continue: the next new game writes every key afresh.
    if (!values.count("savedValue")) return std::nullopt;
    auto version = values.find(kLandVersionKey);
    const int savedBy = version == values.end() ? 1 : std::get<std::int32_t>(version->second);
    for (const auto& key : table.required) {
        if (values.count(key)) continue;
        const KeyRule& rule = table.rules.at(key);
        if (rule.since <= savedBy)
            return SaveProblem{key,
                               quoted(key) + " is missing, which every save of the game holds"};
        values[key] = rule.fresh;
    }
    return std::nullopt;
}

}  // namespace

const SaveLayout& gameLayout() {
    static const SaveLayout layout{kLandVersion,
                                   {kPiecesInSet.begin(), kPiecesInSet.end()},
                                   kLastItemInPlay,
                                   {kHolderLists.begin(), kHolderLists.end()},
                                   kViews};
    return layout;
}

std::optional<SaveProblem> readSavedGame(std::map<std::string, platform::Value>& values,
                                         const SaveLayout& layout) {
    if (&layout == &gameLayout()) return readBy(gameTable(), values);
    return readBy(build(layout), values);
}

bool isSaveKey(const std::string& key) {
    return ruleFor(gameTable(), key) != nullptr;
}

std::optional<SaveProblem> findSaveProblem(std::map<std::string, platform::Value> values) {
    return readSavedGame(values);
}

std::string savedGameProblem(std::map<std::string, platform::Value>& values) {
    auto problem = readSavedGame(values);
    return problem ? problem->text : "";
}

}  // namespace wrenholt::shell
