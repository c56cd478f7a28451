// The save database: what it keeps across opening, what a crash loses, and a file that is no save.
#include "store/sqlite_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "support/child_process.hpp"

namespace wrenholt::store {
namespace {

namespace fs = std::filesystem;

struct SaveFile : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("wrenholt-store-" + std::to_string(::getpid()));
    fs::path file = dir / "save.db";
    std::vector<std::string> log;
    SaveFile() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SaveFile() override { fs::remove_all(dir); }
    SqliteStore::LogLine logger() {
        return [this](const std::string& l) { log.push_back(l); };
    }
};

TEST_F(SaveFile, KeepsFlagsNumbersAndTextsOfTheirOwnKind) {
    {
        SqliteStore s(file.string(), logger());
        s.set("chk7", true);
        s.set("timecount", 42);
        s.set("panelPos", -334.4);
        s.set("savedValue", std::string("s12"));
        s.set("gone", 1);
        s.remove("gone");
    }
    SqliteStore s(file.string(), logger());
    EXPECT_EQ(s.get("chk7"), platform::Value(true));
    EXPECT_EQ(s.get("timecount"), platform::Value(std::int32_t{42}));
    EXPECT_EQ(s.get("panelPos"), platform::Value(-334.4));
    EXPECT_EQ(s.get("savedValue"), platform::Value(std::string("s12")));
    EXPECT_FALSE(s.get("gone"));
    EXPECT_TRUE(log.empty());
}

TEST_F(SaveFile, ACrashLosesOnlyWhatWasNotFlushed) {
    {
        SqliteStore s(file.string(), logger());
        s.set("first", 1);
        s.flush();
        s.set("second", 2);
        s.discardPending();
    }
    SqliteStore s(file.string(), logger());
    EXPECT_TRUE(s.get("first"));
    EXPECT_FALSE(s.get("second"));
}

// Writes a database by hand, as another program or a later version of the game might.
void writeDatabase(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* const kSaveTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);";

// A file whose index misses a row of its table: every read works, every write fails. Made by
// putting the index page of a file one row shorter in place of its own.
void writeIndexMissingARow(const fs::path& file) {
    fs::path shorter = file.string() + ".shorter";
    const std::string rows =
        "INSERT INTO kv VALUES ('chk1', 0, 1); INSERT INTO kv VALUES ('chk2', 0, 1);";
    writeDatabase(file, std::string(kSaveTable) + rows + "INSERT INTO kv VALUES ('chk3', 0, 1);");
    writeDatabase(shorter, std::string(kSaveTable) + rows);
    constexpr size_t kPage = 4096, kIndexPage = 3;
    std::string whole = bytesOf(file), other = bytesOf(shorter);
    whole.replace((kIndexPage - 1) * kPage, kPage, other, (kIndexPage - 1) * kPage, kPage);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
    fs::remove(shorter);
}

std::string firstRow(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::string out = sqlite3_step(st) == SQLITE_ROW
                          ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                          : "";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

TEST_F(SaveFile, AFileThatIsNoSoundSaveIsMovedAsideAndTheGameStartsAfresh) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* said;
    };
    const Case cases[] = {
        {"words",
         [](const fs::path& f) { std::ofstream(f) << "this is not a database, just words"; },
         "is not a save database"},
        {"empty", [](const fs::path& f) { std::ofstream{f}; }, "is empty"},
        {"truncated",
         [](const fs::path& f) {
             {
                 SqliteStore s(f.string(), {});
                 for (int i = 0; i < 2000; ++i)
                     s.set("key" + std::to_string(i), std::string(40, 'x'));
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         "is damaged"},
        {"a text where a number belongs",
         [](const fs::path& f) {
             writeDatabase(f,
                           std::string(kSaveTable) + "INSERT INTO kv VALUES ('tNo3', 1, 'three');");
         },
         "wrong kind"},
        {"an unknown kind",
         [](const fs::path& f) {
             writeDatabase(f, std::string(kSaveTable) + "INSERT INTO kv VALUES ('chk1', 7, 1);");
         },
         "wrong kind"},
        {"a later layout",
         [](const fs::path& f) {
             writeDatabase(f, std::string(kSaveTable) + "PRAGMA user_version = 2;");
         },
         "later version"},
        {"another program's database",
         [](const fs::path& f) { writeDatabase(f, "CREATE TABLE notes (body TEXT);"); },
         "holds no saved game"},
        // Damage that reads well: the quicker check passes by the first one.
        {"an index that misses a row", writeIndexMissingARow, "is damaged"},
        {"a key that is not UTF-8",
         [](const fs::path& f) {
             writeDatabase(f, std::string(kSaveTable) +
                                  "INSERT INTO kv VALUES (CAST(X'63686BFF31' AS TEXT), 0, 1);");
         },
         "not UTF-8"},
        {"a key cut short in a character",
         [](const fs::path& f) {
             writeDatabase(f, std::string(kSaveTable) +
                                  "INSERT INTO kv VALUES (CAST(X'63686BC3' AS TEXT), 0, 1);");
         },
         "not UTF-8"},
        {"a text that is not UTF-8",
         [](const fs::path& f) {
             writeDatabase(f,
                           std::string(kSaveTable) +
                               "INSERT INTO kv VALUES ('savedValue', 3, CAST(X'73C0AF' AS TEXT));");
         },
         "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.clear();
        c.make(file);
        std::string before = bytesOf(file);
        {
            SqliteStore s(file.string(), logger());
            EXPECT_TRUE(s.all().empty());
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find(c.said), std::string::npos) << log[0];
            EXPECT_NE(log[0].find("moved to " + file.string() + ".broken-1"), std::string::npos)
                << log[0];
            EXPECT_TRUE(bytesOf(file.string() + ".broken-1") == before)
                << "the kept file was changed";
            s.set("fresh", true);
        }
        SqliteStore again(file.string(), logger());
        EXPECT_TRUE(again.get("fresh"));
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(SaveFile, TheQuickerCheckPassesByAMissingIndexRow) {
    writeIndexMissingARow(dir / "quick.db");
    EXPECT_EQ(firstRow(dir / "quick.db", "PRAGMA quick_check"), "ok");
}

TEST_F(SaveFile, ASecondBrokenFileDoesNotReplaceTheFirstOneKept) {
    std::ofstream(file) << "first";
    { SqliteStore s(file.string(), logger()); }
    fs::remove(file);
    std::ofstream(file) << "second";
    { SqliteStore s(file.string(), logger()); }
    EXPECT_EQ(bytesOf(file.string() + ".broken-1"), "first");
    EXPECT_EQ(bytesOf(file.string() + ".broken-2"), "second");
}

TEST_F(SaveFile, AFileHeldByAnotherGameStaysWhereItIs) {
    {
        SqliteStore s(file.string(), logger());
        s.set("mine", true);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "INSERT INTO kv VALUES ('theirs', 0, 1); COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        SqliteStore s(file.string(), logger());
        EXPECT_FALSE(s.saving());
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("in use"), std::string::npos) << log[0];
    }
    sqlite3_close(other);
    EXPECT_FALSE(fs::exists(file.string() + ".broken-1"));
    SqliteStore again(file.string(), logger());
    EXPECT_TRUE(again.get("mine"));
    EXPECT_TRUE(again.get("theirs"));
}

TEST_F(SaveFile, AWriteThatFailsIsSaidOnceAndKeptForTheNextWrite) {
    SqliteStore s(file.string(), logger());
    s.set("chk1", true);
    s.flush();
    // A full disk: no file of this process may take another byte past its first.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{}, full{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    full = unlimited;
    full.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &full);
    s.set("chk2", true);
    s.flush();
    s.set("chk3", true);
    s.flush();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("could not be written"), std::string::npos) << log[0];
    s.flush();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(s.saving());
}

TEST_F(SaveFile, WhatFailedToBeWrittenGoesWithTheNextWrite) {
    {
        SqliteStore s(file.string(), logger());
        s.set("chk1", true);
        s.flush();
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit unlimited{}, full{};
        ::getrlimit(RLIMIT_FSIZE, &unlimited);
        full = unlimited;
        full.rlim_cur = 1;
        ::setrlimit(RLIMIT_FSIZE, &full);
        s.set("chk2", true);
        s.flush();
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        s.set("chk3", true);
        s.flush();
        s.discardPending();
    }
    SqliteStore again(file.string(), logger());
    EXPECT_TRUE(again.get("chk1"));
    EXPECT_TRUE(again.get("chk2")) << "what failed to be written goes with the next write";
    EXPECT_TRUE(again.get("chk3"));
}

TEST_F(SaveFile, AnUnwritableFolderIsSaidOnceAndTheGamePlaysOnUnsaved) {
    SqliteStore s((dir / "missing" / "save.db").string(), logger());
    EXPECT_FALSE(s.saving());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("not saved"), std::string::npos) << log[0];
    s.set("chk1", true);
    s.flush();
    EXPECT_TRUE(s.get("chk1"));
}

