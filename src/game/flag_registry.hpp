// Which thing of the land owns each numbered flag and list of the record: the solved flags
// (chk) of the locks, the grid, the kit switches and the boards, the bar's page marks, the
// socket flags (ckk), the holder flags (hkk), the clue flags (hint) and the dial, place and tile
// lists. Built from the rule tables, so no two owners can share one: a new lock numbered 3 would
// take the grid's chk3, and the game does not compile. (Reveal flags need no entry: the reveal
// opN owns cskN by its name.)
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "inventory/use_targets.hpp"
#include "puzzles/boards.hpp"
#include "scenes/containers.hpp"
#include "scenes/scene_views.hpp"
#include "shell/game_state.hpp"
#include "shell/lock_table.hpp"

namespace wrenholt::game {

// The record's numbered families that things own a member of; None marks no problem.
enum class Family { None, Chk, Ckk, Hkk, Hint, DialList, HolderList, TileList };
// The things that own them.
enum class Owner { DialLock, Grid, Kit, Board, BarPage, Socket, Holder, ClueScene };

struct FlagUse {
    Family family = Family::None;
    int number = 0;  // chkN, ckkN, hkkN, hintN, arrN, the Nth holder list (from 0), TileArrN
    Owner owner = Owner::DialLock;
    int ownerNumber = 0;  // drwN, kitN, puzN, hole and holder by their table's order from 1,
                          // the clue scene's root frame, the page mark's flag
};

// The rule tables the registry is built from; a test hands it scratch copies.
struct FlagTables {
    std::span<const shell::DialLock> locks = shell::kDialLocks;
    std::span<const inventory::HolderUse> holders = inventory::kHolders;
    std::span<const inventory::SocketUse> sockets = inventory::kSockets;
    std::span<const scenes::ClueScene> clueScenes = scenes::kClueScenes;
    std::span<const puzzles::TileSwapBoard> tileBoards = puzzles::kTileSwapBoards;
};

struct FlagRegistry {
    static constexpr std::size_t kMostUses = 200;
    std::array<FlagUse, kMostUses> uses{};
    std::size_t count = 0;
    constexpr void add(Family family, int number, Owner owner, int ownerNumber) {
        if (count == kMostUses) throw "more owned flags than the registry holds";
        uses[count++] = {family, number, owner, ownerNumber};
    }
    constexpr const FlagUse* begin() const { return uses.data(); }
    constexpr const FlagUse* end() const { return uses.data() + count; }
    // The owner of that member; null when none owns it.
    constexpr const FlagUse* ownerOf(Family family, int number) const {
        for (const FlagUse& u : *this)
            if (u.family == family && u.number == number) return &u;
        return nullptr;
    }
};

constexpr int boardNumber(std::string_view instance) {
    return shell::boardSolvedFlag(instance) - shell::kFirstBoardFlag;
}

constexpr FlagRegistry flagRegistry(const FlagTables& t = {}) {
    FlagRegistry r;
    for (const auto& lock : t.locks) {
        r.add(Family::Chk, lock.n, Owner::DialLock, lock.n);
        r.add(Family::DialList, lock.n, Owner::DialLock, lock.n);
    }
    r.add(Family::Chk, shell::kGridSolvedFlag, Owner::Grid, 1);
    r.add(Family::DialList, shell::kGridList, Owner::Grid, 1);
    for (int k = 1; k <= scenes::kKits; ++k)
        r.add(Family::Chk, scenes::kFirstKitFlag + k, Owner::Kit, k);
    for (const auto& board : t.tileBoards) {
        r.add(Family::Chk, board.solvedFlag(), Owner::Board, boardNumber(board.instance));
        r.add(Family::TileList, board.n, Owner::Board, boardNumber(board.instance));
    }
    for (const char* board :
         {puzzles::kDotPathBoard.instance, puzzles::kButtonSequenceBoard.instance})
        r.add(Family::Chk, shell::boardSolvedFlag(board), Owner::Board, boardNumber(board));
    for (int mark : {shell::kMiddlePageFlag, shell::kLastPageFlag})
        r.add(Family::Chk, mark, Owner::BarPage, mark);
    for (std::size_t u = 0; u < t.sockets.size(); ++u)
        r.add(Family::Ckk, t.sockets[u].ckk, Owner::Socket, static_cast<int>(u) + 1);
    for (std::size_t h = 0; h < t.holders.size(); ++h) {
        r.add(Family::Hkk, t.holders[h].hkk, Owner::Holder, static_cast<int>(h) + 1);
        r.add(Family::HolderList, t.holders[h].list, Owner::Holder, static_cast<int>(h) + 1);
    }
    for (const auto& clue : t.clueScenes)
        r.add(Family::Hint, clue.hint, Owner::ClueScene, clue.frame);
    return r;
}

// The first fault of a registry: two owners of one member, a member beyond its family's end in
// the record, or a gate that reads a clue or socket flag nobody sets.
struct FlagProblem {
    enum class Kind { None, Shared, OutOfRecord, Unowned } kind = Kind::None;
    FlagUse first, second;  // second: the other owner of a shared member
};

// Members 1 to this number of a family are in the record (holder lists from 0, below it).
constexpr int familyEnd(Family f) {
    switch (f) {
        case Family::Chk:
        case Family::Ckk:
            return shell::kFlags;
        case Family::Hkk:
            return shell::kHolderFlags;
        case Family::Hint:
            return shell::kHints;
        case Family::DialList:
            return static_cast<int>(std::tuple_size_v<decltype(shell::GameState::arr)>) - 1;
        case Family::HolderList:
            return static_cast<int>(shell::kHolderLists.size());
        case Family::TileList:
            return static_cast<int>(std::tuple_size_v<decltype(shell::GameState::TileArr)>) - 1;
        case Family::None:
            return 0;
    }
    return 0;
}

constexpr FlagProblem firstFlagProblem(const FlagTables& t = {}) {
    using Kind = FlagProblem::Kind;
    const FlagRegistry r = flagRegistry(t);
    for (std::size_t a = 0; a < r.count; ++a) {
        const FlagUse& u = r.uses[a];
        const int low = u.family == Family::HolderList ? 0 : 1;
        const int high =
            u.family == Family::HolderList ? familyEnd(u.family) - 1 : familyEnd(u.family);
        if (u.number < low || u.number > high) return {Kind::OutOfRecord, u, {}};
        for (std::size_t b = a + 1; b < r.count; ++b)
            if (r.uses[b].family == u.family && r.uses[b].number == u.number)
                return {Kind::Shared, u, r.uses[b]};
    }
    auto gate = [&](Family family, int number, Owner reader, int readerNumber) -> FlagProblem {
        if (number == 0 || r.ownerOf(family, number)) return {};
        return {Kind::Unowned, {family, number, reader, readerNumber}, {}};
    };
    for (const auto& lock : t.locks) {
        using Gate = shell::DialLock::Gate;
        if (lock.gate == Gate::None) continue;
        const Family read = lock.gate == Gate::Hint ? Family::Hint : Family::Ckk;
        if (auto p = gate(read, lock.gateFlag, Owner::DialLock, lock.n); p.kind != Kind::None)
            return p;
    }
    for (const auto& board : t.tileBoards)
        if (auto p = gate(Family::Hint, board.clueFlag, Owner::Board, boardNumber(board.instance));
            p.kind != Kind::None)
            return p;
    const auto& dots = puzzles::kDotPathBoard;
    const auto& buttons = puzzles::kButtonSequenceBoard;
    if (auto p = gate(Family::Hint, dots.clueFlag, Owner::Board, boardNumber(dots.instance));
        p.kind != Kind::None)
        return p;
    return gate(Family::Hint, buttons.clueFlag, Owner::Board, boardNumber(buttons.instance));
}

// One line naming the member and its owners, for a test or a maintainer: "chk3 is owned by the
// dial lock drw3 and by the tile-exchange grid bwa1".
std::string describe(const FlagProblem& p, const FlagTables& t = {});

// A problem does not compile, and the compiler's message names it in the arguments of this
// template: the family and number, then each owner and its number.
template <FlagProblem::Kind K, Family F, int N, Owner A, int AN, Owner B, int BN>
struct FlagsOwnedOnce {
    static_assert(K == FlagProblem::Kind::None,
                  "a flag or list of the record has two owners, none, or no place in the record: "
                  "read the arguments of FlagsOwnedOnce");
};

inline constexpr FlagProblem kFlagProblem = firstFlagProblem();
inline constexpr FlagsOwnedOnce<kFlagProblem.kind, kFlagProblem.first.family,
                                kFlagProblem.first.number, kFlagProblem.first.owner,
                                kFlagProblem.first.ownerNumber, kFlagProblem.second.owner,
                                kFlagProblem.second.ownerNumber>
    kFlagsOwnedOnce{};

}  // namespace wrenholt::game
