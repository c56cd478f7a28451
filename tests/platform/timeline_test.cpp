// Stories of the timeline: which children survive a frame change, and when entry actions run.
#include <gtest/gtest.h>

#include "platform/stage.hpp"
#include "platform/test_land.hpp"

namespace wrenholt::platform {
namespace {

struct Timeline : ::testing::Test {
    Stage stage{test::timelineLand()};
    std::vector<std::string> ran;

    void record(const std::string& symbol, int frame) {
        stage.onEnterFrame(symbol, frame, [this, symbol, frame](Clip& c) {
            ran.push_back(symbol + ":" + std::to_string(frame) + ":" + c.name());
        });
    }
};

TEST_F(Timeline, AChildKeptAcrossFramesKeepsItsStateAndOneThatEntersIsNew) {
    stage.launch();
    Clip& root = stage.root();
    Clip* kept = root.child("kept");
    kept->gotoAndStop(2);
    kept->setAlpha(0.5);
    root.gotoAndStop(2);
    EXPECT_EQ(root.child("kept"), kept);
    EXPECT_EQ(kept->currentFrame(), 2);
    EXPECT_EQ(kept->alpha(), 0.5);
    EXPECT_EQ(root.child("gone"), nullptr);
    ASSERT_NE(root.child("fresh"), nullptr);
    EXPECT_EQ(root.child("fresh")->currentFrame(), 1);

    Clip* fresh = root.child("fresh");
    fresh->gotoAndStop(2);
    root.gotoAndStop(1);
    root.gotoAndStop(2);
    EXPECT_EQ(root.child("fresh")->currentFrame(), 1)
        << "a child that re-enters its span is created anew";
}

TEST_F(Timeline, EntryActionsRunForTheNewFrameThenForNewChildrenInDrawingOrder) {
    record("Root", 2);
    record("Box", 1);
    stage.launch();
    ran.clear();
    stage.root().gotoAndStop(2);
    stage.drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"Root:2:root1", "Box:1:fresh"}));
}

TEST_F(Timeline, AGotoInsideAnEntryActionShowsItsTargetAtOnceAndRunsItsActionAfter) {
    int frameSeenInsideAction = 0;
    stage.onEnterFrame("Root", 2, [&](Clip& root) {
        ran.push_back("enter two");
        root.gotoAndStop(3);
        frameSeenInsideAction = root.currentFrame();
        ran.push_back("leave two");
    });
    stage.onEnterFrame("Root", 3, [&](Clip&) { ran.push_back("enter three"); });
    stage.launch();
    stage.root().gotoAndStop(2);
    stage.drain();
    EXPECT_EQ(frameSeenInsideAction, 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"enter two", "leave two", "enter three"}));
}

TEST_F(Timeline, AnActionWhoseClipLeftOrMovedOnIsDropped) {
    record("Box", 1);
    record("Root", 2);
    stage.launch();
    ran.clear();
    // Entering frame 2 queues the actions of Root:2 and of "fresh"; leaving again before the
    // drain makes both stale.
    stage.root().gotoAndStop(2);
    stage.root().gotoAndStop(1);
    stage.drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"Box:1:gone"}));
}

TEST_F(Timeline, AGotoToTheFrameShownDoesNothing) {
    record("Root", 2);
    stage.launch();
    stage.root().gotoAndStop(2);
    stage.drain();
    Clip* fresh = stage.root().child("fresh");
    ran.clear();
    stage.root().gotoAndStop("two");
    stage.drain();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(stage.root().child("fresh"), fresh);
}

TEST_F(Timeline, APlayingClipAdvancesWithTheFrameClockAndLoops) {
    stage.launch();
    Clip* player = stage.root().child("player");
    EXPECT_TRUE(player->playing());
    EXPECT_FALSE(stage.root().child("kept")->playing())
        << "clips not marked to play hold their frame";
    stage.advance(100 * 3);
    EXPECT_EQ(player->currentFrame(), 4);
    stage.advance(100);
    EXPECT_EQ(player->currentFrame(), 1);
    player->stop();
    stage.advance(500);
    EXPECT_EQ(player->currentFrame(), 1);
}

TEST_F(Timeline, UnnamedElementsAreNamedInstanceAndANumber) {
    stage.launch();
    const auto& group = *stage.root().child("group");
    ASSERT_EQ(group.children().size(), 2u);
    EXPECT_EQ(group.children()[1]->name().rfind("instance", 0), 0u);
    EXPECT_EQ(group.find("inner"), group.children()[0].get());
    EXPECT_EQ(stage.root().find("group.inner"), group.children()[0].get());
}

}  // namespace
}  // namespace wrenholt::platform