// Fills a page of the file with noise, under a store that has it open.
void damagePage(const fs::path& file, const std::string& page) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>((std::stoul(page) - 1) * 4096 + 100));
    f << std::string(3000, '\xA5');
}

TEST_F(SaveFile, AWriteThatFindsTheFileDamagedMovesItAsideAndSavesOnIntoANewOne) {
    {
        SqliteStore s(file.string(), logger());
        for (int i = 1; i <= 50; ++i)
            s.set("chk" + std::to_string(i), true);
    }
    std::string index =
        firstRow(file, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'");
    ASSERT_FALSE(index.empty());
    std::optional<SqliteStore> s(std::in_place, file.string(), logger());
    damagePage(file, index);
    s->set("savedValue", std::string("s7"));
    s->flush();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("is damaged"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("moved to " + file.string() + ".broken-1"), std::string::npos) << log[0];
    EXPECT_TRUE(fs::exists(file.string() + ".broken-1"));
    s->set("chk1", false);
    s->flush();
    EXPECT_EQ(log.size(), 1u) << log.back();
    s->discardPending();
    // What the new file holds, as the next launch reads it.
    std::map<std::string, platform::Value> expected = s->all();
    ASSERT_EQ(expected.size(), 51u);
    s.emplace(file.string(), logger());
    EXPECT_EQ(s->all(), expected);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SaveFile, TextsKeepTheirNulBytes) {
    const std::string texts[] = {std::string("a\0b", 3), std::string("\0", 1),
                                 std::string("s1\0\0", 4)};
    {
        SqliteStore s(file.string(), logger());
        for (size_t i = 0; i < std::size(texts); ++i)
            s.set("backArray" + std::to_string(i), texts[i]);
    }
    SqliteStore s(file.string(), logger());
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(s.get("backArray" + std::to_string(i)), platform::Value(texts[i])) << i;
}

TEST_F(SaveFile, ASecondGameOnTheFileSaysSoAndPlaysUnsaved) {
    std::optional<SqliteStore> first(std::in_place, file.string(), logger());
    first->set("chk1", true);
    first->flush();
    // Another process, as a second game would be.
    auto second = test::inChild([&] {
        std::string said;
        SqliteStore s(file.string(), [&](const std::string& l) { said += l + "\n"; });
        s.set("chk2", true);
        s.flush();
        return said + (s.saving() ? "saving" : "not saving") + " " + std::to_string(s.all().size());
    });
    EXPECT_EQ(second.out, "save file " + file.string() +
                              " is in use by another game; the game is not saved this run\n"
                              "not saving 1");
    first->set("chk3", true);
    first->flush();
    EXPECT_TRUE(log.empty());
    first.emplace(file.string(), logger());
    EXPECT_TRUE(first->get("chk1"));
    EXPECT_FALSE(first->get("chk2")) << "the second game wrote nothing";
    EXPECT_TRUE(first->get("chk3"));
    EXPECT_FALSE(fs::exists(file.string() + ".broken-1"));
}

TEST_F(SaveFile, AJournalRemovedDuringPlayIsNoticedAndTheWholeGameWrittenAgain) {
    {
        SqliteStore s(file.string(), logger());
        s.set("chk1", true);
    }
    // The game plays, the journal goes, the game plays on and then crashes.
    auto run = test::inChild([&] {
        std::string said;
        SqliteStore s(file.string(), [&](const std::string& l) { said += l + "\n"; });
        s.set("chk2", true);
        s.flush();
        fs::remove(file.string() + "-wal");
        s.set("chk3", true);
        s.flush();
        s.set("chk4", true);
        s.flush();
        return said;
    });
    EXPECT_NE(run.out.find("-wal was removed"), std::string::npos) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    SqliteStore s(file.string(), logger());
    for (const char* key : {"chk1", "chk2", "chk3", "chk4"})
        EXPECT_TRUE(s.get(key)) << key;
    EXPECT_TRUE(log.empty()) << log[0];
}

TEST_F(SaveFile, ASoundFileThatCannotBeWrittenIsPlayedFromAndNeverMovedAside) {
    struct Case {
        const char* what;
        fs::perms folder, save;
        const char* said;
    };
    const Case cases[] = {
        {"a read-only file", fs::perms::all,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         "cannot be written (it is read-only)"},
        {"a read-only folder",
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read, "is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(dir, fs::perms::all);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            SqliteStore s(file.string(), logger());
            s.set("chk1", true);
            s.set("savedValue", std::string("s5"));
        }
        std::string before = bytesOf(file);
        fs::permissions(file, c.save);
        fs::permissions(dir, c.folder);
        // Root writes wherever it likes: the game runs as a player would.
        auto run = test::inChild(
            [&] {
                std::string said;
                SqliteStore s(file.string(), [&](const std::string& l) { said += l + "\n"; });
                s.set("chk2", true);
                s.flush();
                return said + (s.saving() ? "saving" : "not saving") + " " +
                       std::to_string(s.all().size());
            },
            true);
        fs::permissions(dir, fs::perms::all);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_EQ(run.out.rfind("save file " + file.string() + " ", 0), 0u) << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("plays from it but is not saved\nnot saving 3"), std::string::npos)
            << run.out;
        EXPECT_FALSE(fs::exists(file.string() + ".broken-1"));
        EXPECT_TRUE(bytesOf(file) == before);
    }
    // No file yet, and no room to make one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    auto run = test::inChild(
        [&] {
            std::string said;
            SqliteStore s(file.string(), [&](const std::string& l) { said += l + "\n"; });
            return said;
        },
        true);
    EXPECT_EQ(run.out, "save file " + file.string() + " cannot be made (the folder " +
                           dir.string() + " cannot be written); the game is not saved\n");
}

}  // namespace
}  // namespace wrenholt::store

