// The save database: what it keeps across opening, what a crash loses, and a file that is no save.
#include "store/sqlite_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST_F(SaveFile, AFileThatIsNoSaveIsMovedAsideAndTheGameStartsAfresh) {
    std::ofstream(file) << "this is not a database, just words that a player's disk once held";
    SqliteStore s(file.string(), logger());
    EXPECT_TRUE(s.all().empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("moved to " + file.string() + ".broken-1"), std::string::npos) << log[0];
    EXPECT_TRUE(fs::exists(file.string() + ".broken-1"));
    s.set("fresh", true);
    s.flush();
    SqliteStore again(file.string(), logger());
    EXPECT_TRUE(again.get("fresh"));
}

}  // namespace
}  // namespace wrenholt::store
