// The clue check: the game's drawn clues agree with its rule tables, and a rule changed without
// redrawing the land is caught by a line that names the clue.
#include "game/clue_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
                        " shows 4, 2, 1, 3, but the solution "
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
                    "the clue for puz5 in " + inFrame("s16") + " shows 1, 2, 3, 4, but the order"},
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
