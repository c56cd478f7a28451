// The words the hints and the walkthrough page say, in one place: the game fills them in for its
// hints, and `wrenholt-cli --rules-json` hands them to the tool that writes the walkthrough.
// A word in braces is filled in where it is said.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace wrenholt::game {

// Each fits the one line of the hint field.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 36> kWords{{
    {"where", "{place} is where to look."},
    {"what.piece", "One of the {things} lies there for the taking."},
    {"what.item", "The {thing} lies there: you can carry it."},
    {"what.clue", "It shows what the {kind} in {lockPlace} wants."},
    {"what.clue.count", "It counts for the {kind} in {lockPlace}: n marks, a dial's n-th symbol."},
    {"what.clue.turns", "It counts for the {kind} in {lockPlace}: n marks, a button's turn."},
    {"what.lock", "The dial lock there opens now."},
    {"what.lock.count", "In its clue, n marks in a dial's place mean that dial's n-th symbol."},
    {"what.grid", "The tile grid there can be sorted now."},
    {"what.board", "The {kind} there can be solved now."},
    {"what.board.key", "Its clue's signs stand for tiles: the key in its own room pairs them."},
    {"what.board.turns", "In its clue, n marks over a button mean it is pressed n-th."},
    {"what.holder", "The holder there takes the {count} {things} you carry."},
    {"what.socket", "The socket there takes the {item}, which you carry."},
    {"what.kit", "The switch there can be turned."},
    {"what.leave", "The way out is open there."},
    {"how.take", "Tap the {thing} there: it flies into the bar."},
    {"how.clue", "Enter {place} and look at what it shows."},
    {"how.lock", "From the left, tap the dials to symbols {symbols} (each starts at 1)."},
    {"how.grid", "Row by row, the tiles must read: {rows}"},
    {"how.board", "Move the pieces until the cells, first to last, read {solved}."},
    {"how.moves", "Cell to empty cell, in turn: {moves}."},
    {"how.dots", "Tap the dots {dots} in turn (numbered row by row from the top left)."},
    {"how.buttons", "Press them in the order {order} (numbered from the left)."},
    {"how.holder", "Drag the {count} {things} from the bar onto the holder's places."},
    {"how.socket", "Drag the {item} from the bar onto the socket."},
    {"how.kit", "Tap the switch."},
    {"how.leave", "Tap the open way out."},
    {"none", "Nothing is left to do: you are free."},
    {"journal.empty", "No clue seen yet."},
    {"journal.clue", "{clue}: for the {kind} in {lockPlace}."},
    {"journal.used", "{clue}: for the {kind} in {lockPlace} (used: it is open)."},
    {"carried.none", "You carry nothing yet."},
    {"carried.set", "{things}"},
    {"carried.item", "{thing}"},
    {"carried.look", "{things}: {have} of {count}"},
}};

// The word of that key with its braces filled in; a brace with no value stays as it is.
inline std::string say(std::string_view key,
                       const std::map<std::string, std::string>& values = {}) {
    std::string out;
    for (const auto& [k, w] : kWords)
        if (k == key) out = w;
    for (const auto& [name, value] : values)
        for (auto at = out.find("{" + name + "}"); at != std::string::npos;
             at = out.find("{" + name + "}", at + value.size()))
            out.replace(at, name.size() + 2, value);
    return out;
}

}  // namespace wrenholt::game
