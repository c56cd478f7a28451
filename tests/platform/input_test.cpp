// Stories of pointer input: what is hit, what a tap is, and who hears of it.
#include <gtest/gtest.h>

#include "platform/stage.hpp"
#include "platform/test_land.hpp"

namespace wrenholt::platform {
namespace {

struct Input : ::testing::Test {
    Stage stage{test::timelineLand()};
    std::vector<std::string> heard;
    Input() { stage.launch(); }

    void tapAt(Point p) {
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    void listenOnStage(EventType type) {
        stage.on(type, "stage",
                 [this](const Event& e) { heard.push_back("stage<-" + e.targetName); });
    }
};

TEST_F(Input, TheSameHandlerRegisteredTwiceIsCalledOnce) {
    int calls = 0;
    Clip* btn = stage.root().child("btn");
    for (int i = 0; i < 2; ++i)
        btn->on(EventType::Tap, "count", [&](const Event&) { ++calls; });
    tapAt({120, 120});
    EXPECT_EQ(calls, 1);
}

TEST_F(Input, EventsBubbleToTheStageCarryingTheInnermostTarget) {
    Clip* group = stage.root().child("group");
    group->on(EventType::Tap, "group", [this](const Event& e) {
        heard.push_back("group<-" + e.targetName + (e.currentTarget->name() == "group" ? "" : "?"));
    });
    listenOnStage(EventType::Tap);
    tapAt({320, 320});  // on group.inner
    tapAt({350, 395});  // on the group's own art only
    tapAt({5, 700});    // on nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"group<-inner", "stage<-inner", "group<-group",
                                               "stage<-group", "stage<-"}));
}

TEST_F(Input, MouseChildrenOffMakesTheParentTheTargetAndAButtonIsAlwaysItsOwnTarget) {
    listenOnStage(EventType::Press);
    stage.root().child("group")->mouseChildren = false;
    stage.pointerDown({320, 320});
    stage.pointerDown({110, 110});
    EXPECT_EQ(heard, (std::vector<std::string>{"stage<-group", "stage<-btn"}));
}

TEST_F(Input, APointerTransparentElementLetsTheOneBelowBeHit) {
    Clip* inner = stage.root().find("group.inner");
    inner->mouseEnabled = false;
    EXPECT_EQ(stage.hitTest({320, 320}), stage.root().child("group"));
    inner->setVisible(false);
    stage.root().child("group")->mouseEnabled = false;
    EXPECT_EQ(stage.hitTest({320, 320}), nullptr);
}

TEST_F(Input, ATapNeedsDownAndUpOnTheSameElementStillOnStage) {
    listenOnStage(EventType::Tap);
    stage.pointerDown({320, 320});
    stage.pointerUp({120, 120});  // released elsewhere
    stage.pointerDown({20, 20});  // on "kept"
    stage.root().gotoAndStop(2);  // "kept" stays
    stage.pointerUp({20, 20});
    stage.root().gotoAndStop(1);
    stage.pointerDown({720, 20});  // on "gone", which then leaves
    stage.root().gotoAndStop(2);
    stage.pointerUp({720, 20});
    EXPECT_EQ(heard, (std::vector<std::string>{"stage<-kept"}));
}

TEST_F(Input, AClipThatFollowsThePointerMovesBeforeTheMoveIsDispatched) {
    Clip* kept = stage.root().child("kept");
    Point seen;
    stage.on(EventType::Move, "look", [&](const Event&) { seen = {kept->x(), kept->y()}; });
    stage.follow(kept);
    stage.pointerMove({400, 500});
    EXPECT_EQ(seen.x, 400);
    EXPECT_EQ(seen.y, 500);
    stage.follow(nullptr);
    stage.pointerMove({10, 10});
    EXPECT_EQ(kept->x(), 400);
}

TEST_F(Input, BoundsAndCoordinatesFollowTheParentTransforms) {
    Clip* group = stage.root().child("group");
    group->setScale(2, 0.5);
    Clip* inner = group->child("inner");
    Rect b = inner->stageBounds();
    EXPECT_DOUBLE_EQ(b.x, 320);
    EXPECT_DOUBLE_EQ(b.y, 305);
    EXPECT_DOUBLE_EQ(b.w, 100);
    EXPECT_DOUBLE_EQ(b.h, 25);
    Point back = inner->globalToLocal(inner->localToGlobal({7, 9}));
    EXPECT_DOUBLE_EQ(back.x, 7);
    EXPECT_DOUBLE_EQ(back.y, 9);
    EXPECT_TRUE(inner->hitTestObject(*group));
    EXPECT_FALSE(inner->hitTestObject(*stage.root().child("btn")));
}

}  // namespace
}  // namespace wrenholt::platform
