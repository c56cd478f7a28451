// What each container holds on its open frame: the piece, item or clip a lock, the grid, a board,
// a holder, a socket or a kit shows once opened, and what each reveal clip uncovers. The land
// generator places them from this table (`wrenholt-cli --rules-json`), and the land's contract
// asks for each where its container stands.
#pragma once

#include <array>

namespace wrenholt::scenes {

struct Contents {
    const char* view;  // the main scene the container stands in; "" for a reveal clip, which
                       // stands inside its container
    const char* container;
    const char* holds;
};

// Within a kind, the order the land's symbols are written in.
inline constexpr std::array<Contents, 62> kContents{{
    // sockets
    {"s4", "hole1", "op21"},
    {"s11", "hole2", "op28"},
    {"s3", "hole4", "Gobj63"},
    // kits
    {"s12", "kit5", "op24"},
    {"s1", "kit1", "Gobj44"},
    {"s3", "kit2", "Gobj45"},
    {"s4", "kit3", "Gobj61"},
    {"s11", "kit4", "Gobj83"},
    {"s14", "kit6", "Gobj111"},
    // dial locks and the grid
    {"s1", "drw1", "Gobj41"},
    {"s1", "drw2", "Gobj31"},
    {"s2", "drw4", "Gobj32"},
    {"s7", "drw5", "Gobj71"},
    {"s9", "drw6", "Gobj23"},
    {"s11", "drw7", "Gobj144"},
    {"s13", "drw8", "op23"},
    {"s16", "drw13", "op25"},
    {"s17", "drw14", "Gobj94"},
    {"s18", "drw16", "op29"},
    {"s24", "drw17", "Gobj124"},
    {"s8", "bwa1", "Gobj142"},
    // holders
    {"s3", "blue", "op1"},
    {"s10", "red", "op20"},
    {"s5", "cup", "op2"},
    {"s4", "pkhull", "op4"},
    {"s8", "yellow", "op19"},
    {"s6", "dreen", "Gobj53"},
    {"s13", "atone", "Gobj113"},
    {"s9", "ash", "op18"},
    {"s17", "pyder", "op30"},
    {"s15", "vill", "op27"},
    {"s23", "chin", "op31"},
    {"s25", "pri", "op32"},
    {"s7", "kaj", "op17"},
    // boards
    {"s2", "puz1", "Gobj42"},
    {"s3", "puz2", "Gobj62"},
    {"s9", "puz3", "Gobj24"},
    {"s10", "puz4", "Gobj72"},
    {"s20", "puz6", "Gobj102"},
    {"s22", "puz7", "Gobj132"},
    {"s24", "puz8", "Gobj103"},
    {"s21", "puz10", "Gobj131"},
    {"s19", "puz9", "Gobj126"},
    {"s12", "puz5", "op22"},
    // reveal clips
    {"", "op1", "Gobj51"},
    {"", "op2", "Gobj52"},
    {"", "op4", "s7"},
    {"", "op17", "Gobj26"},
    {"", "op18", "Gobj74"},
    {"", "op19", "Gobj27"},
    {"", "op20", "tobj15"},
    {"", "op27", "tobj14"},
    {"", "op30", "Gobj125"},
    {"", "op31", "Gobj134"},
    {"", "op32", "khit6"},
    {"", "op22", "Gobj91"},
    {"", "op21", "s12"},
    {"", "op28", "s18"},
    {"", "op24", "Gobj92"},
    {"", "op23", "Gobj112"},
    {"", "op25", "Gobj93"},
    {"", "op29", "Gobj121"},
}};

}  // namespace wrenholt::scenes
