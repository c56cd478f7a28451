// Every flag and list of the record has one owner: scratch copies of the rule tables with one
// thing added show that a newcomer taking another's flag is caught, and named.
#include "game/flag_registry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace wrenholt::game {
namespace {

using Kind = FlagProblem::Kind;

// Builds a copy of the table one entry longer, with the newcomer in the last place, so the shared
// table stays as it is. It is constexpr because the copy for lock 3 is checked while compiling,
// and the other copies are made inside the tests.
template <class T, size_t N>
constexpr std::array<T, N + 1> withOneMore(const std::array<T, N>& table, const T& more) {
    // The entries are first value-initialised and then overwritten, so T needs a default
    // constructor as well as assignment.
    std::array<T, N + 1> out{};
    std::copy(table.begin(), table.end(), out.begin());
    out[N] = more;
    return out;
}

// Just the number and the gate vary, so a problem reported for such a lock comes from one of those
// two. Left at its defaults, the lock waits for nothing.
constexpr shell::DialLock lockNumbered(int n,
                                       shell::DialLock::Gate gate = shell::DialLock::Gate::None,
                                       int gateFlag = 0) {
    return {n, 4, 1, {1, 2, 3, 4}, gate, gateFlag, 35};
}

// The case the registry is for, proved where it matters: a lock numbered 3 cannot compile.
constexpr auto kLocksWithThree = withOneMore(shell::kDialLocks, lockNumbered(3));
// Tables not named here keep the game's own contents, which is how the added lock meets the grid
// that already owns chk3.
static_assert(firstFlagProblem({.locks = kLocksWithThree}).kind == Kind::Shared);
// With no table replaced there is no problem, so the one above comes from the added lock alone.
static_assert(firstFlagProblem().kind == Kind::None);

TEST(FlagRegistry, TodaysTablesGiveEveryFlagOneOwnerAndEveryGateASetter) {
    // Repeats the compile-time check through describe, so that a failure prints the offending flag
    // and its owners.
    EXPECT_EQ(describe(firstFlagProblem()), "");
    const FlagRegistry r = flagRegistry();
    // Spot checks that the registry holds every kind of owner where the rules put it.
    struct Owned {
        Family family;
        int number;
        Owner owner;
        // This need not equal the flag's number: chk45 belongs to board 10 and hkk14 to holder 13.
        int ownerNumber;
    };
    for (const auto& o :
         {Owned{Family::Chk, 3, Owner::Grid, 1}, Owned{Family::Chk, 17, Owner::DialLock, 17},
          Owned{Family::Chk, 26, Owner::Kit, 1}, Owned{Family::Chk, 36, Owner::Board, 1},
          Owned{Family::Chk, 45, Owner::Board, 10}, Owned{Family::Chk, 50, Owner::BarPage, 50},
          Owned{Family::Ckk, 4, Owner::Socket, 4}, Owned{Family::Hkk, 14, Owner::Holder, 13},
          Owned{Family::Hint, 1, Owner::ClueScene, 10}, Owned{Family::DialList, 3, Owner::Grid, 1},
          Owned{Family::TileList, 9, Owner::Board, 8}}) {
        // The numbers listed stay below 100, so the last two digits of the trace are the flag and
        // what stands before them is the family.
        SCOPED_TRACE(static_cast<int>(o.family) * 100 + o.number);
        const FlagUse* u = r.ownerOf(o.family, o.number);
        // A flag without an owner gives null, and the assertion leaves the test before the pointer
        // is read.
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->owner, o.owner);
        EXPECT_EQ(u->ownerNumber, o.ownerNumber);
    }
}

