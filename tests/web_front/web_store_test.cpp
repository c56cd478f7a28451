// The browser's saved game in local storage: whole or not at all whatever write fails, read by
// the rules a save file is read by, the saves of earlier builds continued, and a damaged one
// kept aside rather than cleared.
#include "web_store.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "game/game.hpp"
#include "game/inspect.hpp"
#include "platform/headless_services.hpp"
#include "shell/state_json.hpp"
#include "support/inline_land.hpp"

namespace wrenholt {
namespace {

using web::Entries;
using web::WebStore;
using Values = std::map<std::string, platform::Value>;

// One page of the game on what local storage holds; `flush` writes as the page does, a write
// at `failAt` and after it refused as a full storage refuses them.
struct Page {
    std::ostringstream events;
    platform::EventSink sink = [this](const std::string& l) { events << l << '\n'; };
    WebStore store;
    WebStore::Loaded loaded;
    platform::RecordingSound sound{sink};
    platform::RecordingAdverts adverts{sink, true};
    platform::RecordingBrowser browser{sink};
    platform::RecordingLog log{sink};
    platform::AppNotices notices;
    std::unique_ptr<game::Game> game;

    explicit Page(const Entries& storage) : loaded(store.load(storage)) {
        game = std::make_unique<game::Game>(
            test::gameLand(),
            platform::Services{&store, &sound, &adverts, &browser, &log, &notices});
        game->stage().advance(100);
    }
    bool tap(const std::string& name) {
        platform::Clip* c = game::findElement(game->stage(), name);
        if (!c || !c->visibleOnStage()) return false;
        platform::Rect b = c->stageBounds();
        game->stage().pointerDown({b.x + b.w / 2, b.y + b.h / 2});
        game->stage().pointerUp({b.x + b.w / 2, b.y + b.h / 2});
        return true;
    }
    // True when every write went through.
    bool flush(Entries& storage, std::size_t failAt = SIZE_MAX) {
        auto writes = store.writes();
        std::size_t done = 0;
        for (; done < writes.size(); ++done) {
            const auto& w = writes[done];
            if (!w.text) {
                storage.erase(w.key);
                continue;
            }
            if (done >= failAt) break;
            storage[w.key] = *w.text;
        }
        store.written(done);
        return done == writes.size();
    }
};

// A game a few scenes in, saved as the page saves it.
Entries savedGame(Values* values = nullptr) {
    Entries storage;
    Page p(storage);
    EXPECT_TRUE(p.tap("start_btn") && p.tap("play_btn") && p.tap("s2"));
    p.game->stage().advance(3000);
    EXPECT_TRUE(p.flush(storage));
    if (values) *values = p.store.all();
    return storage;
}

TEST(WebStore, AGameSavedWholeContinuesWhereItWas) {
    Values saved;
    Entries storage = savedGame(&saved);
    ASSERT_TRUE(storage.count(WebStore::kRecordKey));
    Page again(storage);
    EXPECT_EQ(again.loaded.found, WebStore::Found::Game);
    EXPECT_EQ(again.store.all(), saved);
    EXPECT_TRUE(again.store.writes().empty()) << "what was read is not written back";
    ASSERT_TRUE(again.tap("dead"));
    EXPECT_EQ(again.game->stage().root().currentLabel(), "s2");
}

// Whichever write the storage refuses, a reload finds the game as one flush left it, never a
// mix of two; and what was refused goes with the next flush that is let through.
TEST(WebStore, AFailedWriteLeavesTheLastWholeSaveAndItsChangesWait) {
    for (std::size_t refused = 1; refused <= 12; ++refused) {
        SCOPED_TRACE("flush " + std::to_string(refused) + " refused");
        Entries storage;
        Page p(storage);
        ASSERT_TRUE(p.tap("start_btn") && p.tap("play_btn"));
        Values lastWhole;
        const char* walk[] = {"s2", "s1", "s31", "s30", "bck_btn", "bck_btn"};
        for (std::size_t flush = 1; flush <= 12; ++flush) {
            if (flush <= 6) p.tap(walk[flush - 1]);
            p.game->stage().advance(1000);
            Values now = p.store.all();
            bool whole = p.flush(storage, flush == refused ? 0 : SIZE_MAX);
            EXPECT_EQ(whole, flush != refused);
            if (whole) lastWhole = now;
            Page reload(storage);
            EXPECT_EQ(reload.loaded.found,
                      lastWhole.empty() ? WebStore::Found::Nothing : WebStore::Found::Game);
            EXPECT_EQ(reload.store.all(), lastWhole);
        }
    }
}

TEST(WebStore, TheJournalIsFoldedIntoANewRecordBeforeItGrowsLong) {
    Entries storage;
    Page p(storage);
    ASSERT_TRUE(p.tap("start_btn") && p.tap("play_btn"));
    std::size_t longest = 0, records = 0;
    for (int flush = 0; flush < 40; ++flush) {
        // A changing run of keys, as a game far on changes them.
        for (int k = 1; k <= 26; ++k)
            for (int piece = 1; piece <= flush % 30 + 1; ++piece)
                p.store.set("b" + std::to_string(k) + "tNo" + std::to_string(piece), flush % 2);
        for (const auto& w : p.store.writes()) {
            if (w.key == WebStore::kRecordKey) ++records;
            if (w.key == WebStore::kJournalKey && w.text)
                longest = std::max(longest, w.text->size());
            if (w.text)
                storage[w.key] = *w.text;
            else
                storage.erase(w.key);
        }
        p.store.written(SIZE_MAX);
        Page reload(storage);
        EXPECT_EQ(reload.store.all(), p.store.all());
    }
    EXPECT_LE(longest, WebStore::kLongestJournal);
    EXPECT_GE(records, 3u);
}

TEST(WebStore, ASaveOfAnEarlierBuildContinuesAndIsReplacedByTheRecord) {
    Values saved;
    savedGame(&saved);
    Entries old;
    for (const auto& [key, value] : saved)
        old[WebStore::kOldPrefix + key] = shell::toJson(value).dump();
    Page p(old);
    EXPECT_EQ(p.loaded.found, WebStore::Found::Game);
    EXPECT_EQ(p.store.all(), saved);
    ASSERT_TRUE(p.tap("dead"));
    EXPECT_EQ(p.game->stage().root().currentLabel(), "s2");
    p.game->stage().advance(1000);
    ASSERT_TRUE(p.flush(old));
    EXPECT_EQ(old.size(), 1u) << "the record alone";
    Page reload(old);
    EXPECT_EQ(reload.store.all(), p.store.all());
}

// A value edited out of shape: the game does not play from it, keeps it aside whole before it
// writes anything, and starts a new game.
struct Spoilt {
    const char* what;
    std::function<void(Entries&)> spoil;
};

TEST(WebStore, ADamagedSaveIsKeptAsideWholeAndANewGameStarts) {
    Values saved;
    Entries record = savedGame(&saved);
    Entries old;
    for (const auto& [key, value] : saved)
        old[WebStore::kOldPrefix + key] = shell::toJson(value).dump();
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    const Spoilt cases[] = {
        {"an old key's value that is not JSON", [](Entries& e) { e["wrenholt:chk3"] = "tru"; }},
        {"an old key's value nested a million deep",
         [&](Entries& e) { e["wrenholt:IOArr1"] = deep; }},
        {"an old key's value of the wrong kind", [](Entries& e) { e["wrenholt:chk3"] = "[1]"; }},
        {"a record that is not JSON", [](Entries& e) { e.at(WebStore::kRecordKey).pop_back(); }},
        {"a record nested a million deep",
         [&](Entries& e) {
             e[WebStore::kRecordKey] = "{\"generation\": 1, \"values\": " + deep + "}";
         }},
        {"a record in another form", [](Entries& e) { e[WebStore::kRecordKey] = "[]"; }},
        {"a journal that is not JSON", [](Entries& e) { e[WebStore::kJournalKey] = "{"; }},
        {"a value out of range in the journal",
         [](Entries& e) {
             e[WebStore::kJournalKey] = "{\"generation\": 1, \"values\": {\"tNo1\": 99}}";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entries storage = std::string(c.what).find("old key") != std::string::npos ? old : record;
        c.spoil(storage);
        storage["other site's key"] = "kept";
        const Entries damaged = storage;
        Page p(storage);
        EXPECT_EQ(p.loaded.found, WebStore::Found::Damaged);
        EXPECT_FALSE(p.loaded.why.empty());
        EXPECT_TRUE(p.store.all().empty()) << "no continue";
        EXPECT_EQ(p.game->stage().root().currentFrame(), 2);

        // Storage full: the damaged save stays as it was, and nothing is written over it.
        EXPECT_FALSE(p.flush(storage, 0));
        EXPECT_EQ(storage, damaged);

        ASSERT_TRUE(p.tap("start_btn") && p.tap("play_btn"));
        ASSERT_TRUE(p.flush(storage));
        ASSERT_TRUE(storage.count("wrenholt/damaged-1"));
        auto aside = nlohmann::json::parse(storage.at("wrenholt/damaged-1"));
        Entries kept = damaged;
        kept.erase("other site's key");
        EXPECT_EQ(aside.get<Entries>(), kept);
        EXPECT_EQ(storage.at("other site's key"), "kept");
        Page reload(storage);
        EXPECT_EQ(reload.loaded.found, WebStore::Found::Game) << reload.loaded.why;
        EXPECT_EQ(reload.store.all(), p.store.all());
    }
}

TEST(WebStore, ASecondDamagedSaveIsKeptBesideTheFirst) {
    Entries storage = savedGame();
    storage["wrenholt/damaged-1"] = "{}";
    storage[WebStore::kRecordKey] = "not a record";
    Page p(storage);
    ASSERT_TRUE(p.flush(storage));
    EXPECT_EQ(storage.at("wrenholt/damaged-1"), "{}");
    EXPECT_EQ(nlohmann::json::parse(storage.at("wrenholt/damaged-2"))[WebStore::kRecordKey],
              "not a record");
}

// Whatever the rules a save file is read by make of an edited value, the browser makes the
// same: it plays from the save exactly when an import of it would be taken.
TEST(WebStore, AnEditedValueIsReadAsAnImportOfItIs) {
    Values saved;
    savedGame(&saved);
    const std::pair<const char*, const char*> edits[] = {
        {"timecount", "\"120\""}, {"timecount", "1.5"}, {"timecount", "-1"}, {"chk3", "1"},
        {"chk3", "\"true\""},     {"tNo1", "99"},       {"tNo1", "-0"},      {"noSuchKey", "true"},
        {"panelPos", "null"},     {"savedValue", "12"}, {"Invcount3", "{}"}, {"IOArr1", "[[1]]"},
    };
    for (const auto& [key, value] : edits) {
        SCOPED_TRACE(std::string(key) + " = " + value);
        Entries old;
        nlohmann::json asImport = nlohmann::json::object();
        for (const auto& [k, v] : saved) {
            old[WebStore::kOldPrefix + k] = shell::toJson(v).dump();
            asImport[k] = shell::toJson(v);
        }
        old[WebStore::kOldPrefix + std::string(key)] = value;
        asImport[key] = nlohmann::json::parse(value, nullptr, false);
        auto import = game::savedGameFromJson(asImport);
        Page p(old);
        EXPECT_EQ(p.loaded.found,
                  import.error.empty() ? WebStore::Found::Game : WebStore::Found::Damaged);
        EXPECT_EQ(p.loaded.why, import.error);
        EXPECT_EQ(p.store.all(), import.values);
    }
}

}  // namespace
}  // namespace wrenholt
