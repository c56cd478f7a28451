// Walking about the land by hotspots, and back one step with the back button.
#include <gtest/gtest.h>

#include <optional>

#include "navigation/dispatcher.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using test::PlayingGame;

TEST(Walking, TheBackButtonReturnsOneStep) {
    // the game's own land hangs no view with a back button off another; the rule is the rule
    PlayingGame g(test::landWithAPlaqueOffACloseUp());
    g.startNewGame();
    struct Step {
        const char* tap;
        const char* scene;
        const char* pFrame;
    };
    // s1 -> the close-up of drw1 (s31) -> a detail seen from there (s30), then back twice.
    for (const auto& step : {Step{"s31", "s31", "s1"}, Step{"s30", "s30", "s31"},
                             Step{"bck_btn", "s31", "s31"}, Step{"bck_btn", "s31", "s31"}}) {
        ASSERT_TRUE(g.tap(step.tap)) << step.tap;
        EXPECT_EQ(g.scene(), step.scene) << "after " << step.tap;
        EXPECT_EQ(g.state().pFrame, step.pFrame) << "after " << step.tap;
        EXPECT_TRUE(g.state().backArray.empty()) << "after " << step.tap;
        EXPECT_EQ(g.store.get("pFrame"), platform::Value(std::string(step.pFrame)));
        EXPECT_EQ(g.store.get("backArray0"), platform::Value(std::string(step.pFrame)));
    }
}

// Taps a point where the element itself is what the pointer hits, not a child or a neighbour.
::testing::AssertionResult tapItsOwnPoint(PlayingGame& g, platform::Clip& c) {
    std::optional<platform::Point> own;
    platform::Rect b = c.stageBounds();
    for (double y = b.y + 1; !own && y < b.y + b.h; y += 2)
        for (double x = b.x + 1; !own && x < b.x + b.w; x += 2)
            if (g.stage().hitTest({x, y}) == &c) own = platform::Point{x, y};
    if (!own) return ::testing::AssertionFailure() << "no point of " << c.name() << " hits it";
    g.stage().pointerDown(*own);
    g.stage().pointerUp(*own);
    return ::testing::AssertionSuccess();
}

TEST(Walking, TapsOnThingsThatAreNoHotspotsNeitherMoveNorRemember) {
    PlayingGame g;
    g.startNewGame();
    for (const char* name : {"kit1", "stopAction_mc", "panel_mc", "obj3"}) {
        platform::Clip* c = g.find(name);
        ASSERT_NE(c, nullptr) << name;
        c->setVisible(true);
        ASSERT_TRUE(tapItsOwnPoint(g, *c));
        EXPECT_EQ(g.scene(), "s1") << name;
        EXPECT_TRUE(g.state().backArray.empty()) << name;
        if (std::string(name) == "stopAction_mc") g.find(name)->setVisible(false);
    }
    // A lock's own slab, between and round its dials, where it is worked (in its scene the lock
    // as a whole is the way to here).
    ASSERT_TRUE(g.tap("s31"));
    platform::Clip* lock = g.find("drw1");
    ASSERT_NE(lock, nullptr);
    const auto back = g.state().backArray;
    ASSERT_TRUE(tapItsOwnPoint(g, *lock));
    EXPECT_EQ(g.scene(), "s31");
    EXPECT_EQ(g.state().backArray, back);
    ASSERT_TRUE(g.tap("bck_btn"));
    ASSERT_EQ(g.scene(), "s1");
    // Names the pointer never hits (the clock ignores it), an unnamed element, and names that
    // start with "s" but are no label.
    platform::Event e;
    for (std::string name : {"time_txt", "instance12", "score_txt", "s99"}) {
        e.targetName = name;
        g.game.dispatcher().zoomFun(e);
        EXPECT_EQ(g.scene(), "s1") << name;
        EXPECT_TRUE(g.state().backArray.empty()) << name;
    }
}

TEST(Walking, ComingBackToTheFirstSceneRepeatsNoSetUpAndDoublesNoHandler) {
    PlayingGame g;
    g.startNewGame();
    auto icon = g.state().invObj;
    g.find("time_txt")->setText("00:07");
    ASSERT_TRUE(g.tap("s2"));
    ASSERT_TRUE(g.tap("s1"));
    EXPECT_EQ(g.scene(), "s1");
    EXPECT_EQ(g.state().invObj, icon);
    EXPECT_EQ(g.find("time_txt")->text(), "00:07");
    ASSERT_TRUE(g.tap("s3"));
    EXPECT_EQ(g.scene(), "s3");
    EXPECT_EQ(g.state().pFrame, "s1");
    EXPECT_TRUE(g.state().backArray.empty())
        << "one tap, one push: the dispatcher is registered once";
}

}  // namespace
}  // namespace wrenholt
