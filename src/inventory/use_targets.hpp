// The seventeen uses of inventory items: thirteen holders that take the pieces of one set each,
// and four sockets that take one single item each, every one in its own scene.
#pragma once

#include <algorithm>
#include <array>

#include "platform/clip.hpp"
#include "shell/game_state.hpp"
#include "shell/root_frames.hpp"

namespace wrenholt::shell {
class GameRoot;
}

namespace wrenholt::inventory {

class Inventory;

struct HolderUse {
    const char* scene;  // root label
    int set;
    const char* holder;
    char place;  // places are this letter and a number
    int list;    // the place list of the record, in shell::kHolderLists
    int hkk;
    int openFrame;
    constexpr int places() const { return shell::kHolderLists[list].places; }
    constexpr const char* listName() const { return shell::kHolderLists[list].name; }
};

struct SocketUse {
    const char* scene;
    int item;
    const char* socket;
    int ckk;
    // The root frame whose hotspot leading to this scene hides once the socket is filled, since
    // what it led to is then in view; 0 for none.
    int hidesEntryIn = 0;
};

// In the order the release tries them.
inline constexpr std::array<HolderUse, 13> kHolders{{
    {"s10", 1, "red", 'b', shell::holderList("arrB"), 2, 2},
    {"s3", 2, "blue", 'a', shell::holderList("arrA"), 1, 2},
    {"s5", 3, "cup", 'c', shell::holderList("arrC"), 3, 2},
    {"s4", 4, "pkhull", 'd', shell::holderList("arrD"), 4, 3},
    {"s6", 5, "dreen", 'f', shell::holderList("arrF"), 6, 2},
    {"s8", 6, "yellow", 'e', shell::holderList("arrE"), 5, 2},
    {"s9", 7, "ash", 'h', shell::holderList("arrH"), 8, 2},
    {"s13", 8, "atone", 'a', shell::holderList("arrG"), 7, 2},
    {"s15", 10, "vill", 'k', shell::holderList("arrK"), 10, 2},
    {"s17", 9, "pyder", 'j', shell::holderList("arrJ"), 9, 2},
    {"s25", 12, "pri", 'm', shell::holderList("arrM"), 13, 3},
    {"s23", 11, "chin", 'l', shell::holderList("arrL"), 12, 2},
    {"s7", 13, "kaj", 'n', shell::holderList("arrN"), 14, 2},
}};

// A holder opens when every place is filled, so it has one place for each piece of its set.
static_assert(std::all_of(kHolders.begin(), kHolders.end(), [](const HolderUse& h) {
    return h.set >= 1 && h.set <= shell::kSetsInPlay && h.places() == shell::kPiecesInSet[h.set];
}));

inline constexpr std::array<SocketUse, 4> kSockets{{
    {"s4", 16, "hole1", 1},
    {"s70", 15, "hole2", 2, shell::frameOf("s11")},
    {"s17", 14, "hole3", 3},
    {"s3", 17, "hole4", 4},
}};

// Tries every use on the dragged copy at its release; true when one took the item.
bool useDraggedItem(shell::GameRoot& root, Inventory& inventory);

// The place or socket that would take the dragged copy if it were released now; null for none.
platform::Clip* acceptingTarget(shell::GameRoot& root);
// The holder or socket of this scene the copy lies over, whatever it holds or takes: where a
// drop that nothing took was refused. Null over nothing of the kind.
platform::Clip* targetUnderCopy(shell::GameRoot& root);

}  // namespace wrenholt::inventory
