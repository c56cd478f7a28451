// The rule tables of the game gathered into one plain model: what the land checker proves the
// land against, and what `wrenholt-cli --rules-json` hands to the tools that write the land.
// Built from the tables the game itself plays by, never kept a second time.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace wrenholt::game {

// Flags are named as in the record: "chk1", "hint2", "ckk4", "hkk13".
struct LockRule {
    std::string instance;  // "drw1"
    int frames = 0;        // a dial shows frames 1 to this
    int restartFrame = 1;  // what follows the last frame
    std::vector<int> solution;
    std::string gate;  // the flag that must be set before it opens; empty for none
    std::string solvedFlag;
    int workedFrame = 0;  // the root frame where its dials are tapped
};

struct GridRule {
    std::string instance;
    std::vector<int> solution;
    std::string solvedFlag;
    int workedFrame = 0;
};

struct TileBoardRule {
    std::string instance;
    int n = 0;  // TileArrN
    std::string neighbourKind;
    std::vector<std::vector<int>> neighbours;  // of tile i + 1
    std::vector<int> initial, solved;
    std::string solvedFlag, clue;  // clue empty for none
    int emptyFace = 0;             // the face of an empty cell, the only cell a piece moves into
};

struct DotBoardRule {
    std::string instance;
    int dots = 0;
    std::vector<std::pair<int, int>> segments;  // segment i + 1 joins these dots
    std::vector<int> figure;                    // the segments to draw
    std::string solvedFlag, clue;
};

struct ButtonBoardRule {
    std::string instance;
    std::vector<int> order;
    std::string solvedFlag, clue;
};

struct HolderRule {
    std::string scene, holder;
    int set = 0;
    std::vector<std::string> places;
    std::string list, flag;
    int openFrame = 0;
};

struct SocketRule {
    std::string scene, socket;
    int item = 0;
    std::string flag;
    int openFrame = 3;
};

struct KitRule {
    std::string instance, flag;
};

struct ClueSceneRule {
    int frame = 0;
    std::string flag;
};

struct HiddenHotspotRule {
    int frame = 0;
    std::string hotspot, when;  // hidden in that frame once the flag is set
};

struct SetRule {
    int set = 0;
    std::vector<std::string> pieces;  // "Gobj21" ...
};

struct LooseRule {
    int frame = 0;
    std::vector<std::string> names;
};

// A root frame of the frame map; scene is the main scene it hangs from, "" for none.
struct FrameRule {
    int frame = 0;
    std::string label, kind, scene, title;
};

// What a container holds; view is where it stands, "" for a reveal clip (inside its container).
struct ContentsRule {
    std::string view, container, holds;
};

struct Rules {
    std::vector<FrameRule> frames;  // every root frame, in order
    std::vector<ContentsRule> contents;
    std::vector<LockRule> locks;
    GridRule grid;
    std::vector<TileBoardRule> tileBoards;
    DotBoardRule dotBoard;
    ButtonBoardRule buttonBoard;
    std::vector<HolderRule> holders;  // in the order a release tries them
    std::vector<SocketRule> sockets;
    std::vector<KitRule> kits;
    std::vector<ClueSceneRule> clueScenes;
    std::vector<HiddenHotspotRule> hiddenHotspots;
    std::vector<SetRule> sets;
    std::vector<std::string> items;  // "tobj14" ...
    std::vector<LooseRule> loose;
    int slots = 0;
    int emptyCode = 0, codeOffset = 0, refreshOffset = 0;  // a slot's frames
    std::vector<double> pageX;                             // the bar's x for pages 1 to 6
    std::string firstScene, backButton, exitControl;
};

// The game's own tables.
const Rules& gameRules();

nlohmann::json rulesJson(const Rules& rules);

}  // namespace wrenholt::game
