// The puzzle boards played as a player would: a searched solution tapped in, the clue gates,
// the layout kept across visits, the dot figure and the button order.
#include "puzzles/boards.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <tuple>

#include "support/board_solver.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using puzzles::TileSwapBoard;
using test::PlayingGame;

using Move = test::BoardMove;

const TileSwapBoard& board(const std::string& name) {
    for (const auto& b : puzzles::kTileSwapBoards)
        if (b.instance == name) return b;
    throw std::logic_error("no board " + name);
}

TEST(TileSwapBoards, TheirTablesGiveTheFewestMovesTheDesignPromises) {
    const std::map<std::string, size_t> fewest{{"puz8", 8}, {"puz4", 5}, {"puz10", 18}, {"puz2", 7},
                                               {"puz3", 4}, {"puz1", 3}, {"puz6", 3}};
    for (const auto& [name, moves] : fewest)
        EXPECT_EQ(test::fewestMoves(board(name)).size(), moves) << name;
    EXPECT_TRUE(puzzles::areNeighbours(board("puz8"), 1, 3));
    EXPECT_FALSE(puzzles::areNeighbours(board("puz8"), 1, 4));
}

struct Boards : ::testing::Test {
    PlayingGame g;
    Boards() { g.startNewGame(); }
    void press(const std::string& path) {
        Clip* c = g.find(path);
        ASSERT_NE(c, nullptr) << path;
        platform::Rect r = c->stageBounds();
        g.stage().pointerDown({r.x + r.w / 2, r.y + r.h / 2});
        g.stage().pointerUp({r.x + r.w / 2, r.y + r.h / 2});
    }
    void play(const std::string& name, const std::vector<Move>& moves) {
        for (const auto& m : moves) {
            press(name + ".b" + std::to_string(m.from));
            press(name + ".b" + std::to_string(m.to));
            g.stage().advance(50);
        }
    }
    int face(const std::string& name, int k) {
        return g.find(name + ".b" + std::to_string(k))->currentFrame();
    }
};

TEST_F(Boards, ATileSwapBoardSolvedMoveByMoveOpensOntoItsPiece) {
    ASSERT_TRUE(g.walk({"s3", "s6", "s10", "s45"}));
    auto moves = test::fewestMoves(board("puz4"));
    play("puz4", std::vector<Move>(moves.begin(), moves.end() - 1));
    EXPECT_FALSE(g.state().chk[39]);
    ASSERT_TRUE(g.walk({"bck_btn", "s45"}));
    EXPECT_EQ(face("puz4", moves.back().from), board("puz4").solved[moves.back().to - 1])
        << "the layout is kept across visits";
    ASSERT_NE(g.find("puz4_words"), nullptr);
    EXPECT_TRUE(g.find("puz4_words")->visible()) << "how its tiles move, under the board";
    play("puz4", {moves.back()});
    EXPECT_TRUE(g.state().chk[39]);
    g.stage().advance(500);
    EXPECT_EQ(g.find("puz4")->currentFrame(), 2);
    EXPECT_FALSE(g.find("puz4_words")->visible()) << "the solved board shows its prize alone";
    ASSERT_TRUE(g.tap("Gobj72"));
    g.stage().advance(500);
    EXPECT_EQ(g.state().bArr[6].intAt(2), 1);
    ASSERT_TRUE(g.walk({"bck_btn"}));
    EXPECT_EQ(g.find("puz4")->currentFrame(), 2);
    EXPECT_FALSE(g.find("puz4.Gobj72")->visible());
}

