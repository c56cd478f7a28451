#include "game/gate_lamps.hpp"

#include "puzzles/boards.hpp"
#include "shell/lock_table.hpp"

namespace wrenholt::game {

namespace {

constexpr int kDark = 1, kLit = 2;

std::optional<bool> clueSeen(const shell::GameState& s, int hint) {
    if (hint == 0) return std::nullopt;
    return s.hint[hint];
}

}  // namespace

std::optional<bool> gateOpen(const shell::GameState& s, const std::string& instance) {
    using Gate = shell::DialLock::Gate;
    for (const auto& l : shell::kDialLocks)
        if (instance == "drw" + std::to_string(l.n)) {
            if (l.gate == Gate::Hint) return s.hint[l.gateFlag];
            if (l.gate == Gate::Socket) return s.ckk[l.gateFlag];
            return std::nullopt;
        }
    for (const auto& b : puzzles::kTileSwapBoards)
        if (instance == b.instance) return clueSeen(s, b.clueFlag);
    if (instance == puzzles::kDotPathBoard.instance)
        return clueSeen(s, puzzles::kDotPathBoard.clueFlag);
    if (instance == puzzles::kButtonSequenceBoard.instance)
        return clueSeen(s, puzzles::kButtonSequenceBoard.clueFlag);
    return std::nullopt;
}

// Every gate opens on the way to its lock or board (a clue scene entered, a socket filled in
// another scene), so the lamp is brought up to date each time it comes into view.
void registerGateLamps(shell::GameRoot& root) {
    root.stage().onEnterFrame("GateLamp", kDark, [&root](platform::Clip& lamp) {
        lamp.stop();
        const platform::Clip* holder = lamp.parent();
        if (holder && gateOpen(root.state(), holder->name()).value_or(false))
            lamp.gotoAndStop(kLit);
    });
}

}  // namespace wrenholt::game
