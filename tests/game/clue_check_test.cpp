// The clue check: the game's drawn clues agree with its rule tables, and a rule changed without
// redrawing the land is caught by a line that names the clue.
#include "game/clue_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "shell/root_frames.hpp"
#include "support/inline_land.hpp"

namespace wrenholt::game {
namespace {

ClueRecord recordIn(const std::string& directory) {
    ClueRecord record{(std::filesystem::path(directory) / kClueRecord).string(), {}};
    std::ifstream in(record.file);
    if (in) record.text = std::string(std::istreambuf_iterator<char>(in), {});
    return record;
}

bool mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST(ClueCheck, TheGamesCluesShowItsSolutions) {
    EXPECT_EQ(checkClues(test::gameLand(), gameRules(), recordIn(test::gameLand().directory)),
              std::vector<std::string>{});
}

// How the check names a view: its frame, from the frame map, and its label.
std::string inFrame(const char* label) {
    return "root frame " + std::to_string(shell::frameOf(label)) + " (" + label + ")";
}

struct ChangedRule {
    const char* name;
    std::function<void(Rules&)> change;
    std::string expected;  // a part of the line that must name the clue
};

class AChangedRule : public ::testing::TestWithParam<ChangedRule> {};

TEST_P(AChangedRule, FailsTheCheckNamingItsClue) {
    Rules rules = gameRules();
    GetParam().change(rules);
    auto problems = checkClues(test::gameLand(), rules, recordIn(test::gameLand().directory));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(GetParam().expected), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    ClueCheck, AChangedRule,
    ::testing::Values(
        ChangedRule{"LockSolution", [](Rules& r) { r.locks[0].solution.back() = 4; },
                    "the clue for drw1 in " + inFrame("s6") +
                        " gives 4, 2, 1, 3, but the solution "
                        "of drw1 is 4, 2, 1, 4"},
        ChangedRule{"LockInADetailView", [](Rules& r) { r.locks[1].solution[0] = 1; },
                    "the clue for drw2 in " + inFrame("s26")},
        ChangedRule{"GridSolution",
                    [](Rules& r) { std::swap(r.grid.solution[0], r.grid.solution[15]); },
                    "the clue for bwa1 in " + inFrame("s38")},
        ChangedRule{
            "BoardLayout",
            [](Rules& r) { std::swap(r.tileBoards[7].solved[0], r.tileBoards[7].solved[1]); },
            "the clue for puz10 in " + inFrame("s25")},
        ChangedRule{"DotFigure", [](Rules& r) { r.dotBoard.figure[0] = 2; },
                    "the clue for puz9 in " + inFrame("s22")},
        ChangedRule{"ButtonOrder",
                    [](Rules& r) { std::swap(r.buttonBoard.order[0], r.buttonBoard.order[1]); },
                    "the clue for puz5 in " + inFrame("s16") + " gives 1, 2, 3, 4, but the order"},
        ChangedRule{"ClueScene", [](Rules& r) { r.clueScenes[1].frame = shell::frameOf("s7"); },
                    "the clue for drw1 in " + inFrame("s6") +
                        " is not in the scene that sets its "
                        "clue flag hint1"},
        ChangedRule{"ANewLock",
                    [](Rules& r) {
                        r.locks.push_back(r.locks[0]);
                        r.locks.back().instance = "drw3";
                    },
                    "drw3 has no clue drawn"}),
    [](const ::testing::TestParamInfo<ChangedRule>& param) { return param.param.name; });

// The game's record with the clue for one lock or board changed, as a land drawn wrong would hold
// it.
ClueRecord edited(const std::string& what, const std::function<void(nlohmann::json&)>& change) {
    ClueRecord record = recordIn(test::gameLand().directory);
    nlohmann::json doc = nlohmann::json::parse(record.text.value());
    for (auto& c : doc["clues"])
        if (c["for"] == what) change(c);
    record.text = doc.dump();
    return record;
}

struct WrongStep {
    const char* name;
    const char* what;
    std::function<void(nlohmann::json&)> change;
    std::vector<const char*> expected;  // a part of each line, in order
};

class AWronglyDrawnStep : public ::testing::TestWithParam<WrongStep> {};

TEST_P(AWronglyDrawnStep, FailsTheCheckNamingItsClue) {
    const auto& p = GetParam();
    auto problems = checkClues(test::gameLand(), gameRules(), edited(p.what, p.change));
    ASSERT_EQ(problems.size(), p.expected.size()) << ::testing::PrintToString(problems);
    for (size_t i = 0; i < problems.size(); ++i)
        EXPECT_NE(problems[i].find(p.expected[i]), std::string::npos) << problems[i];
}

INSTANTIATE_TEST_SUITE_P(
    ClueCheck, AWronglyDrawnStep,
    ::testing::Values(
        WrongStep{"MarksOfTwoDialsSwapped",
                  "drw1",
                  [](nlohmann::json& c) { std::swap(c["shows"][0], c["shows"][1]); },
                  {"the clue for drw1 in root frame 10 (s6) gives 2, 4, 1, 3, but the solution "
                   "of drw1 is 4, 2, 1, 3"}},
        WrongStep{"ADialWithNoMarks",
                  "drw5",
                  [](nlohmann::json& c) { c["shows"][2] = 0; },
                  {"the clue for drw5 in root frame 14 (s10) counts 0 marks at dial 3, but its "
                   "dials have symbols 1 to ",
                   "gives 1, 2, 0, 1, 1, but the solution of drw5 is 1, 2, 2, 1, 1"}},
        WrongStep{
            "MoreMarksThanSymbols",
            "drw2",
            [](nlohmann::json& c) { c["shows"][0] = 99; },
            {"the clue for drw2 in root frame 30 (s26) counts 99 marks at dial 1", "gives 99"}},
        WrongStep{"TwoButtonsCountedOneTurn",
                  "puz5",
                  [](nlohmann::json& c) { c["shows"][1] = 1; },
                  {"the clue for puz5 in root frame 20 (s16) counts 1 mark over button 2, which is "
                   "no turn of its own among 4 buttons",
                   "gives 1, 0, 3, 4, but the order of puz5 is 1, 2, 3, 4"}},
        WrongStep{"TheTurnsOfTwoButtonsSwapped",
                  "puz5",
                  [](nlohmann::json& c) { std::swap(c["shows"][0], c["shows"][1]); },
                  {"gives 2, 1, 3, 4, but the order of puz5 is 1, 2, 3, 4"}},
        WrongStep{
            "TwoSignsKeyedToOneFace",
            "puz8",
            [](nlohmann::json& c) { c["key"]["2"] = 2; },
            {"the clue for puz8 in root frame 69 (s65): its key gives face 2 to signs 1 and 2",
             "gives 2, 2, 1, 2, 2, but the solved layout of puz8 is 2, 2, 1, 3, 3"}},
        WrongStep{"TheKeyPairsSwapped",
                  "puz8",
                  [](nlohmann::json& c) { std::swap(c["key"]["1"], c["key"]["2"]); },
                  {"gives 3, 3, 1, 2, 2, but the solved layout of puz8 is 2, 2, 1, 3, 3"}},
        WrongStep{"ASignTheKeyLacks",
                  "puz2",
                  [](nlohmann::json& c) { c["shows"][6] = 5; },
                  {"the clue for puz2 in root frame 37 (s33) shows sign 5 at cell 7, which its key "
                   "does not hold",
                   "gives 2, 2, 3, 3, 4, 4, 0, but the solved layout"}},
        WrongStep{"AKeyInAViewNoOneReaches",
                  "puz2",
                  [](nlohmann::json& c) { c["keyFrame"] = 2; },
                  {"the clue for puz2 in root frame 37 (s33): its key in root frame 2 (startPage) "
                   "stands in "
                   "no view a player reaches"}},
        WrongStep{"TheKeyLeftOut",
                  "puz8",
                  [](nlohmann::json& c) { c.erase("key"); },
                  {"the clue for puz8 in root frame 69 (s65) needs its \"key\" and the "
                   "\"keyFrame\" it is drawn in",
                   "gives nothing, but the solved layout of puz8 is 2, 2, 1, 3, 3"}},
        WrongStep{"TheStepLeftOut",
                  "drw1",
                  [](nlohmann::json& c) { c.erase("step"); },
                  {"the clue for drw1 in root frame 10 (s6) asks no step, but drw1's clue should "
                   "ask the step count"}},
        WrongStep{"AStepOnAPlainClue",
                  "puz1",
                  [](nlohmann::json& c) { c["step"] = "count"; },
                  {"asks the step count, but puz1's clue should show its answer plainly"}},
        WrongStep{"AStepNoOneKnows",
                  "drw7",
                  [](nlohmann::json& c) { c["step"] = "riddle"; },
                  {"the clue for drw7 in root frame 13 (s9) asks the step riddle, but drw7's clue "
                   "should ask the step count"}}),
    [](const ::testing::TestParamInfo<WrongStep>& param) { return param.param.name; });

TEST(ClueCheck, AMissingOrDamagedRecordIsAProblem) {
    namespace fs = std::filesystem;
    content::Land land = test::gameLand();
    const fs::path dir = fs::temp_directory_path() / "wrenholt_clue_check";
    fs::create_directories(dir / "checks");
    land.directory = dir.string();
    fs::remove(dir / kClueRecord);
    EXPECT_TRUE(mentions(checkClues(land, gameRules(), recordIn(land.directory)),
                         "missing, so the clues cannot be checked"));
    std::ofstream(dir / kClueRecord) << "{\"clues\": [";
    EXPECT_TRUE(
        mentions(checkClues(land, gameRules(), recordIn(land.directory)), "not valid JSON"));
    std::ofstream(dir / kClueRecord) << "{\"clues\": [{\"for\": \"drw1\"}]}";
    EXPECT_TRUE(mentions(checkClues(land, gameRules(), recordIn(land.directory)),
                         "clue 0 needs \"frame\", \"for\" and \"shows\""));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace wrenholt::game
