// The ten puzzle boards: eight tile-swap boards that share one behaviour, the dot-path figure
// and the four-button order. Each keeps its working state while its clip is shown; what must
// last (layouts, solved flags) lives in the record.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::puzzles {

struct TileSwapBoard {
    const char* instance;
    int n;  // TileArrN and FFFnkN
    enum class Neighbours { All, Wheel, RowWithJumps, Grid3x3 } neighbours;
    std::vector<int> initial, solved;  // faces of tiles 1..T; face 1 is an empty cell
    unsigned glowColor;
    int solvedFlag;  // chk
    int clueFlag;    // hint, 0 for none
};

const std::vector<TileSwapBoard>& tileSwapBoards();
bool areNeighbours(const TileSwapBoard& board, int a, int b);

struct DotPathBoard {
    const char* instance;
    int dots;
    std::array<std::array<int, 2>, 29>
        segmentDots;             // segment hN joins these two dots; row 0 unused
    std::array<int, 10> figure;  // visArr1: the segments to draw
    int solvedFlag;              // chk
    int clueFlag;                // hint
};
const DotPathBoard& dotPathBoard();

struct ButtonSequenceBoard {
    const char* instance;
    std::array<int, 4> order;  // the buttons wN in the order they must be tapped
    int solvedFlag, clueFlag;
};
const ButtonSequenceBoard& buttonSequenceBoard();

class Boards {
  public:
    explicit Boards(shell::GameRoot& root);

  private:
    struct Selection {
        int pressed = 0, selected = 0, selectedFace = 1, destinationFace = 1;
    };
    struct Stroke {
        int end = 0;  // 0 while no stroke is started
    };

    void registerTileSwap();
    void registerDotPath();
    void registerButtonSequence();
    void tilePress(const TileSwapBoard& board, int tile);
    void completeMove(const TileSwapBoard& board);
    void dotPress(int dot);
    void buttonClick(int k);

    shell::GameRoot& root_;
    std::map<std::string, Selection> selections_;  // by board instance, made anew on each showing
    Stroke stroke_;
    std::vector<int> clicks_;  // Arrca2
};

}  // namespace wrenholt::puzzles
