// The seventeen uses of inventory items: thirteen holders that take the pieces of one set each,
// and four sockets that take one single item each, every one in its own scene.
#pragma once

#include <array>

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
    int places;
    const char* list;  // the place list of the record
    int hkk;
    int openFrame;
};

struct SocketUse {
    const char* scene;
    int item;
    const char* socket;
    int ckk;
};

// In the order the release tries them.
inline constexpr std::array<HolderUse, 13> kHolders{{
    {"s10", 1, "red", 'b', 7, "arrB", 2, 2},
    {"s3", 2, "blue", 'a', 3, "arrA", 1, 2},
    {"s5", 3, "cup", 'c', 6, "arrC", 3, 2},
    {"s4", 4, "pkhull", 'd', 3, "arrD", 4, 3},
    {"s6", 5, "dreen", 'f', 3, "arrF", 6, 2},
    {"s8", 6, "yellow", 'e', 4, "arrE", 5, 2},
    {"s9", 7, "ash", 'h', 3, "arrH", 8, 2},
    {"s13", 8, "atone", 'a', 4, "arrG", 7, 2},
    {"s15", 10, "vill", 'k', 3, "arrK", 10, 2},
    {"s17", 9, "pyder", 'j', 3, "arrJ", 9, 2},
    {"s25", 12, "pri", 'm', 4, "arrM", 13, 3},
    {"s23", 11, "chin", 'l', 6, "arrL", 12, 2},
    {"s7", 13, "kaj", 'n', 4, "arrN", 14, 2},
}};

inline constexpr std::array<SocketUse, 4> kSockets{{
    {"s4", 16, "hole1", 1},
    {"s70", 15, "hole2", 2},
    {"s17", 14, "hole3", 3},
    {"s3", 17, "hole4", 4},
}};

// Tries every use on the dragged copy at its release; true when one took the item.
bool useDraggedItem(shell::GameRoot& root, Inventory& inventory);

}  // namespace wrenholt::inventory
