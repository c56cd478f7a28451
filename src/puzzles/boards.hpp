// The ten puzzle boards: eight tile-swap boards that share one behaviour, the dot-path figure
// and the four-button order. Each keeps its working state while its clip is shown; what must
// last (layouts, solved flags) lives in the record.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "platform/events.hpp"
#include "platform/fixed_list.hpp"
#include "platform/scheduler.hpp"
#include "shell/game_state.hpp"
#include "shell/root_frames.hpp"

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::puzzles {

// A tile showing this face is an empty cell; a piece moves only into one.
inline constexpr int kEmptyFace = 1;

struct TileSwapBoard {
    const char* instance;
    int n;            // TileArrN and FFFnkN
    int workedFrame;  // the root frame where its tiles are pressed
    enum class Neighbours { All, Wheel, RowWithJumps, Grid3x3 } neighbours;
    platform::FixedList<int, 16> initial, solved;  // faces of tiles 1..T; face 1 is an empty cell
    unsigned glowColor;
    int clueFlag;  // hint, 0 for none
    constexpr int solvedFlag() const { return shell::boardSolvedFlag(instance); }  // chk
};

using Neighbours = TileSwapBoard::Neighbours;
inline constexpr std::array<TileSwapBoard, 8> kTileSwapBoards{{
    {"puz1",
     1,
     shell::frameOf("s27"),
     Neighbours::All,
     {1, 2, 2, 2, 1, 1, 2, 2, 1, 1, 1},
     {2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2},
     0xFF0000,
     2},
    {"puz2",
     2,
     shell::frameOf("s35"),
     Neighbours::All,
     {4, 4, 2, 2, 3, 3, 1},
     {2, 2, 3, 3, 4, 4, 1},
     0xFF0000,
     0},
    {"puz3",
     3,
     shell::frameOf("s41"),
     Neighbours::All,
     {6, 1, 1, 2, 1, 1, 3, 5, 1, 1, 4, 1, 1},
     {1, 4, 1, 6, 1, 1, 3, 1, 1, 5, 1, 2, 1},
     0xFF0000,
     4},
    {"puz4",
     4,
     shell::frameOf("s45"),
     Neighbours::Wheel,
     {5, 1, 3, 2, 1, 4, 1},
     {3, 1, 2, 5, 1, 4, 1},
     0xFF0000,
     0},
    {"puz6",
     6,
     shell::frameOf("s68"),
     Neighbours::All,
     {1, 2, 1, 2, 1, 2, 2, 2, 2, 1, 1, 1},
     {1, 2, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1},
     0xFF0000,
     0},
    {"puz7",
     7,
     shell::frameOf("s59"),
     Neighbours::All,
     {1, 5, 4, 4, 2, 2, 1, 3, 1, 2, 3, 3, 4, 1, 5, 5},
     {1, 4, 3, 3, 4, 4, 1, 3, 5, 1, 2, 2, 5, 5, 2, 1},
     0xFF0000,
     0},
    {"puz8",
     9,
     shell::frameOf("s69"),
     Neighbours::RowWithJumps,
     {3, 3, 1, 2, 2},
     {2, 2, 1, 3, 3},
     0xFFFFFF,
     0},
    {"puz10",
     8,
     shell::frameOf("s64"),
     Neighbours::Grid3x3,
     {1, 7, 8, 2, 1, 6, 3, 5, 4},
     {4, 1, 8, 6, 2, 5, 3, 1, 7},
     0xFF0000,
     9},
}};
static_assert(std::all_of(kTileSwapBoards.begin(), kTileSwapBoards.end(),
                          [](const TileSwapBoard& b) {
                              return b.initial.size() == b.solved.size() &&
                                     b.solvedFlag() > shell::kFirstBoardFlag &&
                                     b.solvedFlag() <= shell::kFirstBoardFlag + shell::kBoards &&
                                     std::find(shell::kTileBoards.begin(), shell::kTileBoards.end(),
                                               b.n) != shell::kTileBoards.end();
                          }));

bool areNeighbours(const TileSwapBoard& board, int a, int b);

struct DotPathBoard {
    const char* instance;
    int workedFrame;  // the root frame where its dots are pressed
    int dots;
    std::array<std::array<int, 2>, 29>
        segmentDots;             // segment hN joins these two dots; row 0 unused
    std::array<int, 10> figure;  // visArr1: the segments to draw
    int clueFlag;                // hint
    constexpr int solvedFlag() const { return shell::boardSolvedFlag(instance); }  // chk
};
inline constexpr DotPathBoard kDotPathBoard{
    "puz9",
    shell::frameOf("s19"),
    14,
    {{{0, 0},  {1, 2},  {2, 3},  {1, 4},  {1, 5},   {2, 5},   {2, 6},   {3, 6},   {3, 7},  {4, 5},
      {5, 6},  {6, 7},  {4, 8},  {5, 8},  {5, 9},   {6, 9},   {6, 10},  {7, 10},  {8, 9},  {9, 10},
      {8, 11}, {8, 12}, {9, 12}, {9, 13}, {10, 13}, {10, 14}, {11, 12}, {12, 13}, {13, 14}}},
    {1, 3, 6, 11, 13, 17, 20, 24, 26, 27},
    8};

struct ButtonSequenceBoard {
    const char* instance;
    int workedFrame;           // the root frame where its buttons are tapped
    std::array<int, 4> order;  // the buttons wN in the order they must be tapped
    int clueFlag;
    constexpr int solvedFlag() const { return shell::boardSolvedFlag(instance); }  // chk
};
inline constexpr ButtonSequenceBoard kButtonSequenceBoard{
    "puz5", shell::frameOf("s12"), {1, 2, 3, 4}, 6};

class Boards {
  public:
    explicit Boards(shell::GameRoot& root);

  private:
    struct Selection {
        int pressed = 0, selected = 0, selectedFace = 1, destinationFace = 1;
    };
    struct Stroke {
        int end = 0;          // 0 while no stroke is started
        bool held = false;    // a press that began on the board is still down
        int underFinger = 0;  // the dot that press last counted, 0 for none yet
    };

    void registerTileSwap();
    void registerDotPath();
    void registerButtonSequence();
    void tilePress(const TileSwapBoard& board, int tile);
    void completeMove(const TileSwapBoard& board);
    void dotPress(int dot);
    void followFinger(const platform::Event& e);
    void buttonClick(int k);
    // A board just solved: the solving sound now, its opened look and the opening sound later.
    void boardSolved(platform::Clip& board, platform::Millis opensAfter);

    shell::GameRoot& root_;
    std::map<std::string, Selection> selections_;  // by board instance, made anew on each showing
    Stroke stroke_;
    std::vector<int> clicks_;  // Arrca2
};

}  // namespace wrenholt::puzzles
