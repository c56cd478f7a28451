// Every number a saved game holds has a range, and every key a kind: a save that breaks one is
// not played from, whether it comes from the save file, an import or the browser's storage.
#include "shell/save_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "cli/script.hpp"
#include "game/inspect.hpp"
#include "store/sqlite_store.hpp"
#include "support/inline_land.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

namespace fs = std::filesystem;
using platform::Value;

struct Bad {
    const char* key;
    std::optional<Value> value;  // as a save file holds it; none where only JSON can say it
    const char* json;            // none where JSON cannot say it
    const char* said;            // the heart of the one line
};

const Bad kBad[] = {
    {"timecount", Value(-1), "-1", "out of range"},
    {"timecount", Value(shell::kMaxPlaySeconds + 1), "31536001", "out of range"},
    {"timecount", Value(2147483647), "2147483647", "out of range"},
    {"timecount", std::nullopt, "18446744073709551615", "out of range"},
    {"timecount", std::nullopt, "-9223372036854775809", "out of range"},
    {"timecount", Value(std::string("31536001")), "\"31536001\"", "out of range"},
    {"timecount", Value(std::string("99999999999")), "\"99999999999\"", "out of range"},
    {"timecount", Value(std::string("")), "\"\"", "wrong kind"},
    {"timecount", Value(std::string("4 2")), "\"4 2\"", "wrong kind"},
    {"timecount", Value(std::string("1e3")), "\"1e3\"", "wrong kind"},
    {"timecount", Value(std::string("0x10")), "\"0x10\"", "wrong kind"},
    {"timecount", Value(std::string("inf")), "\"inf\"", "wrong kind"},
    {"timecount", Value(std::string("-1")), "\"-1\"", "out of range"},
    {"timecount", Value(true), "true", "wrong kind"},
    {"atNum1", Value(54.9 + 1), "55.9", "out of range"},
    {"inchk11", Value(7), "7", "out of range"},
    {"inchk11", Value(100000000), "100000000", "out of range"},
    {"inchk131", Value(-1), "-1", "out of range"},
    {"atNum1", Value(55), "55", "out of range"},
    {"atNum1", Value(1000), "1000", "out of range"},
    {"atNum1", Value(-5), "-5", "out of range"},
    {"atNum26", Value(2000000000), "2000000000", "out of range"},
    {"tNo1", Value(8), "8", "out of range"},  // set 1 has seven pieces
    {"tNo2", Value(4), "4", "out of range"},
    {"tNo1", Value(2147483647), "2147483647", "out of range"},
    {"tNo1", Value(-1), "-1", "out of range"},
    {"tNo14", Value(1), "1", "out of range"},  // no set 14 in play
    {"Invcount1", Value(0), "0", "out of range"},
    {"Invcount54", Value(19), "19", "out of range"},
    {"arrA1", Value(0), "0", "out of range"},
    {"arrN10", Value(3), "3", "out of range"},
    {"b1tNo1", Value(2), "2", "out of range"},
    {"b26tNo30", Value(-1), "-1", "out of range"},
    {"IOArr50", Value(2), "2", "out of range"},
    {"rowArr1", Value(2), "2", "out of range"},
    {"chk1", Value(1), "1", "wrong kind"},
    {"get26", Value(std::string("true")), "\"true\"", "wrong kind"},
    {"panelPos", Value(std::string("left")), "\"left\"", "wrong kind"},
    {"panelPos", Value(std::numeric_limits<double>::infinity()), nullptr, "out of range"},
    {"savedValue", Value(5), "5", "wrong kind"},
    {"pFrame", Value(false), "false", "wrong kind"},
    {"backArray0", Value(1.0), "1.0", "wrong kind"},
    {"Invcount1", std::nullopt, "[1]", "neither a flag, a number nor a text"},
    {"chk1", std::nullopt, "null", "neither a flag, a number nor a text"},
};

// Values another kind of number than the game writes, which read as the record reads them.
struct Readable {
    const char* key;
    Value value;       // as a save file holds it
    const char* json;  // as an import or the browser holds it
    Value read;        // what the game plays with
};

const Readable kReadable[] = {
    {"timecount", Value(std::string("42")), "\"42\"", Value(42)},
    {"timecount", Value(42.7), "42.7", Value(42)},
    {"timecount", Value(std::string("42.7")), "\"42.7\"", Value(42)},
    {"timecount", Value(std::string("+7")), "\"+7\"", Value(7)},
    {"timecount", Value(std::string("-0.5")), "\"-0.5\"", Value(0)},
    {"timecount", Value(1e3), "1e3", Value(1000)},
    {"tNo1", Value(7.99), "7.99", Value(7)},
    {"atNum1", Value(std::string("054")), "\"054\"", Value(54)},
    {"Invcount1", Value(18.5), "18.5", Value(18)},
    {"panelPos", Value(std::string("-334.4")), "\"-334.4\"", Value(-334.4)},
    {"panelPos", Value(7), "7", Value(7)},
};

