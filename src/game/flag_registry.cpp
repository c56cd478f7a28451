#include "game/flag_registry.hpp"

namespace wrenholt::game {

namespace {

std::string memberName(Family f, int n) {
    switch (f) {
        case Family::Chk:
            return "chk" + std::to_string(n);
        case Family::Ckk:
            return "ckk" + std::to_string(n);
        case Family::Hkk:
            return "hkk" + std::to_string(n);
        case Family::Hint:
            return "hint" + std::to_string(n);
        case Family::DialList:
            return "arr" + std::to_string(n);
        case Family::HolderList:
            return n >= 0 && n < static_cast<int>(shell::kHolderLists.size())
                       ? shell::kHolderLists[static_cast<size_t>(n)].name
                       : "holder list " + std::to_string(n);
        case Family::TileList:
            return "TileArr" + std::to_string(n);
        case Family::None:
            break;
    }
    return "";
}

std::string ownerName(const FlagUse& u, const FlagTables& t) {
    const auto n = static_cast<size_t>(u.ownerNumber);
    switch (u.owner) {
        case Owner::DialLock:
            return "the dial lock drw" + std::to_string(u.ownerNumber);
        case Owner::Grid:
            return std::string("the tile-exchange grid ") + shell::kGridInstance;
        case Owner::Kit:
            return "the kit switch kit" + std::to_string(u.ownerNumber);
        case Owner::Board:
            return "the board puz" + std::to_string(u.ownerNumber);
        case Owner::BarPage:
            return "the bar's page mark";
        case Owner::Socket:
            return std::string("the socket ") + t.sockets[n - 1].socket;
        case Owner::Holder:
            return std::string("the holder ") + t.holders[n - 1].holder;
        case Owner::ClueScene:
            return "the clue scene of root frame " + std::to_string(u.ownerNumber);
    }
    return "";
}

}  // namespace

std::string describe(const FlagProblem& p, const FlagTables& t) {
    using Kind = FlagProblem::Kind;
    const std::string member = memberName(p.first.family, p.first.number);
    switch (p.kind) {
        case Kind::None:
            return "";
        case Kind::Shared:
            return member + " is owned by " + ownerName(p.first, t) + " and by " +
                   ownerName(p.second, t);
        case Kind::OutOfRecord:
            return member + " of " + ownerName(p.first, t) + " lies outside the record";
        case Kind::Unowned:
            return member + ", which " + ownerName(p.first, t) + " waits for, is set by nothing";
    }
    return "";
}

}  // namespace wrenholt::game
