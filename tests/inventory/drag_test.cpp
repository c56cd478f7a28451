// Using things: a copy dragged out of its slot fills a holder's place or a socket in its own
// scene, and goes back to its slot on a miss or over a return zone.
#include <gtest/gtest.h>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using platform::Point;
using platform::Value;
using test::PlayingGame;

Point centre(Clip* c) {
    platform::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

struct Drag : ::testing::Test {
    PlayingGame g;
    Drag() { g.startNewGame(); }

    Clip* slot(int n) { return g.slot(n); }
    void hold(int set, int count, int n) { g.hold(set, count, n); }
    void holdItem(int item, int n) { g.holdItem(item, n); }
    void press(int n) { g.stage().pointerDown(centre(slot(n))); }
    void moveTo(Point to) {
        Point from = g.stage().pointer();
        for (int i = 1; i <= 10; ++i)
            g.stage().pointerMove(
                {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
    }
    void dragTo(int n, Point to) {
        press(n);
        moveTo(to);
        g.stage().pointerUp(to);
    }
    std::string count(int set, int n) {
        Clip* t = slot(n)->child("pon_txt" + std::to_string(set));
        return t && t->visible() ? t->text() : "";
    }
};

TEST_F(Drag, ASetGivesUpOnePieceAtThePressAndAMissBringsItBack) {
    hold(2, 2, 1);
    g.stage().drain();
    press(1);
    g.stage().drain();
    EXPECT_TRUE(g.state().Fintake);
    EXPECT_EQ(g.state().tNo[2], 1);
    EXPECT_EQ(slot(1)->currentFrame(), 3);
    EXPECT_EQ(count(2, 1), "") << "one piece left: the bare icon";
    EXPECT_EQ(g.find("invObj")->scaleX(), 1.4);
    moveTo({640, 470});
    EXPECT_EQ(g.find("invObj")->x(), 640) << "the copy follows the pointer";
    g.stage().pointerUp({640, 470});
    g.stage().advance(500);
    EXPECT_FALSE(g.state().Fintake);
    EXPECT_EQ(g.state().tNo[2], 2);
    EXPECT_EQ(count(2, 1), "2");
    EXPECT_EQ(g.state().isetArr.intAt(1), 3);
    EXPECT_EQ(g.find("invObj"), nullptr);
}

TEST_F(Drag, TheLastPieceOutEmptiesItsSlotUntilItComesBack) {
    hold(2, 1, 3);
    press(3);
    g.stage().drain();
    EXPECT_EQ(slot(3)->currentFrame(), 1);
    EXPECT_EQ(g.state().isetArr.intAt(3), 1);
    EXPECT_EQ(g.store.get("Invcount3"), Value(1));
    g.stage().pointerUp({640, 470});
    g.stage().advance(500);
    EXPECT_EQ(slot(3)->currentFrame(), 3);
    EXPECT_EQ(g.store.get("Invcount3"), Value(3));
}

TEST_F(Drag, ASingleItemOnEmptySceneryFliesBackToItsSlot) {
    holdItem(16, 2);
    dragTo(2, {640, 470});
    EXPECT_EQ(slot(2)->currentFrame(), 1);
    g.stage().advance(499);
    EXPECT_TRUE(g.state().Fintake);
    g.stage().advance(1);
    EXPECT_EQ(slot(2)->currentFrame(), 17);
    EXPECT_EQ(g.state().isetArr.intAt(2), 17);
    EXPECT_FALSE(g.state().Fintake);
}

TEST_F(Drag, AReturnZoneSendsTheCopyBackBeforeAnyRelease) {
    holdItem(17, 1);
    press(1);
    moveTo({640, 20});  // the title band
    g.stage().advance(500);
    EXPECT_EQ(slot(1)->currentFrame(), 18) << "back without a release";
    EXPECT_FALSE(g.state().Fintake);
    g.stage().pointerUp({640, 20});
}

TEST_F(Drag, APressDuringAFlightDoesNothing) {
    holdItem(17, 2);
    ASSERT_TRUE(g.tap("Gobj21"));
    press(2);
    EXPECT_EQ(slot(2)->currentFrame(), 18);
    g.stage().pointerUp(centre(slot(2)));
    g.stage().advance(500);
    EXPECT_EQ(slot(2)->currentFrame(), 18);
    EXPECT_EQ(slot(1)->currentFrame(), 2);
}

TEST_F(Drag, APieceFillsTheLowestEmptyPlaceItTouchesAndTheThirdOpensTheHolder) {
    ASSERT_TRUE(g.tap("s3"));
    hold(2, 3, 1);
    Clip* blue = g.find("blue");
    dragTo(1, centre(blue->child("a2")));
    EXPECT_EQ(g.state().holder("arrA").intAt(2), 2);
    EXPECT_EQ(g.state().holder("arrA").intAt(1), 1);
    EXPECT_EQ(blue->child("a2")->currentFrame(), 2);
    EXPECT_FALSE(g.state().Fintake);
    EXPECT_EQ(g.state().tNo[2], 2);
    dragTo(1, centre(blue->child("a1")));
    dragTo(1, centre(blue->child("a3")));
    EXPECT_TRUE(g.state().hkk[1]) << "complete at once";
    EXPECT_FALSE(g.state().get[2]) << "the last piece placed frees the set's slot";
    EXPECT_EQ(g.state().inchk[2].intAt(1), 0);
    EXPECT_EQ(blue->currentFrame(), 1);
    g.stage().advance(500);
    EXPECT_EQ(blue->currentFrame(), 2) << "open half a second later";

    // The reveal plays behind the blocker, remembers it played, and rests on the piece.
    Clip* reveal = blue->child("op1");
    ASSERT_NE(reveal, nullptr);
    g.stage().advance(100);
    EXPECT_TRUE(g.find("stopAction_mc")->visible());
    g.stage().advance(500);
    EXPECT_TRUE(g.state().csk[1]);
    EXPECT_FALSE(g.find("stopAction_mc")->visible());
    EXPECT_EQ(reveal->currentFrame(), 10);
    g.stage().advance(1000);
    EXPECT_EQ(reveal->currentFrame(), 10) << "it rests";
    ASSERT_TRUE(g.tap("Gobj51"));
    g.stage().advance(500);
    EXPECT_EQ(g.state().bArr[4].intAt(1), 1);

    // Coming back: places filled, holder open, the reveal at rest and its piece gone.
    ASSERT_TRUE(g.tap("s1"));
    ASSERT_TRUE(g.tap("s3"));
    blue = g.find("blue");
    EXPECT_EQ(blue->currentFrame(), 2);
    EXPECT_EQ(blue->child("a1")->currentFrame(), 2);
    EXPECT_EQ(blue->child("op1")->currentFrame(), 10);
    EXPECT_FALSE(g.find("blue.op1.Gobj51")->visible());
    EXPECT_FALSE(g.find("stopAction_mc")->visible());
}

TEST_F(Drag, APieceInTheWrongSceneIsAMiss) {
    ASSERT_TRUE(g.tap("s2"));
    ASSERT_TRUE(g.tap("s5"));
    hold(2, 1, 1);
    dragTo(1, centre(g.find("cup.c1")));
    EXPECT_EQ(g.state().holder("arrC").intAt(1), 1);
    g.stage().advance(500);
    EXPECT_EQ(slot(1)->currentFrame(), 3);
}

TEST_F(Drag, AnItemFillsItsSocketWhichOpensOntoAPassage) {
    ASSERT_TRUE(g.tap("s2"));
    ASSERT_TRUE(g.tap("s4"));
    holdItem(17, 1);
    dragTo(1, centre(g.find("hole1")));
    EXPECT_FALSE(g.state().ckk[1]) << "item 17 belongs to another socket";
    g.stage().advance(500);
    holdItem(16, 2);
    dragTo(2, centre(g.find("hole1")));
    EXPECT_TRUE(g.state().ckk[1]);
    EXPECT_EQ(g.find("hole1")->currentFrame(), 2);
    EXPECT_EQ(slot(2)->currentFrame(), 1) << "a used item is gone";
    g.stage().advance(400);
    EXPECT_EQ(g.find("hole1")->currentFrame(), 3);
    g.stage().advance(1000);
    ASSERT_TRUE(g.tap("s12")) << "the reveal uncovers the way on";
    EXPECT_EQ(g.scene(), "s12");
}

TEST_F(Drag, AKitOpensOnceOntoItsPiece) {
    ASSERT_TRUE(g.tap("kit1"));
    EXPECT_TRUE(g.state().chk[26]);
    EXPECT_EQ(g.find("kit1")->currentFrame(), 2);
    ASSERT_TRUE(g.tap("Gobj44"));
    g.stage().advance(500);
    EXPECT_EQ(g.state().bArr[3].intAt(4), 1);
    ASSERT_TRUE(g.tap("s2"));
    ASSERT_TRUE(g.tap("s1"));
    EXPECT_EQ(g.find("kit1")->currentFrame(), 2);
    EXPECT_FALSE(g.find("kit1.Gobj44")->visible());
}

TEST_F(Drag, ASaveDuringADragLosesNothingAtTheNextLaunch) {
    hold(2, 1, 1);
    g.state().bArr[2].set(3, 1);
    press(1);
    moveTo({640, 470});
    g.stage().advance(1000);  // a tick saves while the copy is out and the slot empty
    ASSERT_EQ(g.store.get("Invcount1"), Value(1));
    PlayingGame next;
    ASSERT_TRUE(next.continueFrom(g));
    EXPECT_EQ(next.state().tNo[2], 1);
    EXPECT_EQ(next.find("panel_mc.obj1")->currentFrame(), 3);
}

}  // namespace
}  // namespace wrenholt