namespace wrenholt::store {
namespace {

ino_t inodeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A game of many keys, as the running game holds them.
void playALot(SqliteStore& s, int upTo) {
    for (int i = 1; i <= upTo; ++i)
        s.set("b1tNo" + std::to_string(i % 30 + 1) + "x" + std::to_string(i), i);
    s.set("savedValue", std::string("s9"));
}

TEST_F(SaveFile, AFileRemovedWhileTheGameStandsStillIsWrittenWholeAgainAtTheQuit) {
    {
        SqliteStore s(file.string(), logger());
        playALot(s, 300);
        s.flush();
        // Paused: nothing changes from here on, and the player removes the file.
        fs::remove(file);
        fs::remove(file.string() + "-wal");
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("was removed"), std::string::npos) << log[0];
    SqliteStore s(file.string(), logger());
    EXPECT_EQ(s.all().size(), 301u);
    EXPECT_EQ(s.get("savedValue"), platform::Value(std::string("s9")));
}

TEST_F(SaveFile, AnOlderSaveCopiedOverTheFileInPlaceIsNoticedAndTheWholeGameWrittenAgain) {
    fs::path older = dir / "older.db";
    {
        SqliteStore s(older.string(), logger());
        s.set("savedValue", std::string("s2"));
    }
    for (bool playsOn : {true, false}) {
        SCOPED_TRACE(playsOn ? "and plays on" : "and quits at once");
        fs::remove(file);
        log.clear();
        {
            SqliteStore s(file.string(), logger());
            playALot(s, 400);
            s.flush();
            const auto inode = inodeOf(file);
            // Copied over in place: the same file, an older game in it.
            {
                std::ofstream out(file, std::ios::binary | std::ios::trunc);
                out << bytesOf(older);
            }
            ASSERT_EQ(inodeOf(file), inode);
            if (playsOn) {
                s.set("chk1", true);
                s.flush();
            }
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("was changed by another program"), std::string::npos) << log[0];
        SqliteStore s(file.string(), logger());
        EXPECT_EQ(s.all().size(), playsOn ? 402u : 401u);
        EXPECT_EQ(s.get("savedValue"), platform::Value(std::string("s9")));
        EXPECT_EQ(log.size(), 1u) << log.back();
    }
}

TEST_F(SaveFile, AFolderOutOfReachForAWhileIsAFailedWriteAndSavingGoesOn) {
    fs::permissions(dir, fs::perms::all);
    // As a player, whom a folder without permissions stops; root it would not.
    auto run = test::inChild(
        [&] {
            std::string said;
            fs::path mine = dir / "mine";
            fs::create_directory(mine);
            std::string path = (mine / "save.db").string();
            {
                SqliteStore s(path, [&](const std::string& l) { said += l + "\n"; });
                s.set("chk1", true);
                s.flush();
                fs::permissions(mine, fs::perms::none);
                s.set("chk2", true);
                s.flush();
                s.set("chk3", true);
                s.flush();
                fs::permissions(mine, fs::perms::owner_all);
                s.set("chk4", true);
                s.flush();
                said += s.saving() ? "saving\n" : "not saving\n";
                s.discardPending();
            }
            SqliteStore again(path, [&](const std::string& l) { said += l + "\n"; });
            return said + std::to_string(again.all().size());
        },
        true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
    EXPECT_NE(run.out.find("cannot be looked at (Permission denied); the game is saved when it "
                           "can be again\nsaving\n4"),
              std::string::npos)
        << run.out;
}

TEST_F(SaveFile, AFileThatCannotBeReadIsLeftAsItIsAndTheGamePlaysUnsaved) {
    fs::permissions(dir, fs::perms::all);
    auto run = test::inChild(
        [&] {
            std::string said;
            auto say = [&](const std::string& l) { said += l + "\n"; };
            fs::path mine = dir / "mine";
            fs::create_directory(mine);
            std::string path = (mine / "save.db").string();
            {
                SqliteStore s(path, say);
                s.set("savedValue", std::string("s4"));
            }
            const std::string before = bytesOf(path);
            fs::permissions(path, fs::perms::none);
            {
                SqliteStore s(path, say);
                said += std::to_string(s.all().size()) + (s.saving() ? " saving\n" : " unsaved\n");
                s.set("savedValue", std::string("s1"));
                s.flush();
            }
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
            said += fs::exists(path + ".broken-1") ? "moved aside\n" : "left\n";
            said += bytesOf(path) == before ? "unchanged\n" : "changed\n";
            SqliteStore s(path, say);
            return said + platform::toText(s.get("savedValue").value_or(platform::Value()));
        },
        true);
    EXPECT_EQ(run.status, 0);
    const std::string path = (dir / "mine" / "save.db").string();
    EXPECT_EQ(run.out, "save file " + path +
                           " cannot be read (Permission denied); it is left as it is, and the "
                           "game is not saved this run\n0 unsaved\nleft\nunchanged\ns4");
}

}  // namespace
}  // namespace wrenholt::store
