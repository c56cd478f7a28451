#include "shell/save_rules.hpp"

#include <cmath>
#include <unordered_map>

#include "shell/game_state.hpp"

namespace wrenholt::shell {

namespace {

struct KeyRule {
    enum class Kind { Flag, Int, Real, Text } kind;
    std::int32_t low = 0, high = 0;  // whole numbers only
};
using Kind = KeyRule::Kind;

// The longest back stack a save can hold; the game itself writes only its first element.
constexpr int kBackStackKeys = 100;
constexpr std::int32_t kLastSlotCode = kSetsInPlay + 1 + 4;  // 1 empty, sets, single items
constexpr std::int32_t kPages = static_cast<std::int32_t>(kPageX.size()) - 1;

struct Table {
    std::unordered_map<std::string, KeyRule> rules;
    void add(const std::string& key, KeyRule rule) { rules.emplace(key, rule); }
    void family(const std::string& prefix, int last, KeyRule rule) {
        for (int n = 1; n <= last; ++n)
            add(prefix + std::to_string(n), rule);
    }
};

const Table& table() {
    static const Table rules = [] {
        Table t;
        const KeyRule flag{Kind::Flag}, text{Kind::Text}, zeroOne{Kind::Int, 0, 1};
        t.add("savedValue", text);
        t.add("pFrame", text);
        for (int n = 0; n < kBackStackKeys; ++n)
            t.add("backArray" + std::to_string(n), text);
        t.add("timecount", {Kind::Int, 0, kMaxPlaySeconds});
        t.add("panelPos", {Kind::Real});
        t.add("musicVolume", {Kind::Int, 0, 100});
        t.add("effectsVolume", {Kind::Int, 0, 100});
        t.add("idlePause", flag);
        t.family("journal", kHints, {Kind::Int, 1, kHints});  // the clue flags in the order seen
        t.family("get", kSets, flag);
        t.family("hint", kHints, flag);
        t.family("visited", kViews, flag);
        t.family("ckk", kFlags, flag);
        t.family("hkk", kHolderFlags, flag);
        t.family("csk", kFlags, flag);
        t.family("chk", kFlags, flag);
        for (const auto& h : kHolderLists)
            t.family(h.name, kHolderPlaces, {Kind::Int, 1, 2});  // 1 an empty place, 2 a filled one
        for (int k = 1; k <= kSets; ++k) {
            const std::string n = std::to_string(k);
            t.family("b" + n + "tNo", kSetPieces, zeroOne);
            t.add("tNo" + n, {Kind::Int, 0, k <= kSetsInPlay ? kPiecesInSet[k] : 0});
            t.add("atNum" + n, {Kind::Int, 0, kSlots});
            t.add("inchk" + n + "1", {Kind::Int, 0, kPages});
        }
        t.family("IOArr", kBagItems, zeroOne);
        t.family("rowArr", kRows, zeroOne);
        t.family("Invcount", kSlots, {Kind::Int, 1, kLastSlotCode});
        return t;
    }();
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
    if (auto* d = std::get_if<double>(&v))
        return std::isfinite(*d) && *d == std::trunc(*d) ? "a whole number" : "a fraction";
    if (std::holds_alternative<std::string>(v)) return "a text";
    return "nothing";
}

std::string quoted(const std::string& key) {
    return "\"" + key + "\"";
}

std::string numberText(const platform::Value& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(v));
    return buf;
}

// Why the value breaks the rule, or empty when it keeps it.
std::string breach(const std::string& key, const KeyRule& rule, const platform::Value& v) {
    auto wrongKind = [&] {
        return quoted(key) + " is of the wrong kind: " + kindOf(v) + ", not " + kindName(rule.kind);
    };
    auto outOfRange = [&](const std::string& range) {
        return quoted(key) + " is out of range: " + numberText(v) + ", not " + range;
    };
    switch (rule.kind) {
        case Kind::Flag:
            return std::holds_alternative<bool>(v) ? "" : wrongKind();
        case Kind::Text:
            return std::holds_alternative<std::string>(v) ? "" : wrongKind();
        case Kind::Real: {
            if (std::holds_alternative<std::int32_t>(v)) return "";
            auto* d = std::get_if<double>(&v);
            if (!d) return wrongKind();
            return std::isfinite(*d) ? "" : outOfRange("a finite number");
        }
        case Kind::Int: {
            const std::string range = std::to_string(rule.low) + " to " + std::to_string(rule.high);
            if (auto* d = std::get_if<double>(&v)) {
                // A whole number too large for the record is out of range, a fraction the
                // wrong kind.
                if (std::isfinite(*d) && *d == std::trunc(*d)) return outOfRange(range);
                return wrongKind();
            }
            auto* i = std::get_if<std::int32_t>(&v);
            if (!i) return wrongKind();
            return *i < rule.low || *i > rule.high ? outOfRange(range) : "";
        }
    }
    return "";
}

// The rule of a key the game writes; nullopt for any other key.
std::optional<KeyRule> ruleFor(const std::string& key) {
    const auto& rules = table().rules;
    auto it = rules.find(key);
    if (it == rules.end()) return std::nullopt;
    return it->second;
}

}  // namespace

std::optional<SaveProblem> findSaveProblem(const std::map<std::string, platform::Value>& values) {
    for (const auto& [key, value] : values) {
        auto rule = ruleFor(key);
        if (!rule) return SaveProblem{key, quoted(key) + " is no key of a saved game"};
        if (std::string why = breach(key, *rule, value); !why.empty()) return SaveProblem{key, why};
    }
    return std::nullopt;
}

std::string savedGameProblem(const std::map<std::string, platform::Value>& values) {
    auto problem = findSaveProblem(values);
    return problem ? problem->text : "";
}

}  // namespace wrenholt::shell