// Keys the game does not know: kept beside the game and never read.
const std::map<std::string, Value> kUnknown{{"chk51", true},
                                            {"Invcount55", 1},
                                            {"inchk12", std::string("x")},
                                            {"chk01", true},
                                            {"kept", 1.5}};

// Values at the ends of their ranges, which every reader takes.
const std::map<std::string, Value> kEdges{{"timecount", shell::kMaxPlaySeconds},
                                          {"inchk11", 6},
                                          {"inchk21", 0},
                                          {"atNum1", 54},
                                          {"atNum2", 0},
                                          {"tNo1", 7},
                                          {"tNo2", 3},
                                          {"tNo14", 0},
                                          {"Invcount1", 18},
                                          {"Invcount54", 1},
                                          {"arrA1", 2},
                                          {"arrN10", 1},
                                          {"b1tNo1", 1},
                                          {"IOArr50", 1},
                                          {"rowArr10", 0},
                                          {"panelPos", 7},
                                          {"pFrame", std::string("")},
                                          {"savedValue", std::string("s1")},
                                          {"backArray99", std::string("")},
                                          {"chk50", true},
                                          {"hkk30", false}};

// A whole game, as the game itself saved it a few scenes in.
std::map<std::string, Value> wholeGame() {
    test::PlayingGame g;
    g.startNewGame();
    EXPECT_TRUE(g.walk({"s2"}));
    return g.store.all();
}

// That game with every value at an end of its range.
std::map<std::string, Value> edgesOfAWholeGame() {
    auto values = wholeGame();
    for (const auto& [key, value] : kEdges)
        values[key] = value;
    return values;
}

std::string describe(const Bad& b) {
    return std::string(b.key) + " = " + (b.json ? b.json : "inf");
}

TEST(SaveRules, EveryValueOutOfItsRangeOrKindIsNamed) {
    for (const auto& b : kBad) {
        if (!b.value) continue;
        SCOPED_TRACE(describe(b));
        auto problem = shell::findSaveProblem({{"chk7", true}, {b.key, *b.value}});
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->key, b.key);
        EXPECT_NE(problem->text.find(b.said), std::string::npos) << problem->text;
        EXPECT_NE(problem->text.find(std::string("\"") + b.key + "\""), std::string::npos);
    }
    const auto edges = edgesOfAWholeGame();
    EXPECT_FALSE(shell::findSaveProblem(edges)) << shell::findSaveProblem(edges)->text;
}

TEST(SaveRules, OtherNumbersReadAsTheRecordReadsThemAndUnknownKeysAreKept) {
    for (const auto& r : kReadable) {
        SCOPED_TRACE(std::string(r.key) + " = " + r.json);
        std::map<std::string, Value> values{{r.key, r.value}};
        values.insert(kUnknown.begin(), kUnknown.end());
        auto problem = shell::readSavedGame(values);
        ASSERT_FALSE(problem) << problem->text;
        EXPECT_EQ(values.at(r.key), r.read);
        for (const auto& [key, value] : kUnknown)
            EXPECT_EQ(values.at(key), value) << key;
        auto game = game::savedGameFromJson(nlohmann::json::parse(
            std::string("{\"kept\": [1], \"") + r.key + "\": " + r.json + "}"));
        ASSERT_EQ(game.error, "");
        EXPECT_EQ(game.values.at(r.key), r.read);
    }
}

TEST(SaveRules, AGameLackingAKeyOfItsBookkeepingIsRefusedAndOneLackingAnyOtherReadsItsDefault) {
    const auto whole = wholeGame();
    ASSERT_FALSE(shell::findSaveProblem(whole));
    for (const char* key : {"atNum1", "tNo13", "get26", "inchk31", "b3tNo6", "IOArr14", "arrC1",
                            "arrN10", "ckk1", "hkk3", "chk49", "chk1"}) {
        SCOPED_TRACE(key);
        auto lacking = whole;
        ASSERT_EQ(lacking.erase(key), 1u);
        auto problem = shell::findSaveProblem(lacking);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->key, key);
        EXPECT_NE(problem->text.find("is missing"), std::string::npos) << problem->text;
        lacking.erase("savedValue");
        EXPECT_FALSE(shell::findSaveProblem(lacking)) << "a record that offers no continue";
    }
    for (const char* key : {"timecount", "panelPos", "pFrame", "backArray0", "hint1", "csk2",
                            "rowArr1", "Invcount1", "Invcount54"}) {
        SCOPED_TRACE(key);
        auto lacking = whole;
        ASSERT_EQ(lacking.erase(key), 1u);
        EXPECT_FALSE(shell::findSaveProblem(lacking));
    }
}

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("wrenholt-rules-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }
};

