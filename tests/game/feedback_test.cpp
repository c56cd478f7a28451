// What the game tells the motion: a drop refused over a holder or socket names it, the place
// that would take the dragged piece is named only while it would, a container that opens in
// view is told once (a socket being filled is none), loose items are the ones a tap would pick
// up, and a long press asks for what can be tapped only from the controls that stay in view.
#include "game/feedback.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using platform::Point;

Point centre(const Clip* c) {
    platform::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

// A new game, its feedback and the steps a player takes.
struct Player {
    test::PlayingGame g;
    game::Feedback feedback{g.game};
    platform::MotionCues cues;
    Player() {
        g.startNewGame();
        feedback.collect(cues);
    }
    Clip* slot(int n) { return g.slot(n); }
    void hold(int set, int count, int n) { g.hold(set, count, n); }
    void holdItem(int item, int n) { g.holdItem(item, n); }
    void dragOnto(int n, Point to) {
        g.stage().pointerDown(centre(slot(n)));
        g.stage().pointerMove(to);
        g.stage().pointerUp(to);
    }
    bool names(const std::vector<std::weak_ptr<Clip>>& list, const Clip* c) {
        for (const auto& w : list)
            if (w.lock().get() == c) return true;
        return false;
    }
};

struct Cues : ::testing::Test, Player {};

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

// A holder that opens swings; a socket being filled does not, nor when the door it uncovers
// slides open in its own frames.
TEST_F(Cues, WhatOpensIsToldAndASocketFilledIsNot) {
    struct Case {
        const char* what;
        std::vector<const char*> walk;
        const char* target;
        std::function<void(Player&)> use;
        bool opens;
    } cases[] = {
        {"a holder whose places are all filled",
         {"s3"},
         "blue",
         [](Player& p) {
             p.hold(2, 3, 1);
             for (const char* place : {"blue.a1", "blue.a2", "blue.a3"}) {
                 p.dragOnto(1, centre(p.g.find(place)));
                 p.g.stage().advance(600);
             }
         },
         true},
        {"a socket filled with its item",
         {"s2", "s4"},
         "hole1",
         [](Player& p) {
             p.holdItem(16, 1);
             p.dragOnto(1, centre(p.g.find("hole1")));
         },
         false},
    };
    for (const auto& c : cases) {
        Player p;
        for (const char* view : c.walk)
            ASSERT_TRUE(p.g.tap(view)) << c.what;
        p.feedback.collect(p.cues);
        Clip* target = p.g.find(c.target);
        ASSERT_TRUE(target) << c.what;
        const int closed = target->currentFrame();
        c.use(p);
        int told = 0;
        for (int ms = 0; ms <= 2000; ms += 50) {  // through the opening and any reveal
            p.g.stage().advance(50);
            p.feedback.collect(p.cues);
            told += p.names(p.cues.opened, target);
        }
        EXPECT_GT(target->currentFrame(), closed) << c.what << ": it took what it was given";
        EXPECT_EQ(told, c.opens ? 1 : 0) << c.what;
    }
}

TEST_F(Cues, ALongPressAsksForWhatCanBeTappedOnlyFromAControlThatStays) {
    struct Case {
        const char* control;
        bool asks;
    } cases[] = {
        {"rmove", true},
        {"lmove", true},
        {"mute_btn", true},
        {"pause_btn", false},        // its press pauses, and the overlay hides the view
        {"walkthrough_btn", false},  // its press opens the walkthrough over the game
        {"s2", false},               // a hotspot is no control
    };
    const platform::Rect s2 = g.find("s2")->stageBounds();
    for (const auto& c : cases) {
        Clip* control = g.find(c.control);
        ASSERT_TRUE(control && control->visibleOnStage()) << c.control;
        EXPECT_EQ(feedback.hintControlAt(centre(control)), c.asks) << c.control;
    }
    EXPECT_FALSE(feedback.hintControlAt({640, 300})) << "the scenery asks nothing";
    feedback.showTappable();
    feedback.collect(cues);
    ASSERT_TRUE(cues.showTappable);
    bool ringsHotspot = false;
    for (const auto& b : cues.tappable)
        ringsHotspot |= b.x == s2.x && b.y == s2.y && b.w == s2.w;
    EXPECT_TRUE(ringsHotspot) << "the way on is tappable";
    feedback.collect(cues);
    EXPECT_FALSE(cues.showTappable) << "asked once, shown once";
}

}  // namespace
}  // namespace wrenholt
