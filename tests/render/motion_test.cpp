// The motion a watched screen adds: each effect lasts its time, repaints only round the thing it
// moves, and leaves the stage's own picture behind, pixel for pixel; with motion off every
// frame is the stage's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/motion_screen.hpp"

namespace wrenholt::render {
namespace {

using platform::Clip;
using platform::Point;
using test::MotionScreen;

Point centre(const Clip* c) {
    platform::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

struct Motions : ::testing::Test {
    MotionScreen screen;
    test::PlayingGame& g = screen.g;
    Motions() {
        g.startNewGame();
        screen.frame(0);
    }
    Clip* slot(int n) { return g.slot(n); }
    void hold(int set, int count, int n) { g.hold(set, count, n); }
    void dragOnto(int n, Point to) {
        g.stage().pointerDown(centre(slot(n)));
        g.stage().pointerMove(to);
        g.stage().pointerUp(to);
    }
    // Frames every 16 ms from `from` until `until`: each repaint lies inside `box`.
    void framesWithin(double from, double until, const PixelRect& box, const char* what) {
        for (double t = from; t < until; t += 16)
            for (const auto& r : screen.frame(t))
                EXPECT_TRUE(test::inside(r, box))
                    << what << " at " << t - from << " ms repaints " << r.x << "," << r.y << " "
                    << r.w << "x" << r.h << " outside " << box.x << "," << box.y << " " << box.w
                    << "x" << box.h;
    }
};

TEST_F(Motions, AViewChangeCrossFadesWithinItsTimeAndThenShowsTheStillFrame) {
    ASSERT_TRUE(g.tap("s2"));
    screen.frame(1000);
    EXPECT_NE(screen.list, &screen.still) << "the old view fades over the new";
    EXPECT_EQ(screen.motion.nextStep(1000), 0.0) << "a fade moves every frame";
    EXPECT_GT(screen.differsFromStill(), 1000);
    screen.frame(1060);
    EXPECT_GT(screen.differsFromStill(), 0) << "half way";
    screen.frame(1000 + Motion::kFadeMs);
    EXPECT_LE(Motion::kFadeMs, 150);
    EXPECT_EQ(screen.list, &screen.still);
    EXPECT_TRUE(screen.motion.changed());
    EXPECT_EQ(screen.differsFromStill(), 0) << "nothing of the old view is left";
    screen.frame(1000 + Motion::kFadeMs + 16);
    EXPECT_FALSE(screen.motion.changed()) << "and then nothing moves";
}

// The frame before showed the view left whole: the new view's first frame is already a step of
// the fade, or the tap's answer would reach the screen a frame later.
TEST_F(Motions, ANewViewsFirstFrameAlreadyShowsItThroughTheOld) {
    screen.frame(500);
    const std::vector<unsigned char> left = screen.shownPixels();
    ASSERT_TRUE(g.tap("s2"));
    screen.frame(1000);
    EXPECT_GT(screen.differsFrom(left), 1000) << "the first frame moves the fade on";
    EXPECT_GT(screen.differsFromStill(), 1000) << "and still shows the view left";
}

TEST_F(Motions, ARefusedDropShakesItsTargetAloneForItsTime) {
    ASSERT_TRUE(g.tap("s3"));
    screen.frame(1000);
    screen.frame(1200);
    hold(1, 1, 1);  // set 1 belongs to the holder of another scene
    Clip* blue = g.find("blue");
    dragOnto(1, centre(blue->child("a1")));
    g.stage().advance(600);  // the copy is home again
    const PixelRect box = screen.pixels(blue->stageBounds(), 9);
    screen.frame(2000);
    EXPECT_NE(screen.list, &screen.still);
    framesWithin(2016, 2000 + Motion::kShakeMs, box, "the shake");
    screen.frame(2000 + Motion::kShakeMs);
    EXPECT_EQ(screen.list, &screen.still);
    EXPECT_EQ(screen.differsFromStill(), 0);
}

TEST_F(Motions, AnOpeningKitSwingsOpenWithinItsBoxAndIts400Ms) {
    Clip* kit = g.find("kit1");
    const platform::Rect closed = kit->stageBounds();
    ASSERT_TRUE(g.tap("kit1"));
    const PixelRect box = screen.pixels(closed.united(kit->stageBounds()), 2);
    screen.frame(1000);
    EXPECT_NE(screen.list, &screen.still) << "the closed look swings away over the open one";
    EXPECT_LE(Motion::kSwingMs, 400);
    framesWithin(1016, 1000 + Motion::kSwingMs, box, "the swing");
    screen.frame(1000 + Motion::kSwingMs);
    EXPECT_EQ(screen.list, &screen.still);
    EXPECT_EQ(screen.differsFromStill(), 0);
}

TEST_F(Motions, TheTargetUnderADraggedPieceLightsOnlyWhileItWouldTakeIt) {
    ASSERT_TRUE(g.tap("s3"));
    screen.frame(1000);
    screen.frame(1200);
    hold(2, 2, 1);
    Clip* a1 = g.find("blue.a1");
    g.stage().pointerDown(centre(slot(1)));
    g.stage().pointerMove({100, 100});
    screen.frame(1300);
    EXPECT_EQ(screen.list, &screen.still) << "over nothing that takes it";
    g.stage().pointerMove(centre(a1));
    screen.frame(1316);
    EXPECT_EQ(screen.list->items().size(), screen.still.items().size() + 2)
        << "the empty place lights";
    EXPECT_GT(screen.differsFromStill(), 0);
    EXPECT_FALSE(screen.motion.nextStep(1316)) << "a light that stands wakes nothing";
    g.stage().pointerMove({100, 100});
    screen.frame(1332);
    EXPECT_EQ(screen.list, &screen.still);
    g.stage().pointerUp({100, 100});
    g.stage().advance(600);
    screen.frame(2000);
    EXPECT_EQ(screen.differsFromStill(), 0);
}

TEST_F(Motions, ALooseItemGlintsNowAndThenWakingOneFrameOfItsOwn) {
    ASSERT_TRUE(g.tap("kit1"));  // opens onto a piece left lying
    screen.frame(10);
    screen.frame(10 + Motion::kSwingMs);
    const double due = Motion::kGlintFirstMs;  // after the view was first shown
    auto wait = screen.motion.nextStep(10 + Motion::kSwingMs);
    ASSERT_TRUE(wait);
    EXPECT_NEAR(*wait, due + Motion::kGlintLateMs - (10 + Motion::kSwingMs), 1)
        << "it sleeps until the glint would be late";
    Clip* piece = g.find("kit1.Gobj44");
    ASSERT_TRUE(piece && piece->visibleOnStage());
    // The view's loose items glint in turn, each repainted round itself alone.
    std::vector<PixelRect> boxes;
    for (const auto& loose : screen.cues.loose)
        boxes.push_back(screen.pixels(loose.lock()->stageBounds(), 20));
    ASSERT_EQ(boxes.size(), 2u) << "the piece in the kit and the one on the floor";
    auto repaintsRoundALooseItem = [&](double t) {
        const auto rects = screen.frame(t);
        for (const auto& r : rects)
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const PixelRect& box) {
                return test::inside(r, box);
            })) << t;
        return !rects.empty();
    };
    screen.frame(due);
    EXPECT_EQ(screen.list, &screen.still) << "due, it waits for a frame that repaints anyway";
    g.stage().advance(1000);  // the play clock ticks
    const double start = due + 200;
    screen.frame(start);
    EXPECT_NE(screen.list, &screen.still) << "and comes with it";
    wait = screen.motion.nextStep(start);
    ASSERT_TRUE(wait);
    EXPECT_NEAR(*wait, Motion::kGlintGrowMs, 1);
    EXPECT_TRUE(repaintsRoundALooseItem(start + *wait)) << "it grows, in a frame of its own";
    wait = screen.motion.nextStep(start + Motion::kGlintGrowMs);
    ASSERT_TRUE(wait);
    EXPECT_NEAR(*wait, Motion::kGlintShortestMs + Motion::kGlintLateMs - Motion::kGlintGrowMs, 1)
        << "then it waits to go with a frame painted anyway";
    g.stage().advance(1000);
    screen.frame(start + Motion::kGlintShortestMs - 16);
    EXPECT_NE(screen.list, &screen.still) << "it stays a moment at least";
    g.stage().advance(1000);
    screen.frame(start + Motion::kGlintShortestMs);
    EXPECT_EQ(screen.list, &screen.still) << "and goes with the next tick";
    EXPECT_EQ(screen.differsFromStill(), 0);
    wait = screen.motion.nextStep(start + Motion::kGlintShortestMs);
    ASSERT_TRUE(wait);
    EXPECT_GT(*wait, 5000) << "the next glint is seconds away";
    // Where nothing else repaints it comes and goes late, but it comes and goes, round the piece.
    const double next = start + Motion::kGlintEveryMs + Motion::kGlintLateMs;
    screen.frame(next - 16);
    EXPECT_EQ(screen.list, &screen.still);
    EXPECT_TRUE(repaintsRoundALooseItem(next));
    EXPECT_TRUE(repaintsRoundALooseItem(next + Motion::kGlintGrowMs));
    EXPECT_FALSE(repaintsRoundALooseItem(next + Motion::kGlintShortestMs));
    EXPECT_TRUE(repaintsRoundALooseItem(next + Motion::kGlintShortestMs + Motion::kGlintLateMs));
    EXPECT_EQ(screen.list, &screen.still);
    EXPECT_EQ(screen.differsFromStill(), 0);
}

