// Move lists that solve a tile-swap board, for the tests that play one: a move takes the piece
// in cell `from` to the empty cell `to`.
#pragma once

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "puzzles/boards.hpp"

namespace wrenholt::test {

struct BoardMove {
    int from, to;
};

// The fewest moves from the initial to the solved layout, by breadth-first search.
inline std::vector<BoardMove> fewestMoves(const puzzles::TileSwapBoard& b) {
    using Layout = std::vector<int>;
    const Layout initial(b.initial.begin(), b.initial.end()),
        solved(b.solved.begin(), b.solved.end());
    std::map<Layout, std::pair<Layout, BoardMove>> came{{initial, {{}, {0, 0}}}};
    std::deque<Layout> todo{initial};
    while (!todo.empty()) {
        Layout at = todo.front();
        todo.pop_front();
        if (at == solved) break;
        for (int i = 1; i <= static_cast<int>(at.size()); ++i) {
            if (at[i - 1] == 1) continue;
            for (int j = 1; j <= static_cast<int>(at.size()); ++j) {
                if (at[j - 1] != 1 || !puzzles::areNeighbours(b, i, j)) continue;
                Layout next = at;
                std::swap(next[i - 1], next[j - 1]);
                if (came.emplace(next, std::pair{at, BoardMove{i, j}}).second) todo.push_back(next);
            }
        }
    }
    std::vector<BoardMove> moves;
    for (Layout at = solved; at != initial; at = came.at(at).first)
        moves.insert(moves.begin(), came.at(at).second);
    return moves;
}

// A solution found at once. Where any piece may go to any empty cell the search above is too
// wide, so each move puts a piece where it belongs, or, when none can, parks a misplaced piece
// in an empty cell; other boards are searched.
inline std::vector<BoardMove> quickSolution(const puzzles::TileSwapBoard& b) {
    if (b.neighbours != puzzles::TileSwapBoard::Neighbours::All) return fewestMoves(b);
    std::vector<int> at(b.initial.begin(), b.initial.end());
    const std::vector<int> solved(b.solved.begin(), b.solved.end());
    std::vector<BoardMove> moves;
    const int n = static_cast<int>(at.size());
    while (at != solved && moves.size() < 200) {
        bool moved = false;
        for (int j = 1; j <= n && !moved; ++j) {
            if (at[j - 1] != 1 || solved[j - 1] == 1) continue;
            for (int i = 1; i <= n && !moved; ++i)
                if (at[i - 1] == solved[j - 1] && solved[i - 1] != at[i - 1]) {
                    std::swap(at[i - 1], at[j - 1]);
                    moves.push_back({i, j});
                    moved = true;
                }
        }
        for (int i = 1; i <= n && !moved; ++i) {
            if (at[i - 1] == 1 || at[i - 1] == solved[i - 1]) continue;
            for (int j = 1; j <= n && !moved; ++j)
                if (at[j - 1] == 1 && j != i) {
                    std::swap(at[i - 1], at[j - 1]);
                    moves.push_back({i, j});
                    moved = true;
                }
        }
        if (!moved) break;
    }
    return moves;
}

}  // namespace wrenholt::test
