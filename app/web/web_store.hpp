// The browser's save store: the map in memory, kept in local storage by the page. Kept apart
// from the browser's other services so that the native tests reach it.
//
// Local storage writes one key at a time, and a write can fail (the storage is full), so the
// record is never spread over keys that could be written in part: "wrenholt/save" holds the
// whole record of one generation, and "wrenholt/journal" what changed since, for that
// generation. Each write is one key and stands on its own: a journal of another generation
// than the record's is left over from before the record was written, and is not read.
// Saves of earlier builds kept one key per store key ("wrenholt:" + key); they are read, and
// replaced by the record at the first save.
#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_store.hpp"

namespace wrenholt::web {

// Local storage, or the part of it the game's keys start with: each key to its text.
using Entries = std::map<std::string, std::string>;

struct Write {
    std::string key;
    std::optional<std::string> text;  // none: remove the key
};

class WebStore : public platform::MemoryStore {
  public:
    static constexpr const char* kRecordKey = "wrenholt/save";
    static constexpr const char* kJournalKey = "wrenholt/journal";
    static constexpr const char* kAsidePrefix = "wrenholt/damaged-";
    static constexpr const char* kOldPrefix = "wrenholt:";
    // Past this the journal is folded into a new record, which is about 20 KB.
    static constexpr std::size_t kLongestJournal = 8 * 1024;

    enum class Found { Nothing, Game, Damaged };
    struct Loaded {
        Found found = Found::Nothing;
        std::string why;  // what is wrong with a damaged save
    };

    // Starts from the saved game in local storage, read by the rules a save file is opened by.
    // A damaged one is not played from: it is kept aside whole under "wrenholt/damaged-" + N
    // at the first flush, before anything is written over it.
    Loaded load(const Entries& stored);

    // What the page writes to local storage now, in this order; empty when nothing waits.
    std::vector<Write> writes();
    // How many of the last writes went through: a write that failed, and every one after it,
    // is asked again at the next flush with whatever changed meanwhile.
    void written(std::size_t done);

  private:
    enum class Step { KeepAside, Record, Journal, Tidy };
    void absorbChanges();
    std::string recordText(long long generation) const;

    long long generation_ = 0;  // of the record in local storage; 0 for none
    nlohmann::json journal_ = nlohmann::json::object();  // changed since that record
    std::optional<Write> aside_;                         // a damaged save not yet kept aside
    std::vector<std::string> asideKeys_;  // the keys it is spread over, removed once kept
    std::vector<std::string> obsolete_;   // keys the next record makes void
    std::vector<Step> steps_;             // of the writes last handed out
};

}  // namespace wrenholt::web