TEST_F(Boards, PressesThatMatchNoRuleChangeNothing) {
    ASSERT_TRUE(g.walk({"s2", "s27"}));
    // puz1 begins 1,2,2,2,1,...: tile 1 empty, tile 2 a piece.
    press("puz1.b1");  // an empty tile with nothing selected
    EXPECT_FALSE(g.find("puz1.b1")->glow().has_value());
    press("puz1.b2");
    EXPECT_TRUE(g.find("puz1.b2")->glow().has_value());
    press("puz1.b3");  // another piece keeps the selection
    EXPECT_TRUE(g.find("puz1.b2")->glow().has_value());
    EXPECT_FALSE(g.find("puz1.b3")->glow().has_value());
    press("puz1.b1");
    EXPECT_TRUE(g.find("stopAction_mc")->visible()) << "the move is under way";
    g.stage().advance(50);
    EXPECT_FALSE(g.find("stopAction_mc")->visible());
    EXPECT_EQ(face("puz1", 1), 2);
    EXPECT_EQ(face("puz1", 2), 1);
    EXPECT_EQ(g.state().TileArr[1].intAt(1), 2);
}

TEST_F(Boards, APickedTileGlowsInItsBoardsColour) {
    auto expectGlow = [&](const std::string& tile, unsigned color) {
        ASSERT_TRUE(g.find(tile)->glow().has_value()) << tile;
        const platform::Glow& glow = *g.find(tile)->glow();
        EXPECT_EQ(glow.color, color) << tile;
        EXPECT_EQ(std::tuple(glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality),
                  std::tuple(6.0, 6.0, 5.0, 2.0, 2))
            << tile;
    };
    ASSERT_TRUE(g.walk({"s2", "s27"}));
    press("puz1.b2");
    expectGlow("puz1.b2", 0xFF0000);
    // In its scene a board stands small, under the hotspot to its close-up, where it is worked.
    ASSERT_TRUE(g.walk({"bck_btn", "s4", "s8", "s11", "s15", "s19", "s22", "s25", "s24", "s69"}));
    press("puz8.b1");  // a piece next to the gap by a one-tile hop
    expectGlow("puz8.b1", 0xFFFFFF);
}

TEST_F(Boards, AClueGatedBoardWaitsForItsClue) {
    ASSERT_TRUE(g.walk({"s2", "s27"}));
    play("puz1", test::fewestMoves(board("puz1")));
    EXPECT_FALSE(g.state().chk[36]) << "the clue of s5 was not seen";
    EXPECT_EQ(g.find("puz1")->currentFrame(), 1);
    g.state().hint[2] = true;
    // Away and back again: a move that ends in the solved layout now counts.
    const auto& b = board("puz1");
    int piece = 0, empty = 0;
    for (int k = 1; k <= 11; ++k)
        (b.solved[k - 1] == 1 ? empty : piece) = k;
    play("puz1", {{piece, empty}, {empty, piece}});
    EXPECT_TRUE(g.state().chk[36]);
}

TEST_F(Boards, TheDotFigureDrawnInOneStrokeSolvesItsBoard) {
    ASSERT_TRUE(g.walk({"s2", "s4", "s8", "s11", "s15", "s19", "s66"}));
    g.state().hint[8] = true;
    press("puz9.b4");
    EXPECT_FALSE(g.find("puz9.h3")->visible()) << "the first press only lights a dot";
    press("puz9.b4");
    EXPECT_EQ(g.find("puz9.b4")->currentFrame(), 1) << "the stroke's end again wipes it";
    for (int d : {4, 1, 2, 6, 7, 10, 13, 12, 11, 8})
        press("puz9.b" + std::to_string(d));
    EXPECT_FALSE(g.state().chk[44]);
    press("puz9.b9");  // off the figure: segment 8-9 is drawn, so this stroke never solves
    press("puz9.b8");
    press("puz9.b5");
    EXPECT_FALSE(g.state().chk[44]);
    press("puz9.b14");  // no segment joins 5 and 14: the drawing is wiped
    EXPECT_FALSE(g.find("puz9.h18")->visible());
    for (int d : {5, 8, 11, 12, 13, 10, 7, 6, 2, 1, 4})
        press("puz9.b" + std::to_string(d));
    EXPECT_TRUE(g.state().chk[44]);
    g.stage().advance(500);
    EXPECT_EQ(g.find("puz9")->currentFrame(), 2);
}

