// No view a player can reach is an empty box: every close-up and detail view has its picture, and
// shows a lock, board or socket to work, or a clue, or words of the land's story.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/clue_check.hpp"
#include "game/land_check.hpp"
#include "shell/root_frames.hpp"
#include "support/inline_land.hpp"

namespace wrenholt::game {
namespace {

std::set<int> framesWithAClue() {
    std::ifstream in(std::string(WRENHOLT_LAND_DIR) + "/" + kClueRecord);
    std::set<int> frames;
    const nlohmann::json record = nlohmann::json::parse(in);
    for (const auto& c : record.at("clues"))
        frames.insert(c.at("frame").get<int>());
    return frames;
}

bool worksSomething(const content::Land& land, const content::Symbol& root, int frame) {
    for (const auto& p : root.children) {
        const content::Symbol* s = land.find(p.symbol);
        if (!s || !p.span.covers(frame)) continue;
        for (const char* kind : {"DialLockClip", "TileExchangeGrid", "TileSwapBoard",
                                 "DotPathBoard", "ButtonSequenceBoard", "HoleClip"})
            if (s->className == kind) return true;
    }
    return false;
}

// Lines of words on the frame besides its title (which is bold).
int linesOfWords(const content::Symbol& root, int frame) {
    int lines = 0;
    for (const auto& layer : root.art)
        if (layer.span.first == frame && layer.span.last == frame)
            for (const auto& s : layer.shapes)
                if (s.kind == content::Shape::Kind::Text && !s.bold) ++lines;
    return lines;
}

TEST(DetailViews, EveryCloseUpAndDetailViewAPlayerReachesIsDrawnAndHoldsSomething) {
    const content::Land& land = test::gameLand();
    const content::Symbol& root = *land.find(land.rootSymbol);
    const auto clues = framesWithAClue();
    int checked = 0;
    for (int frame : reachableFrames(land)) {
        if (frame < shell::kFirstHangingFrame || frame > shell::kLastSceneFrame) continue;
        ++checked;
        bool drawn = false;
        for (const auto& layer : root.art)
            if (layer.svg && layer.span.covers(frame)) drawn = true;
        EXPECT_TRUE(drawn) << "root frame " << frame << " has no picture";
        // A story needs a few lines; a caption under a hotspot is one.
        EXPECT_TRUE(worksSomething(land, root, frame) || clues.count(frame) ||
                    linesOfWords(root, frame) >= 3)
            << "root frame " << frame << " shows nothing to work, no clue and no story";
    }
    EXPECT_GE(checked, 45) << "the close-ups and detail views were not found";
}

}  // namespace
}  // namespace wrenholt::game
