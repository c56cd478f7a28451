// The tile-swap boards: a piece moves into an empty neighbouring cell with two presses; the
// board opens when every tile shows its solved face (and its clue, if it has one, was seen).
#include <cstdlib>

#include "puzzles/boards.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::puzzles {

using platform::Clip;

namespace {

constexpr platform::Millis kMoveMs = 50, kSolvedViewMs = 500;
using N = TileSwapBoard::Neighbours;

std::string tileName(int k) {
    return "b" + std::to_string(k);
}

platform::Glow glowOf(const TileSwapBoard& b) {
    return {b.glowColor, 6, 6, 5, 2, 2};
}

}  // namespace

// The relation is symmetric and no tile neighbours itself; tile numbers start at 1.
bool areNeighbours(const TileSwapBoard& board, int a, int b) {
    if (a == b) return false;
    switch (board.neighbours) {
        case N::All:
            return true;
        case N::Wheel:  // 1..6 a ring, 7 in the middle
            if (a == 7 || b == 7) return true;
            // A difference of 5 occurs only between 1 and 6 and closes the ring.
            return std::abs(a - b) == 1 || std::abs(a - b) == 5;
        case N::RowWithJumps:
            // A piece may step one cell or jump over one: 1 reaches 2 and 3, but not 4.
            return std::abs(a - b) <= 2;
        case N::Grid3x3: {
            // Rows and columns count from 0, and one step along one axis is allowed. Tile 4 is at
            // row 1, column 0, so it touches 1, 5 and 7; tile 3, at row 0, column 2, is three
            // steps away.
            int ra = (a - 1) / 3, ca = (a - 1) % 3, rb = (b - 1) / 3, cb = (b - 1) % 3;
            return std::abs(ra - rb) + std::abs(ca - cb) == 1;
        }
    }
    return false;
}

// One entry action serves all the boards and picks the rules whose instance name matches the clip.
// Tiles are then set from the layout in the record, so moves made in an earlier showing are still
// there.
void Boards::registerTileSwap() {
    auto& stage = root_.stage();
    stage.onEnterFrame("TileSwapBoard", 1, [this](Clip& clip) {
        clip.stop();
        for (const auto& board : kTileSwapBoards) {
            if (clip.name() != board.instance) continue;
            auto& s = root_.state();
            auto& layout = s.TileArr[board.n];
            const int tiles = static_cast<int>(board.initial.size());
            // The starting faces are written once per board; without this flag each showing would
            // undo the player's moves. The layout counts tiles from 1, the initial list from 0.
            if (!s.FFFnk[board.n]) {  // AdF
                for (int k = 1; k <= tiles; ++k)
                    layout.set(k, board.initial[k - 1]);
                s.FFFnk[board.n] = true;
            }
            for (int k = 1; k <= tiles; ++k) {
                Clip* tile = clip.child(tileName(k));
                if (!tile) continue;
                tile->handCursor = true;
                tile->gotoAndStop(layout.intAt(k));
                // Capturing the board by reference is sound because the table has static storage
                // and outlives the listener.
                tile->on(platform::EventType::Press, "TMonlcikcb13",
                         [this, &board](const platform::Event& e) {
                             if (e.currentTarget)
                                 tilePress(board, std::atoi(e.currentTarget->name().c_str() + 1));
                         });
            }
            selections_[board.instance] = Selection{};
        }
    });
}

// The first press selects a piece and the second names the empty cell it goes to; completeMove
// does the swap after a short delay. Presses on a solved board do nothing.
void Boards::tilePress(const TileSwapBoard& board, int tile) {
    auto& s = root_.state();
    Clip* clip = root_.find(board.instance);
    if (s.chk[board.solvedFlag()] || !clip) return;
    auto& sel = selections_[board.instance];
    sel.pressed = tile;
    const int tiles = static_cast<int>(board.initial.size());
    // The tile clips hold the working layout: a tile's current frame is its face. A missing tile
    // reads as empty.
    auto face = [&](int k) {
        Clip* t = clip->child(tileName(k));
        return t ? t->currentFrame() : kEmptyFace;
    };
    Clip* pressed = clip->child(tileName(tile));
    if (!pressed) return;
    // A piece is selected only if it has somewhere to go. On puz8, starting as 3, 3, 1, 2, 2, tile
    // 1 qualifies because cell 3 is empty and within two.
    if (sel.selected == 0 && face(tile) != kEmptyFace) {
        for (int k = 1; k <= tiles; ++k) {
            if (areNeighbours(board, tile, k) && face(k) == kEmptyFace) {
                sel.selected = tile;
                sel.selectedFace = face(tile);
                pressed->setGlow(glowOf(board));
                return;
            }
        }
        return;
    }
    // While a piece is selected, pressing another piece or an empty cell out of reach changes
    // neither the selection nor its glow.
    if (face(tile) == kEmptyFace && sel.selected != 0 && areNeighbours(board, sel.selected, tile)) {
        if (Clip* selected = clip->child(tileName(sel.selected))) selected->setGlow(std::nullopt);
        pressed->setGlow(glowOf(board));
        sel.destinationFace = face(tile);
        // completeMove reads sel.pressed when the delay ends, and the blocker is shown for that
        // wait.
        if (Clip* blocker = root_.find("stopAction_mc")) blocker->setVisible(true);
        root_.stage().delayFor(*clip, kMoveMs,
                               [this, &board](Clip&) { completeMove(board); });  // kll
    }
}

void Boards::completeMove(const TileSwapBoard& board) {
    auto& s = root_.state();
    Clip* clip = root_.find(board.instance);
    // Hidden ahead of the early returns, so a missing clip or tile does not leave it showing.
    if (Clip* blocker = root_.find("stopAction_mc")) blocker->setVisible(false);
    if (!clip) return;
    auto& sel = selections_[board.instance];
    Clip* destination = clip->child(tileName(sel.pressed));
    Clip* selected = clip->child(tileName(sel.selected));
    if (!destination || !selected) return;
    destination->setGlow(std::nullopt);
    // The two tiles trade faces and the clips stay in place: moving tile 1 to cell 3 on puz8 turns
    // 3, 3, 1, 2, 2 into 1, 3, 3, 2, 2.
    destination->gotoAndStop(sel.selectedFace);
    selected->gotoAndStop(sel.destinationFace);
    sel.selected = 0;
    const int tiles = static_cast<int>(board.initial.size());
    bool solved = board.clueFlag == 0 || s.hint[board.clueFlag];
    // Runs to the last tile even after a mismatch, because it also saves the whole layout to the
    // record.
    for (int k = 1; k <= tiles; ++k) {
        Clip* t = clip->child(tileName(k));
        const int face = t ? t->currentFrame() : kEmptyFace;
        s.TileArr[board.n].set(k, face);
        solved = solved && face == board.solved[k - 1];
    }
    if (!solved) return;
    // From here tilePress ignores this board, so the solved layout stays as it is.
    s.chk[board.solvedFlag()] = true;
    boardSolved(*clip, kSolvedViewMs);
}

}  // namespace wrenholt::puzzles
