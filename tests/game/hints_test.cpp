// The hints that know where the player stands. A whole game played by the hints alone: each time
// the menu's hint is asked to its third level, and what the step it names says is done. Then saved
// moments of a game, each of which the hint must move on.
#include "game/hints.hpp"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "game/thing_names.hpp"
#include "support/inline_land.hpp"
#include "support/player.hpp"

namespace wrenholt {
namespace {

using game::HintStep;
using Kind = HintStep::Kind;
using test::Player;
using test::require;

constexpr int kPageFlags = 49;  // chk49 and chk50 say which page of the bar shows: no progress

// The hint page's text after "Tell me more" up to the level, asked as a player does, and resumed.
std::string askMenu(Player& p, int level) {
    require(p.g.tap("pause_btn") && p.g.tap("menu_hint"), "no hint page in " + p.g.scene());
    for (int l = 1; l < level; ++l)
        require(p.g.tap("hint_more"), "no more to ask");
    std::string text = p.g.find("hint_txt")->text();
    p.g.stage().keyUp('P');
    return text;
}

void press(Player& p, const std::string& path) {
    p.press(path);
    p.g.stage().advance(50);
}

// Does what the step says, by the record its text is made from.
void follow(Player& p, const HintStep& step) {
    p.goTo(step.view);
    switch (step.kind) {
        case Kind::Take:
        case Kind::Kit:
        case Kind::Leave:
            p.tap(step.target);
            break;
        case Kind::SeeClue:
            p.settle();
            break;
        case Kind::Lock:
            for (size_t k = 1; k <= step.answer.size(); ++k) {
                const std::string dial = step.target + ".q" + std::to_string(k);
                for (int i = 0; i < 20 && p.g.find(dial)->currentFrame() != step.answer[k - 1]; ++i)
                    require(p.g.tap(dial), "no dial " + dial);
            }
            p.settle();
            break;
        case Kind::Grid: {
            auto face = [&](size_t k) {
                return p.g.find(step.target + ".b" + std::to_string(k))->currentFrame();
            };
            for (size_t k = 1; k <= step.answer.size(); ++k) {
                if (face(k) == step.answer[k - 1]) continue;
                size_t j = k + 1;
                while (j <= step.answer.size() &&
                       (face(j) != step.answer[k - 1] || face(j) == step.answer[j - 1]))
                    ++j;
                if (j > step.answer.size()) j = k + 1;
                while (face(j) != step.answer[k - 1])
                    ++j;
                press(p, step.target + ".b" + std::to_string(k));
                press(p, step.target + ".b" + std::to_string(j));
                p.g.stage().advance(200);
            }
            p.settle();
            break;
        }
        case Kind::TileBoard: {
            const auto& b =
                *std::find_if(puzzles::kTileSwapBoards.begin(), puzzles::kTileSwapBoards.end(),
                              [&](const auto& x) { return step.target == x.instance; });
            require(std::equal(step.answer.begin(), step.answer.end(), b.solved.begin()),
                    "the hint's layout is the board's own");
            // the hint's own moves where it says them, from the layout the board shows
            std::vector<std::pair<int, int>> moves = step.moves;
            if (moves.empty())
                for (const auto& [from, to] : test::quickSolution(b))
                    moves.push_back({from, to});
            for (const auto& [from, to] : moves) {
                press(p, step.target + ".b" + std::to_string(from));
                press(p, step.target + ".b" + std::to_string(to));
            }
            p.settle();
            break;
        }
        case Kind::DotBoard:
            for (int d : step.answer)
                press(p, step.target + ".b" + std::to_string(d));
            p.settle();
            break;
        case Kind::ButtonBoard:
            for (int w : step.answer)
                p.tap(step.target + ".w" + std::to_string(w));
            break;
        case Kind::Holder:
            p.fill(step.target.c_str());
            break;
        case Kind::Socket:
            p.use(step.answer.at(0) - 1, step.target.c_str());
            break;
    }
}

// What is done: flags set and things taken; every step the hints name adds to it.
int done(const shell::GameState& s) {
    int n = 0;
    for (int f = 1; f < kPageFlags; ++f)
        n += s.chk[static_cast<size_t>(f)];
    for (bool f : s.ckk)
        n += f;
    for (bool f : s.hkk)
        n += f;
    for (bool f : s.hint)
        n += f;
    for (int i = 1; i <= 72; ++i)
        n += s.invArr.intAt(i) == 1;
    for (const auto& set : s.bArr)
        for (int p = 1; p <= 30; ++p)
            n += set.intAt(p) == 1;
    return n;
}

// What the step's words must call the thing it takes or places: the set of a piece ("Gobj42" is
// set 3), or the single item, by the one table of names; empty where it names no thing.
std::string nameOf(const HintStep& step, int level) {
    auto setOfPiece = [](const std::string& piece) {
        for (const auto& set : game::gameRules().sets)
            if (std::find(set.pieces.begin(), set.pieces.end(), piece) != set.pieces.end())
                return set.set;
        return 0;
    };
    switch (step.kind) {
        case Kind::Take:
            if (step.target.rfind("tobj", 0) == 0)
                return std::string(game::itemName(std::stoi(step.target.substr(4))));
            return std::string(game::setName(setOfPiece(step.target), level == 2));
        case Kind::Holder:
            return std::string(game::setName(step.answer.at(0) - 1, true));
        case Kind::Socket:
            return std::string(game::itemName(step.answer.at(0) - 1));
        default:
            return "";
    }
}

// The words name things as a player sees them, never by the rules' numbers.
void expectNamed(const game::Hints& hints, const HintStep& step) {
    static const std::regex numbered("(set|item|piece) [0-9]");
    for (int level : {2, 3}) {
        const std::string text = hints.text(step, level);
        EXPECT_FALSE(std::regex_search(text, numbered)) << text;
        const std::string name = nameOf(step, level);
        if (step.kind == Kind::Take) {
            EXPECT_FALSE(name.empty()) << step.target << " has no name";
        }
        if (!name.empty()) {
            EXPECT_NE(text.find(name), std::string::npos)
                << "\"" << text << "\" does not name the " << name;
        }
    }
}

// Follows the hint from where the player stands; false once none is left.
bool followHint(Player& p, const game::Hints& hints) {
    auto step = hints.next(p.g.state(), p.g.scene());
    if (!step) return false;
    follow(p, *step);
    return true;
}

TEST(HintsAlone, AWholeGameFollowingOnlyTheHintsReachesTheScore) {
    Player p;
    game::Hints hints(p.g.stage().land(), game::gameRules());
    p.settle();
    int steps = 0, boardsByMoves = 0;
    try {
        for (; steps < 400 && p.g.scene() != "gameover"; ++steps) {
            auto step = hints.next(p.g.state(), p.g.scene());
            require(step.has_value(), "no hint in " + p.g.scene());
            if (step->kind == Kind::TileBoard && !step->moves.empty()) {
                ++boardsByMoves;  // and following them must solve it, below
                const auto [from, to] = step->moves.front();
                EXPECT_NE(
                    hints.text(*step, 3).find(std::to_string(from) + ">" + std::to_string(to)),
                    std::string::npos)
                    << hints.text(*step, 3);
            }
            EXPECT_EQ(askMenu(p, 1), hints.text(*step, 1));
            EXPECT_EQ(askMenu(p, 3), hints.text(*step, 3)) << "the menu shows the same step";
            expectNamed(hints, *step);
            const int before = done(p.g.state());
            follow(p, *step);
            if (step->kind != Kind::Leave)
                require(done(p.g.state()) > before,
                        "following \"" + hints.text(*step, 3) + "\" in " + step->view +
                            " did nothing" + (p.g.state().Fintake ? " (a flight is on)" : ""));
        }
    } catch (const std::exception& e) {
        FAIL() << "after " << steps << " steps: " << e.what();
    }
    EXPECT_EQ(p.g.scene(), "gameover");
    EXPECT_FALSE(p.g.find("score_txt")->text().empty());
    EXPECT_GT(boardsByMoves, 2) << "the boards' moves are told where a line holds them";
}

// Saved moments of a game played by the hints, each continued in a later launch: the hint named
// there can be done there, and doing it brings the end nearer.
TEST(HintMoments, EverySavedMomentNamesAStepThatCanBeDoneAndMovesOn) {
    using Saved = std::map<std::string, platform::Value>;
    std::vector<std::pair<std::string, Saved>> moments;
    std::vector<Saved> before;  // the save before each step of the game
    {
        Player p;
        game::Hints hints(p.g.stage().land(), game::gameRules());
        p.settle();
        std::set<std::string> gates;
        for (const auto& l : game::gameRules().locks)
            gates.insert(l.gate);
        for (const auto& b : game::gameRules().tileBoards)
            gates.insert(b.clue);
        gates.insert(game::gameRules().dotBoard.clue);
        gates.insert(game::gameRules().buttonBoard.clue);
        gates.erase("");
        try {
            while (p.g.scene() != "gameover" && before.size() < 400) {
                p.g.game.root().changeFrame();
                before.push_back(p.g.store.all());
                auto step = hints.next(p.g.state(), p.g.scene());
                require(step.has_value() && followHint(p, hints), "no hint in " + p.g.scene());
                if (gates.count(step->flag)) {
                    p.g.game.root().changeFrame();
                    moments.push_back({"the gate " + step->flag + " just opened", p.g.store.all()});
                }
            }
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        ASSERT_EQ(p.g.scene(), "gameover");
    }
    ASSERT_GT(before.size(), 3u);
    moments.push_back({"the start", before.front()});
    moments.push_back({"the middle", before[before.size() / 2]});
    moments.push_back({"one step before the end", before.back()});
    std::set<std::string> texts;
    for (const auto& [moment, saved] : moments) {
        Player p(saved);
        game::Hints hints(p.g.stage().land(), game::gameRules());
        auto step = hints.next(p.g.state(), p.g.scene());
        ASSERT_TRUE(step) << moment;
        texts.insert(askMenu(p, 3));
        const int was = done(p.g.state());
        try {
            follow(p, *step);
        } catch (const std::exception& e) {
            ADD_FAILURE() << moment << ": " << e.what();
            continue;
        }
        EXPECT_TRUE(done(p.g.state()) > was || p.g.scene() == "gameover")
            << moment << ": \"" << hints.text(*step, 3) << "\" brought the end no nearer";
    }
    EXPECT_GT(texts.size(), 2u) << "the moments are told different steps";
}

// The middle level says what the clue means where it asks a step of thought, and the last gives
// the answer whatever the clue asks.
struct StepWords {
    Kind kind;
    const char* target;
    const char* what;  // a part of the middle level
};

TEST(Hints, TheMiddleLevelSaysWhatAStepOfThoughtMeans) {
    const game::Hints hints(test::gameLand(), game::gameRules());
    for (const auto& c : std::vector<StepWords>{
             {Kind::Lock, "drw6", "n marks in a dial's place mean that dial's n-th symbol"},
             {Kind::ButtonBoard, "puz5", "n marks over a button mean it is pressed n-th"},
             {Kind::TileBoard, "puz8", "signs stand for tiles: the key in its own room"},
             {Kind::TileBoard, "puz1", "The tile board there can be solved now."},
             {Kind::SeeClue, "hint1", "It counts for the dial lock in "},
             {Kind::SeeClue, "hint2", "It shows what the tile board in "}}) {
        HintStep step{c.kind, c.target, "s1", c.target, {2, 1}, {}};
        EXPECT_NE(hints.text(step, 2).find(c.what), std::string::npos)
            << c.target << ": " << hints.text(step, 2);
        EXPECT_EQ(hints.text(step, 2).find("{"), std::string::npos) << hints.text(step, 2);
    }
}

}  // namespace
}  // namespace wrenholt
