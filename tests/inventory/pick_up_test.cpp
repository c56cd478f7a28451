// Picking things up: the item vanishes, its copy flies into the bar behind the input blocker,
// and the slot shows what it holds; sets share one slot with a count.
#include <gtest/gtest.h>

#include "inventory/inventory.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Value;
using test::PlayingGame;

struct PickUp : ::testing::Test {
    PlayingGame g;
    PickUp() { g.startNewGame(); }

    platform::Clip* slot(int n) { return g.find("panel_mc")->child("obj" + std::to_string(n)); }
    double panelX() { return g.find("panel_mc")->x(); }
};

TEST_F(PickUp, ASingleItemFliesToTheLowestFreeSlotBehindTheBlocker) {
    ASSERT_TRUE(g.walk({"s3", "s6"}));
    ASSERT_TRUE(g.tap("tobj16"));
    EXPECT_NE(g.events.str().find("sound play clicktake 3 0\n"), std::string::npos);
    EXPECT_FALSE(g.find("tobj16")->visible());
    EXPECT_TRUE(g.find("stopAction_mc")->visible());
    EXPECT_TRUE(g.state().Fintake);
    EXPECT_EQ(g.state().invArr.intAt(16), 1);
    EXPECT_EQ(g.state().sNO, 16);
    EXPECT_EQ(g.find("invObj")->currentFrame(), 17);
    g.tap("Gobj33");
    EXPECT_TRUE(g.find("Gobj33")->visible()) << "a tap during the flight lands on the blocker";

    g.stage().advance(500);
    EXPECT_EQ(slot(1)->currentFrame(), 17);
    EXPECT_EQ(g.state().isetArr.intAt(1), 17);
    EXPECT_EQ(g.store.get("Invcount1"), Value(17));
    EXPECT_EQ(g.state().tcount, 2);
    EXPECT_FALSE(g.state().Fintake);
    EXPECT_FALSE(g.find("stopAction_mc")->visible());
    EXPECT_EQ(g.find("invObj"), nullptr) << "the copy is taken out of cont";

    ASSERT_TRUE(g.tap("Gobj33"));
    g.stage().advance(500);
    EXPECT_EQ(slot(2)->currentFrame(), 3) << "after the landing the other piece can be picked up";
}

TEST_F(PickUp, PiecesOfASetShareOneSlotThatCountsThem) {
    ASSERT_TRUE(g.tap("Gobj21"));
    auto& s = g.state();
    EXPECT_EQ(s.tNo[1], 1);
    EXPECT_EQ(s.bArr[1].intAt(1), 1);
    EXPECT_TRUE(s.get[1]);
    EXPECT_EQ(s.atNum[1], 1);
    EXPECT_EQ(s.inchk[1].intAt(1), 1);
    g.stage().advance(500);
    EXPECT_EQ(slot(1)->currentFrame(), 2);
    EXPECT_EQ(s.isetArr.intAt(1), 2);
    EXPECT_FALSE(slot(1)->child("pon_txt1")->visible()) << "one piece shows the bare icon";
    EXPECT_EQ(g.store.get("tNo1"), Value(1)) << "a set's landing saves the game";

    ASSERT_TRUE(g.walk({"s2", "s5"}));
    ASSERT_TRUE(g.tap("Gobj22"));
    g.stage().advance(500);
    EXPECT_EQ(slot(1)->currentFrame(), 2);
    EXPECT_TRUE(slot(1)->child("pon_txt1")->visible());
    EXPECT_EQ(slot(1)->child("pon_txt1")->text(), "2");
    EXPECT_EQ(s.isetArr.intAt(2), 1) << "no second slot for the same set";

    ASSERT_TRUE(g.tap("Gobj141"));
    g.stage().advance(500);
    EXPECT_EQ(s.atNum[13], 2);
    EXPECT_EQ(slot(2)->currentFrame(), 14);
}

TEST_F(PickUp, ThePanelShowsTheLandingPageBeforeTheFlight) {
    // Slots 1 to 9 full: a new kind lands in slot 10 on page 2.
    for (int n = 1; n <= 9; ++n)
        g.state().isetArr.set(n, 19);
    g.game.inventory().checkCount();
    ASSERT_TRUE(g.walk({"s2", "s4"}));
    ASSERT_TRUE(g.tap("tobj17"));
    g.stage().advance(500);
    EXPECT_EQ(panelX(), -334.4);
    EXPECT_EQ(g.state().isetArr.intAt(10), 18);
    EXPECT_TRUE(g.state().chk[49]);
    // Slot 4 emptied: the next new kind brings page 1 back and lands there.
    g.state().isetArr.set(4, 1);
    ASSERT_TRUE(g.walk({"s2", "s1", "s3", "s6"}));
    ASSERT_TRUE(g.tap("Gobj33"));
    g.stage().advance(500);
    EXPECT_EQ(panelX(), 403.1);
    EXPECT_EQ(g.state().atNum[2], 4);
    EXPECT_FALSE(g.state().chk[49]);
}

TEST_F(PickUp, ALaterPieceShowsItsSetsPageFirst) {
    ASSERT_TRUE(g.tap("Gobj21"));
    g.stage().advance(500);
    g.game.inventory().showPage(3);
    g.stage().advance(20);
    ASSERT_EQ(panelX(), -1066.3);
    ASSERT_TRUE(g.walk({"s2", "s5"}));
    ASSERT_TRUE(g.tap("Gobj22"));
    g.stage().advance(500);
    EXPECT_EQ(panelX(), 403.1);
    EXPECT_EQ(slot(1)->child("pon_txt1")->text(), "2");
}

TEST_F(PickUp, ComingBackToTheSceneShowsTheSpotEmpty) {
    ASSERT_TRUE(g.walk({"s2"}));
    ASSERT_TRUE(g.tap("Gobj43"));
    g.stage().advance(500);
    ASSERT_TRUE(g.walk({"s1", "s2"}));
    ASSERT_NE(g.find("Gobj43"), nullptr);
    EXPECT_FALSE(g.find("Gobj43")->visible());
}

TEST_F(PickUp, ASaveDuringTheFlightLosesNothingAtTheNextLaunch) {
    ASSERT_TRUE(g.walk({"s3", "s6"}));
    g.stage().advance(700);
    ASSERT_TRUE(g.tap("tobj16"));
    g.stage().advance(350);  // the tick at 1000 saves while the copy flies
    ASSERT_TRUE(g.state().Fintake);
    ASSERT_EQ(g.store.get("IOArr16"), Value(1));

    PlayingGame next;
    ASSERT_TRUE(next.continueFrom(g));
    EXPECT_EQ(next.scene(), "s6");
    EXPECT_EQ(next.state().isetArr.intAt(1), 17);
    EXPECT_EQ(next.find("panel_mc")->child("obj1")->currentFrame(), 17);
    EXPECT_FALSE(next.find("tobj16")->visible());
}

TEST_F(PickUp, AFirstPieceSavedInFlightKeepsItsSlotAtTheNextLaunch) {
    g.stage().advance(700);
    ASSERT_TRUE(g.tap("Gobj21"));
    g.stage().advance(350);
    ASSERT_EQ(g.store.get("Invcount1"), Value(1)) << "the slot is not yet written";
    PlayingGame next;
    ASSERT_TRUE(next.continueFrom(g));
    EXPECT_EQ(next.state().isetArr.intAt(1), 2);
    EXPECT_EQ(next.find("panel_mc")->child("obj1")->currentFrame(), 2);
}

}  // namespace
}  // namespace wrenholt