TEST(SaveRules, ASaveFileOutOfRangeIsMovedAsideWithOneLine) {
    Folder f;
    fs::path file = f.dir / "save.db";
    for (const auto& b : kBad) {
        if (!b.value) continue;
        SCOPED_TRACE(describe(b));
        fs::remove_all(f.dir);
        fs::create_directories(f.dir);
        {
            store::SqliteStore s(file.string(), {});
            s.set("savedValue", std::string("s2"));
            s.set(b.key, *b.value);
        }
        std::vector<std::string> log;
        store::SqliteStore s(
            file.string(), [&](const std::string& l) { log.push_back(l); },
            shell::savedGameProblem);
        EXPECT_TRUE(s.all().empty()) << "no continue";
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(b.said), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("moved to " + file.string() + ".broken-1"), std::string::npos)
            << log[0];
    }
    fs::remove_all(f.dir);
    fs::create_directories(f.dir);
    {
        store::SqliteStore s(file.string(), {});
        s.replaceAll(edgesOfAWholeGame());
    }
    std::vector<std::string> log;
    store::SqliteStore s(
        file.string(), [&](const std::string& l) { log.push_back(l); }, shell::savedGameProblem);
    EXPECT_TRUE(log.empty()) << log[0];
    EXPECT_EQ(s.all(), edgesOfAWholeGame());
}

TEST(SaveRules, ASaveFileIsReadByThemAndOneLackingItsBookkeepingIsMovedAside) {
    Folder f;
    fs::path file = f.dir / "save.db";
    auto whole = wholeGame();
    whole["timecount"] = std::string("42");
    whole["madeByAnotherBuild"] = 7;
    {
        store::SqliteStore s(file.string(), {});
        s.replaceAll(whole);
    }
    {
        std::vector<std::string> log;
        store::SqliteStore s(
            file.string(), [&](const std::string& l) { log.push_back(l); },
            shell::savedGameProblem);
        EXPECT_TRUE(log.empty()) << log[0];
        EXPECT_EQ(s.get("timecount"), Value(42));
        EXPECT_EQ(s.get("madeByAnotherBuild"), Value(7));
        s.remove("atNum1");
    }
    std::vector<std::string> log;
    store::SqliteStore s(
        file.string(), [&](const std::string& l) { log.push_back(l); }, shell::savedGameProblem);
    EXPECT_TRUE(s.all().empty()) << "no continue";
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"atNum1\" is missing"), std::string::npos) << log[0];
    EXPECT_TRUE(fs::exists(file.string() + ".broken-1"));
}

TEST(SaveRules, TheDriverOpensItsSaveFileByThem) {
    Folder f;
    fs::path file = f.dir / "save.db";
    {
        store::SqliteStore s(file.string(), {});
        s.set("savedValue", std::string("s2"));
        s.set("inchk11", 100000000);
    }
    std::ostringstream out;
    cli::Options o;
    o.storePath = file.string();
    cli::Session session(test::gameLand(), o, out);
    EXPECT_EQ(out.str().rfind("log save file " + file.string() +
                                  " cannot be played from (\"inchk11\" is out of range",
                              0),
              0u)
        << out.str();
    EXPECT_TRUE(session.store().all().empty());
}

TEST(SaveRules, AnImportOutOfRangeIsRefusedWholeAndTheStoreStaysAsItWas) {
    Folder f;
    std::ostringstream out;
    cli::Session session(test::gameLand(), cli::Options{}, out);
    cli::Script script(session);
    auto run = [&](const std::string& lines) {
        out.str("");
        std::istringstream in(lines);
        script.run(in);
        return out.str();
    };
    session.store().replaceAll({{"chk7", true}, {"timecount", 12}});
    const auto before = session.store().all();
    fs::path file = f.dir / "save.json";
    for (const auto& b : kBad) {
        if (!b.json) continue;
        SCOPED_TRACE(describe(b));
        std::ofstream(file) << "{\"chk1\": true, \"" << b.key << "\": " << b.json << "}";
        std::string said = run("import " + file.string() + "\n");
        EXPECT_EQ(said.rfind("error: import " + file.string() + " refused: ", 0), 0u) << said;
        EXPECT_NE(said.find(std::string("\"") + b.key + "\""), std::string::npos) << said;
        EXPECT_NE(said.find(b.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(session.store().all(), before);
    }
    std::ofstream(file) << game::storeJson([] {
                               platform::MemoryStore m;
                               m.replaceAll(edgesOfAWholeGame());
                               return m;
                           }())
                               .dump();
    EXPECT_EQ(run("import " + file.string() + "\n"), "");
    EXPECT_EQ(session.store().all(), edgesOfAWholeGame());
}

}  // namespace
}  // namespace wrenholt