TEST_F(Motions, ALongPressOnAControlRingsWhatCanBeTappedForASecond) {
    screen.feedback.showTappable();
    screen.frame(1000);
    ASSERT_FALSE(screen.cues.tappable.empty());
    const std::size_t rings = screen.list->items().size() - screen.still.items().size();
    EXPECT_EQ(rings, screen.cues.tappable.size() * 8) << "a ring round each";
    int repaints = 0;
    for (double t = 1000; t < 1000 + Motion::kRingsMs; t += *screen.motion.nextStep(t))
        repaints += !screen.frame(t).empty();
    EXPECT_LE(repaints, 4) << "the rings stand, then fade in a few steps";
    screen.frame(1000 + Motion::kRingsMs);
    EXPECT_EQ(screen.list, &screen.still);
    EXPECT_EQ(screen.differsFromStill(), 0);
}

TEST_F(Motions, TheRingsOfAViewGoWithIt) {
    screen.feedback.showTappable();
    screen.frame(1000);
    ASSERT_GT(screen.list->items().size(), screen.still.items().size());
    ASSERT_TRUE(g.tap("s2"));
    screen.frame(1100);
    screen.frame(1100 + Motion::kFadeMs);
    EXPECT_EQ(screen.list, &screen.still) << "no ring is left round what the old view showed";
}

// Off, as where a test asks for still frames: the stage's own list every frame, nothing waits.
TEST_F(Motions, OffEveryFrameIsTheStillFrame) {
    screen.motion.setEnabled(false);
    const std::vector<std::function<void()>> steps = {
        [&] { ASSERT_TRUE(g.tap("kit1")); },
        [&] { screen.feedback.showTappable(); },
        [&] { ASSERT_TRUE(g.tap("s2")); },
        [&] { g.stage().advance(1000); },
    };
    double t = 0;
    for (const auto& step : steps) {
        step();
        for (double end = t + 200; t < end; t += 16) {
            screen.frame(t);
            EXPECT_EQ(screen.list, &screen.still);
            EXPECT_FALSE(screen.motion.nextStep(t));
        }
        EXPECT_EQ(screen.differsFromStill(), 0);
    }
    screen.frame(t + Motion::kGlintFirstMs + 100);
    EXPECT_EQ(screen.list, &screen.still);
}

}  // namespace
}  // namespace wrenholt::render
