// The frame map: every root frame, in order, with its label, what kind of view it is, the main
// scene it hangs from and its title. A frame's number is its place in this table and nowhere
// else: the rule tables name frames by label, and the land's tools read the table through
// `wrenholt-cli --rules-json`.
#pragma once

#include <array>
#include <string_view>

namespace wrenholt::shell {

enum class FrameKind {
    Boot,     // the frame the app launches into, before the start page
    Start,    // the start page
    About,    // how to play
    Blank,    // reserved, never shown
    Main,     // a main scene, joined to others by its ways
    Closeup,  // where a lock, board or socket is worked
    Detail,   // something seen closer: a clue or a note of the story
    Spare,    // a view no hotspot leads to yet
    Ending,   // the way out
    Score,    // the score and play again
};

struct RootFrame {
    const char* label;  // "" for a frame without one
    FrameKind kind;
    const char* scene;  // the main scene it hangs from ("" for none; a main scene names itself)
    const char* title;
};

inline constexpr std::array<RootFrame, 86> kRootFrames{{
    {"", FrameKind::Boot, "", "Wrenholt"},
    {"startPage", FrameKind::Start, "", "Wrenholt"},
    {"aboutpage", FrameKind::About, "", "How to play"},
    {"", FrameKind::Blank, "", ""},
    {"s1", FrameKind::Main, "s1", "The Gate Court"},
    {"s2", FrameKind::Main, "s2", "The Long Hall"},
    {"s3", FrameKind::Main, "s3", "The Blue Cloister"},
    {"s4", FrameKind::Main, "s4", "The Boathouse"},
    {"s5", FrameKind::Main, "s5", "The Tea Room"},
    {"s6", FrameKind::Main, "s6", "The Green Study"},
    {"s7", FrameKind::Main, "s7", "The Hidden Cove"},
    {"s8", FrameKind::Main, "s8", "The Yellow Stair"},
    {"s9", FrameKind::Main, "s9", "The Ash Gallery"},
    {"s10", FrameKind::Main, "s10", "The Red Library"},
    {"s11", FrameKind::Main, "s11", "The Well Yard"},
    {"s12", FrameKind::Main, "s12", "The Lamp Cellar"},
    {"s13", FrameKind::Main, "s13", "The Stone Garden"},
    {"s14", FrameKind::Main, "s14", "The Clock Loft"},
    {"s15", FrameKind::Main, "s15", "The Orchard"},
    {"s16", FrameKind::Main, "s16", "The Bell Tower"},
    {"s17", FrameKind::Main, "s17", "The Spider Walk"},
    {"s18", FrameKind::Main, "s18", "The Sealed Vault"},
    {"s19", FrameKind::Main, "s19", "The Star Room"},
    {"s20", FrameKind::Main, "s20", "The Music Room"},
    {"s21", FrameKind::Main, "s21", "The Map Room"},
    {"s22", FrameKind::Main, "s22", "The Observatory"},
    {"s23", FrameKind::Main, "s23", "The Chinoiserie"},
    {"s24", FrameKind::Main, "s24", "The Workshop"},
    {"s25", FrameKind::Main, "s25", "The Last Door"},
    {"s26", FrameKind::Detail, "s1", "A carved lintel"},
    {"s27", FrameKind::Closeup, "s2", "A closer look at the puzzle"},
    {"s28", FrameKind::Detail, "s23", "A moon gate"},
    {"s29", FrameKind::Closeup, "s1", "A closer look at the lock"},
    {"s30", FrameKind::Detail, "s1", "A weathered plaque"},
    {"s31", FrameKind::Closeup, "s1", "A closer look at the lock"},
    {"s32", FrameKind::Detail, "s2", "A faded tapestry"},
    {"s33", FrameKind::Detail, "s3", "A cracked window"},
    {"s34", FrameKind::Detail, "s4", "An old ledger"},
    {"s35", FrameKind::Closeup, "s3", "A closer look at the puzzle"},
    {"s36", FrameKind::Detail, "s5", "A painted tile"},
    {"s37", FrameKind::Detail, "s6", "A wall of keys"},
    {"s38", FrameKind::Detail, "s8", "A map fragment"},
    {"s39", FrameKind::Closeup, "s2", "A closer look at the lock"},
    {"s40", FrameKind::Detail, "s9", "A torn letter"},
    {"s41", FrameKind::Closeup, "s9", "A closer look at the puzzle"},
    {"s42", FrameKind::Detail, "s10", "A row of jars"},
    {"s43", FrameKind::Closeup, "s9", "A closer look at the lock"},
    {"s44", FrameKind::Detail, "s11", "A rusted gauge"},
    {"s45", FrameKind::Closeup, "s10", "A closer look at the puzzle"},
    {"s46", FrameKind::Detail, "s13", "A mossy statue"},
    {"s47", FrameKind::Closeup, "s8", "A closer look at the grid"},
    {"s48", FrameKind::Detail, "s14", "A stopped clock"},
    {"s49", FrameKind::Closeup, "s7", "A closer look at the lock"},
    {"s50", FrameKind::Detail, "s15", "A bird's nest"},
    {"s51", FrameKind::Closeup, "s11", "A closer look at the lock"},
    {"s52", FrameKind::Detail, "s16", "A bell rope"},
    {"s53", FrameKind::Closeup, "s16", "A closer look at the lock"},
    {"s54", FrameKind::Detail, "s17", "A web of string"},
    {"s55", FrameKind::Closeup, "s17", "A closer look at the lock"},
    {"s56", FrameKind::Detail, "s19", "A star chart"},
    {"s57", FrameKind::Closeup, "s12", "A closer look at the puzzle"},
    {"s58", FrameKind::Detail, "s20", "A music sheet"},
    {"s59", FrameKind::Closeup, "s22", "A closer look at the puzzle"},
    {"s60", FrameKind::Detail, "s21", "A compass rose"},
    {"s61", FrameKind::Closeup, "s24", "A closer look at the lock"},
    {"s62", FrameKind::Detail, "s22", "A brass telescope"},
    {"s63", FrameKind::Detail, "s23", "A lacquer box"},
    {"s64", FrameKind::Closeup, "s21", "A closer look at the puzzle"},
    {"s65", FrameKind::Detail, "s24", "A work bench"},
    {"s66", FrameKind::Closeup, "s19", "A closer look at the puzzle"},
    {"s67", FrameKind::Detail, "s25", "A keyhole"},
    {"s68", FrameKind::Closeup, "s20", "A closer look at the puzzle"},
    {"s69", FrameKind::Closeup, "s24", "A closer look at the puzzle"},
    {"s70", FrameKind::Closeup, "s11", "A closer look at the socket"},
    {"s71", FrameKind::Detail, "s18", "A vault seal"},
    {"s72", FrameKind::Spare, "", "A quiet corner"},
    {"s73", FrameKind::Spare, "", "A quiet corner"},
    {"s74", FrameKind::Spare, "", "A quiet corner"},
    {"s75", FrameKind::Spare, "", "A quiet corner"},
    {"s76", FrameKind::Spare, "", "A quiet corner"},
    {"s77", FrameKind::Spare, "", "A quiet corner"},
    {"s78", FrameKind::Spare, "", "A quiet corner"},
    {"s79", FrameKind::Spare, "", "A quiet corner"},
    {"s80", FrameKind::Spare, "", "A quiet corner"},
    {"fin", FrameKind::Ending, "", "You are out."},
    {"gameover", FrameKind::Score, "", "Well escaped"},
}};

inline constexpr int kRootFrameCount = static_cast<int>(kRootFrames.size());

// The number of the frame labelled so. In a constant expression (the rule tables) an unknown
// label does not compile.
constexpr int frameOf(std::string_view label) {
    for (int f = 1; f <= kRootFrameCount; ++f)
        if (label == kRootFrames[static_cast<size_t>(f - 1)].label) return f;
    throw "no root frame has that label";
}

constexpr const RootFrame& rootFrame(int frame) {
    return kRootFrames[static_cast<size_t>(frame - 1)];
}

// The first and last frame of a kind, for the kinds that form one run.
constexpr int firstOfKind(FrameKind kind) {
    for (int f = 1; f <= kRootFrameCount; ++f)
        if (rootFrame(f).kind == kind) return f;
    throw "no root frame is of that kind";
}
constexpr int lastOfKind(FrameKind kind) {
    for (int f = kRootFrameCount; f >= 1; --f)
        if (rootFrame(f).kind == kind) return f;
    throw "no root frame is of that kind";
}

// Whether a frame is a view of play: a main scene or one of the views that hang from them.
constexpr bool isPlayView(FrameKind kind) {
    return kind == FrameKind::Main || kind == FrameKind::Closeup || kind == FrameKind::Detail ||
           kind == FrameKind::Spare;
}

inline constexpr int kBootFrame = firstOfKind(FrameKind::Boot);
inline constexpr int kStartPage = frameOf("startPage"), kAboutPage = frameOf("aboutpage");
inline constexpr int kEndingFrame = frameOf("fin"), kScoreFrame = frameOf("gameover");
// The first and last frame of play; the views of play lie between them and nothing else does.
inline constexpr int kFirstSceneFrame = firstOfKind(FrameKind::Main);
inline constexpr int kLastSceneFrame = kEndingFrame - 1;
// The label where play starts and resumes.
inline constexpr const char* kFirstSceneLabel = "s1";
inline constexpr int kFirstScene = frameOf(kFirstSceneLabel);
// The views that hang from main scenes (each has the back button) follow the main scenes.
inline constexpr int kFirstHangingFrame = lastOfKind(FrameKind::Main) + 1;

// The runs the game relies on: play views form one run after the start frames and before the
// ending, main scenes come first in it.
static_assert([] {
    for (int f = 1; f <= kRootFrameCount; ++f) {
        const bool play = f >= kFirstSceneFrame && f <= kLastSceneFrame;
        if (play != isPlayView(rootFrame(f).kind)) return false;
        if ((rootFrame(f).kind == FrameKind::Main) != (play && f < kFirstHangingFrame))
            return false;
    }
    return kScoreFrame == kRootFrameCount;
}());

}  // namespace wrenholt::shell
