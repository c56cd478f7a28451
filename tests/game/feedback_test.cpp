// What the game tells the motion: a drop refused over a holder or socket names it, the place
// that would take the dragged piece is named only while it would, a container that opens in
// view is told once, and loose items are the ones a tap would pick up.
#include <gtest/gtest.h>

#include "game/feedback.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using platform::Point;

Point centre(const Clip* c) {
    platform::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

struct Cues : ::testing::Test {
    test::PlayingGame g;
    game::Feedback feedback{g.game};
    platform::MotionCues cues;
    Cues() {
        g.startNewGame();
        feedback.collect(cues);
    }
    Clip* slot(int n) { return g.find("panel_mc.obj" + std::to_string(n)); }
    void hold(int set, int count, int n) {
        auto& s = g.state();
        s.tNo[set] = count, s.get[set] = true, s.atNum[set] = n;
        s.inchk[set].set(1, 1);
        s.isetArr.set(n, set + 1);
        slot(n)->gotoAndStop(set + 1);
    }
    bool names(const std::vector<std::weak_ptr<Clip>>& list, const Clip* c) {
        for (const auto& w : list)
            if (w.lock().get() == c) return true;
        return false;
    }
};

TEST_F(Cues, ADropNothingTookIsRefusedByTheTargetUnderIt) {
    ASSERT_TRUE(g.tap("s3"));
    Clip* blue = g.find("blue");
    struct Case {
        const char* what;
        int set;
        Point at;
        bool refused;
    } cases[] = {
        {"a piece of another set on the holder", 1, centre(blue->child("a2")), true},
        {"a piece on empty scenery", 2, {640, 60}, false},
        {"a piece its holder takes", 2, centre(blue->child("a2")), false},
        {"a piece on the place it filled", 2, centre(blue->child("a2")), true},
    };
    for (const auto& c : cases) {
        hold(c.set, 2, 1);
        g.stage().pointerDown(centre(slot(1)));
        g.stage().pointerMove(c.at);
        feedback.collect(cues);
        const bool wouldTake = cues.accepting.lock() != nullptr;
        g.stage().pointerUp(c.at);
        g.stage().advance(600);
        feedback.collect(cues);
        EXPECT_EQ(names(cues.refused, blue), c.refused) << c.what;
        EXPECT_EQ(wouldTake, !c.refused && c.at.y != 60) << c.what << ": lit while over it";
        EXPECT_FALSE(cues.accepting.lock()) << c.what << ": no light once dropped";
        slot(1)->gotoAndStop(1);
    }
}

TEST_F(Cues, AContainerThatOpensInViewIsToldOnceAndOneShownOpenOnArrivalNever) {
    Clip* kit = g.find("kit1");
    ASSERT_TRUE(g.tap("kit1"));
    feedback.collect(cues);
    EXPECT_TRUE(names(cues.opened, kit));
    feedback.collect(cues);
    EXPECT_TRUE(cues.opened.empty());
    ASSERT_TRUE(g.tap("s2"));
    feedback.collect(cues);
    ASSERT_TRUE(g.tap("s1"));
    feedback.collect(cues);
    EXPECT_TRUE(cues.opened.empty()) << "shown open as the view arrives";
}

TEST_F(Cues, LooseItemsAreWhatATapWouldPickUp) {
    ASSERT_TRUE(g.tap("kit1"));
    feedback.collect(cues);
    Clip* piece = g.find("kit1.Gobj44");
    EXPECT_TRUE(names(cues.loose, piece));
    ASSERT_TRUE(g.tap("Gobj44"));
    g.stage().advance(600);
    feedback.collect(cues);
    EXPECT_FALSE(names(cues.loose, piece)) << "picked up";
}

TEST_F(Cues, ALongPressOnAControlAsksForWhatCanBeTapped) {
    for (const char* control : {"pause_btn", "rmove"}) {
        Clip* c = g.find(control);
        ASSERT_TRUE(c && c->visibleOnStage()) << control;
        EXPECT_TRUE(feedback.longPress(centre(c))) << control;
        feedback.collect(cues);
        ASSERT_TRUE(cues.showTappable);
        bool ringsHotspot = false;
        const platform::Rect s2 = g.find("s2")->stageBounds();
        for (const auto& b : cues.tappable)
            ringsHotspot |= b.x == s2.x && b.y == s2.y && b.w == s2.w;
        EXPECT_TRUE(ringsHotspot) << "the way on is tappable";
        feedback.collect(cues);
        EXPECT_FALSE(cues.showTappable) << "asked once, shown once";
    }
    EXPECT_FALSE(feedback.longPress({640, 300})) << "the scenery asks nothing";
}

}  // namespace
}  // namespace wrenholt
