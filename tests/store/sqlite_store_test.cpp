// The save database: what it keeps across opening, what a crash loses, and a file that is no save.
#include "store/sqlite_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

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
    // A full disk: no file of this process may grow.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{}, full{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    full = unlimited;
    full.rlim_cur = static_cast<rlim_t>(
        std::max(fs::file_size(file), fs::file_size(file.string() + "-wal")));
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
        full.rlim_cur = static_cast<rlim_t>(
            std::max(fs::file_size(file), fs::file_size(file.string() + "-wal")));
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

}  // namespace
}  // namespace wrenholt::store