TEST_F(Boards, AFingerDrawnAcrossTheDotsPressesEachDotItEnters) {
    ASSERT_TRUE(g.walk({"s2", "s4", "s8", "s11", "s15", "s19", "s66"}));
    g.state().hint[8] = true;
    auto centre = [&](int d) {
        platform::Rect r = g.find("puz9.b" + std::to_string(d))->stageBounds();
        return platform::Point{r.x + r.w / 2, r.y + r.h / 2};
    };
    auto shown = [&](int segment) { return g.find("puz9.h" + std::to_string(segment))->visible(); };
    // Moves in small steps from dot to dot, as a finger goes, through the gaps between them.
    auto slide = [&](platform::Point from, platform::Point to) {
        for (int i = 1; i <= 8; ++i)
            g.stage().pointerMove(
                {from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8});
    };

    g.stage().pointerDown(centre(4));
    platform::Point at = centre(4);
    // Off dot 4 into the gap and back onto it: still the same step, nothing is wiped.
    slide(at, {at.x, at.y + 40});
    slide({at.x, at.y + 40}, at);
    EXPECT_EQ(g.find("puz9.b4")->currentFrame(), 2);
    for (int d : {1, 2, 6}) {
        slide(at, centre(d));
        at = centre(d);
    }
    g.stage().pointerUp(at);
    EXPECT_TRUE(shown(3) && shown(1) && shown(6)) << "4-1, 1-2 and 2-6, in the order entered";
    slide(at, centre(7));  // the finger is lifted: a pointer passing over a dot presses nothing
    EXPECT_FALSE(shown(11));
    EXPECT_EQ(g.find("puz9.b7")->currentFrame(), 1);

    // A press that began off the board draws nothing however it moves.
    g.stage().pointerDown({60, 300});
    slide({60, 300}, centre(7));
    g.stage().pointerUp(centre(7));
    EXPECT_FALSE(shown(11));

    // The line is kept when the finger lifts: a press on the next dot goes on from its end, and
    // the figure completed so solves the board.
    g.stage().pointerDown(centre(7));
    at = centre(7);
    for (int d : {10, 13, 12, 11, 8, 5}) {
        slide(at, centre(d));
        at = centre(d);
    }
    g.stage().pointerUp(at);
    EXPECT_TRUE(g.state().chk[44]);
    g.stage().advance(500);
    EXPECT_EQ(g.find("puz9")->currentFrame(), 2);
}

TEST_F(Boards, TheButtonsOpenInTheirOrderOnceTheClueWasSeen) {
    g.state().ckk[1] = true;
    g.state().csk[21] = true;
    ASSERT_TRUE(g.walk({"s2", "s4", "s12", "s57"}));
    auto lit = [&] {
        std::string on;
        for (int k = 1; k <= 4; ++k)
            on += g.find("puz5.w" + std::to_string(k))->currentFrame() == 2 ? '1' : '0';
        return on;
    };
    for (int k : {1, 2, 4})
        ASSERT_TRUE(g.tap("puz5.w" + std::to_string(k)));
    EXPECT_EQ(lit(), "0001") << "a wrong tap leaves only it lit";
    for (int k : {1, 2, 3, 4})
        ASSERT_TRUE(g.tap("puz5.w" + std::to_string(k)));
    EXPECT_EQ(lit(), "1111");
    EXPECT_FALSE(g.state().chk[40]) << "the clue of frame 20 was not seen";
    g.state().hint[6] = true;
    ASSERT_TRUE(g.walk({"bck_btn", "s57"}));
    for (int k : {1, 2, 3, 4})
        ASSERT_TRUE(g.tap("puz5.w" + std::to_string(k)));
    EXPECT_TRUE(g.state().chk[40]);
    g.stage().advance(400);
    EXPECT_EQ(g.find("puz5")->currentFrame(), 2);
    g.stage().advance(1000);
    EXPECT_TRUE(g.state().csk[22]) << "its reveal played";
    EXPECT_TRUE(g.find("puz5.op22.Gobj91")->visible());
}

}  // namespace
}  // namespace wrenholt