TEST(FlagRegistry, ANewcomerTakingAFlagOrAListIsNamedWithBothOwners) {
    // A lock's number claims both a chk flag and a dial list. Number 3 clashes on both, since grid
    // bwa1 owns chk3 and list 3, and the chk flag is the one reported.
    const auto lock3 = withOneMore(shell::kDialLocks, lockNumbered(3));
    const auto lock26 = withOneMore(shell::kDialLocks, lockNumbered(26));
    const auto lock49 = withOneMore(shell::kDialLocks, lockNumbered(49));
    const auto lock40 = withOneMore(shell::kDialLocks, lockNumbered(40));
    // For 18 the first problem is the list, arr18, and not chk18.
    const auto lock18 = withOneMore(shell::kDialLocks, lockNumbered(18));
    // Number 9 raises no problem of its own, so the gate on hint10 is what gets reported.
    const auto lockOnHint10 =
        withOneMore(shell::kDialLocks, lockNumbered(9, shell::DialLock::Gate::Hint, 10));
    const auto lockOnSocket5 =
        withOneMore(shell::kDialLocks, lockNumbered(9, shell::DialLock::Gate::Socket, 5));
    // The final 2 claims ckk2, which hole2 already owns.
    const auto socket2 =
        withOneMore(inventory::kSockets, inventory::SocketUse{"s9", 18, "hole5", 2});
    // This holder and the next differ in two fields, so that each clashes once: 0 with flag 20
    // takes blue's places, arrA, while 12 with flag 1 takes blue's hkk1.
    const auto holderOnBlue =
        withOneMore(inventory::kHolders, inventory::HolderUse{"s9", 1, "green", 'g', 0, 20, 2});
    const auto holderOnHkk1 =
        withOneMore(inventory::kHolders, inventory::HolderUse{"s9", 1, "green", 'g', 12, 1, 2});
    std::vector<scenes::ClueScene> clues(std::begin(scenes::kClueScenes),
                                         std::end(scenes::kClueScenes));
    // Root frame 9 already shows clue 2, so hint2 gains a second owner.
    clues.push_back({40, 2});
    // The array is copied by value, so the change to its second entry does not touch the game's
    // table.
    auto board = puzzles::kTileSwapBoards;
    board[1].n = 1;  // puz2 laid out in puz1's tiles

    struct Case {
        const char* what;
        FlagTables tables;
        Kind kind;
        const char* line;
    };
    // Within one table the entry already there is named before the newcomer; a dial lock is named
    // before the grid, kit, board or page mark it clashes with.
    const Case cases[] = {
        {"a lock numbered 3",
         {.locks = lock3},
         Kind::Shared,
         "chk3 is owned by the dial lock drw3 and by the tile-exchange grid bwa1"},
        {"a lock numbered 26",
         {.locks = lock26},
         Kind::Shared,
         "chk26 is owned by the dial lock drw26 and by the kit switch kit1"},
        {"a lock numbered 40",
         {.locks = lock40},
         Kind::Shared,
         "chk40 is owned by the dial lock drw40 and by the board puz5"},
        {"a lock numbered 49",
         {.locks = lock49},
         Kind::Shared,
         "chk49 is owned by the dial lock drw49 and by the bar's page mark"},
        {"a lock with no dial list",
         {.locks = lock18},
         Kind::OutOfRecord,
         "arr18 of the dial lock drw18 lies outside the record"},
        {"a lock waiting for a clue nobody shows",
         {.locks = lockOnHint10},
         Kind::Unowned,
         "hint10, which the dial lock drw9 waits for, is set by nothing"},
        {"a lock waiting for a socket there is not",
         {.locks = lockOnSocket5},
         Kind::Unowned,
         "ckk5, which the dial lock drw9 waits for, is set by nothing"},
        {"a socket on hole2's flag",
         {.sockets = socket2},
         Kind::Shared,
         "ckk2 is owned by the socket hole2 and by the socket hole5"},
        {"a holder on blue's places",
         {.holders = holderOnBlue},
         Kind::Shared,
         "arrA is owned by the holder blue and by the holder green"},
        {"a holder on blue's flag",
         {.holders = holderOnHkk1},
         Kind::Shared,
         "hkk1 is owned by the holder blue and by the holder green"},
        {"a second scene showing clue 2",
         {.clueScenes = clues},
         Kind::Shared,
         "hint2 is owned by the clue scene of root frame 9 and by the clue scene of root frame 40"},
        {"two boards in one tile list",
         {.tileBoards = board},
         Kind::Shared,
         "TileArr1 is owned by the board puz1 and by the board puz2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FlagProblem p = firstFlagProblem(c.tables);
        EXPECT_EQ(p.kind, c.kind);
        // describe gets the same changed tables as the search, because names such as hole5 and
        // green come from the added entries.
        EXPECT_EQ(describe(p, c.tables), c.line);
    }
}

}  // namespace
}  // namespace wrenholt::game
