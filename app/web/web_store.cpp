#include "web_store.hpp"

#include <charconv>

#include "game/inspect.hpp"
#include "game/json_text.hpp"
#include "shell/state_json.hpp"

namespace wrenholt::web {

using nlohmann::json;

namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// A record or a journal as the store writes them: its generation and its values, or why not.
struct Generation {
    long long number = 0;
    json values;
    std::string error;
};

Generation readGeneration(const std::string& text) {
    auto parsed = game::parseJsonText(text);
    if (!parsed.error.empty()) return {0, {}, parsed.error};
    const json& j = parsed.value;
    if (!j.is_object() || j.size() != 2 || !j.contains("generation") ||
        !j["generation"].is_number_integer() || j["generation"].get<long long>() < 1 ||
        !j.contains("values") || !j["values"].is_object())
        return {0, {}, "not in the form the game writes"};
    return {j["generation"].get<long long>(), j["values"], ""};
}

std::string dumped(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

WebStore::Loaded WebStore::load(const Entries& stored) {
    std::vector<std::string> saveKeys;  // every key the saved game is spread over
    json values = json::object();
    std::string why;
    int lastAside = 0;
    for (const auto& [key, text] : stored) {
        if (!startsWith(key, kAsidePrefix)) continue;
        const char* digits = key.c_str() + std::char_traits<char>::length(kAsidePrefix);
        int n = 0;
        std::from_chars(digits, key.c_str() + key.size(), n);
        lastAside = std::max(lastAside, n);
    }
    if (auto record = stored.find(kRecordKey); record != stored.end()) {
        saveKeys.push_back(kRecordKey);
        auto r = readGeneration(record->second);
        if (!r.error.empty()) why = "the record is " + r.error;
        generation_ = r.number;
        values = r.values;
        if (auto journal = stored.find(kJournalKey); journal != stored.end()) {
            saveKeys.push_back(kJournalKey);
            auto j = readGeneration(journal->second);
            if (!j.error.empty()) {
                why = "the journal is " + j.error;
            } else if (j.number == generation_ && why.empty()) {
                for (const auto& [key, value] : j.values.items()) {
                    if (value.is_null())
                        values.erase(key);
                    else
                        values[key] = value;
                }
                journal_ = j.values;
            }
        }
        // What an earlier build left beside a record is void, as a journal of another
        // generation is.
        for (const auto& [key, text] : stored)
            if (startsWith(key, kOldPrefix)) obsolete_.push_back(key);
    } else {
        for (const auto& [key, text] : stored) {
            if (!startsWith(key, kOldPrefix)) continue;
            saveKeys.push_back(key);
            std::string name = key.substr(std::char_traits<char>::length(kOldPrefix));
            auto v = game::parseJsonText(text);
            if (!v.error.empty()) {
                if (why.empty()) why = "\"" + name + "\" is " + v.error;
            } else {
                values[name] = std::move(v.value);
            }
            obsolete_.push_back(key);
        }
    }
    if (why.empty() && values.empty()) return {Found::Nothing, ""};
    if (why.empty()) {
        auto game = game::savedGameFromJson(values);
        if (game.error.empty()) {
            replaceAll(game.values);
            clearChanged();
            return {Found::Game, ""};
        }
        why = game.error;
    }
    json kept = json::object();
    for (const auto& key : saveKeys)
        kept[key] = stored.at(key);
    aside_ = Write{kAsidePrefix + std::to_string(lastAside + 1), dumped(kept)};
    asideKeys_ = saveKeys;
    generation_ = 0;
    journal_ = json::object();
    return {Found::Damaged, why};
}

void WebStore::absorbChanges() {
    for (Slot slot : changedSlots())
        journal_[keyOf(slot)] = shell::toJson(valueOf(slot));
    clearChanged();
}

std::string WebStore::recordText(long long generation) const {
    json values = json::object();
    for (const auto& [key, value] : all())
        values[key] = shell::toJson(value);
    return dumped(json{{"generation", generation}, {"values", values}});
}

std::vector<Write> WebStore::writes() {
    absorbChanges();
    std::vector<Write> out;
    steps_.clear();
    auto add = [&](Write w, Step step) {
        out.push_back(std::move(w));
        steps_.push_back(step);
    };
    if (aside_) {
        add(*aside_, Step::KeepAside);
        for (const auto& key : asideKeys_)
            add({key, std::nullopt}, Step::Tidy);
    }
    if (journal_.empty()) return out;
    std::string journal;
    if (generation_ > 0) journal = dumped(json{{"generation", generation_}, {"values", journal_}});
    if (generation_ > 0 && journal.size() <= kLongestJournal) {
        add({kJournalKey, std::move(journal)}, Step::Journal);
        return out;
    }
    add({kRecordKey, recordText(generation_ + 1)}, Step::Record);
    add({kJournalKey, std::nullopt}, Step::Tidy);
    for (const auto& key : obsolete_)
        add({key, std::nullopt}, Step::Tidy);
    return out;
}

void WebStore::written(std::size_t done) {
    for (std::size_t i = 0; i < done && i < steps_.size(); ++i) {
        if (steps_[i] == Step::KeepAside) {
            aside_.reset();
            asideKeys_.clear();
        } else if (steps_[i] == Step::Record) {
            ++generation_;
            journal_ = json::object();
            obsolete_.clear();
        }
    }
    steps_.clear();
}

}  // namespace wrenholt::web
