// Stories of virtual time: delays, repeating timers, tweens and the frame clock.
#include <gtest/gtest.h>

#include "platform/stage.hpp"
#include "platform/test_land.hpp"

namespace wrenholt::platform {
namespace {

TEST(Scheduler, DelaysFireInDueOrderAndTiesInCreationOrder) {
    Scheduler s;
    std::vector<std::string> fired;
    s.delay(500, [&] { fired.push_back("b500"); });
    s.delay(200, [&] { fired.push_back("a200"); });
    s.delay(500, [&] { fired.push_back("c500"); });
    s.delay(200, [&] {
        fired.push_back("d200");
        s.delay(0, [&] { fired.push_back("e200+0"); });
    });
    s.advance(499);
    EXPECT_EQ(fired, (std::vector<std::string>{"a200", "d200", "e200+0"}));
    s.advance(1);
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_EQ(fired[3], "b500");
    EXPECT_EQ(fired[4], "c500");
    EXPECT_EQ(s.now(), 500);
}

TEST(Scheduler, ACancelledRepeatingTimerStops) {
    Scheduler s;
    int ticks = 0;
    TimerHandle clock = s.every(1000, [&] { ++ticks; });
    s.advance(3500);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(s.nextDueTime(), 4000);
    s.cancel(clock);
    EXPECT_FALSE(s.pending(clock));
    EXPECT_FALSE(s.nextDueTime()) << "nothing waits, so a front end may sleep";
    s.advance(5000);
    EXPECT_EQ(ticks, 3);
}

TEST(Scheduler, TheFrameClockKeepsExactTimeAtAnyRate) {
    Scheduler s;
    int frames = 0;
    s.frameClock(24, [&] { ++frames; });
    s.advance(1000);
    EXPECT_EQ(frames, 24);
    s.advance(9000);
    EXPECT_EQ(frames, 240);
}

TEST(Scheduler, TheNextDueTimeWithoutTheFrameClockIsTheGamesOwnTimer) {
    Scheduler s;
    s.frameClock(24, [] {});
    EXPECT_EQ(s.nextDueTime(), 41);
    EXPECT_FALSE(s.nextDueTime(false));
    s.delay(2500, [] {});
    EXPECT_EQ(s.nextDueTime(), 41);
    EXPECT_EQ(s.nextDueTime(false), 2500);
}

struct Timed : ::testing::Test {
    Stage stage{test::timelineLand()};
    Timed() { stage.launch(); }
};

TEST_F(Timed, ATweenCompletesOnceAtItsEnd) {
    Clip* kept = stage.root().child("kept");
    int done = 0;
    stage.tween(*kept, {200, 100}, 500, [&] { ++done; });
    stage.advance(250);
    EXPECT_EQ(done, 0);
    EXPECT_GT(kept->x(), 0);
    EXPECT_LT(kept->x(), 200);
    stage.advance(250);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(kept->x(), 200);
    EXPECT_EQ(kept->y(), 100);
    stage.advance(2000);
    EXPECT_EQ(done, 1);
}

TEST_F(Timed, AFrontEndWakesForFramesOnlyWhileSomethingMoves) {
    stage.delay(700, [] {});
    Clip* player = stage.root().child("player");
    ASSERT_TRUE(player->playing());
    EXPECT_EQ(stage.nextWakeTime(), 100) << "a clip plays: every frame";
    player->stop();
    stage.root().stop();
    EXPECT_EQ(stage.nextWakeTime(), 700) << "nothing moves: the next timer";
    stage.tween(*stage.root().child("kept"), {50, 50}, 300);
    EXPECT_EQ(stage.nextWakeTime(), 100) << "a tween runs: every frame";
    stage.advance(300);
    EXPECT_EQ(stage.nextWakeTime(), 700) << "the tween is over";
    stage.advance(400);
    EXPECT_FALSE(stage.nextWakeTime()) << "nothing waits at all";
}

TEST_F(Timed, ADelayWhoseClipHasLeftTheStageDoesNothing) {
    Clip* gone = stage.root().child("gone");
    Clip* kept = stage.root().child("kept");
    std::vector<std::string> fired;
    stage.delayFor(*gone, 300, [&](Clip& c) { fired.push_back(c.name()); });
    stage.delayFor(*kept, 300, [&](Clip& c) { fired.push_back(c.name()); });
    stage.root().gotoAndStop(2);
    stage.advance(300);
    EXPECT_EQ(fired, (std::vector<std::string>{"kept"}));
}

TEST_F(Timed, EntryActionsQueuedByATimerRunBeforeTheNextTimer) {
    std::vector<std::string> order;
    stage.onEnterFrame("Root", 3, [&](Clip&) { order.push_back("enter three"); });
    stage.delay(100, [&] {
        stage.root().gotoAndStop(3);
        order.push_back("timer one");
    });
    stage.delay(100, [&] { order.push_back("timer two"); });
    stage.advance(100);
    EXPECT_EQ(order, (std::vector<std::string>{"timer one", "enter three", "timer two"}));
}

}  // namespace
}  // namespace wrenholt::platform
