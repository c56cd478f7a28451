// The pause overlay as the game's menu: every way into pause opens on it, each page opens by its
// button and leads back, the clock stands still on every page, a press on a page reaches neither
// the scene nor the resume control under it, and every resume works as before.
#include <gtest/gtest.h>

#include <functional>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using test::PlayingGame;

constexpr const char* kPages[] = {"hint", "journal", "map", "settings"};

struct Menu : ::testing::Test {
    PlayingGame g;
    Menu() {
        g.startNewGame();
        g.stage().advance(2000);
    }
    platform::Clip& overlay() { return *g.find("pauseBg"); }
    bool paused() { return overlay().visible(); }
    std::string shown() { return overlay().currentLabel(); }
    void pressAt(double x, double y) {
        g.stage().pointerDown({x, y});
        g.stage().pointerUp({x, y});
    }
};

TEST_F(Menu, EveryWayIntoPauseOpensOnTheMenuEvenAfterAPageWasLeftOpen) {
    const std::pair<const char*, std::function<void(PlayingGame&)>> ways[] = {
        {"pause button", [](PlayingGame& p) { ASSERT_TRUE(p.tap("pause_btn")); }},
        {"P", [](PlayingGame& p) { p.stage().keyUp('P'); }},
        {"idle", [](PlayingGame& p) { p.notices.raise(platform::AppNotices::Kind::Idle); }},
    };
    for (const auto& [way, pause] : ways) {
        pause(g);
        ASSERT_TRUE(paused()) << way;
        EXPECT_EQ(shown(), "menu") << way;
        ASSERT_TRUE(g.tap("menu_map")) << way;
        EXPECT_EQ(shown(), "map");
        g.stage().keyUp('P');  // a resume from a page
        ASSERT_FALSE(paused()) << way;
    }
}

TEST_F(Menu, EachPageStopsTheClockTakesEveryPressAndLeadsBack) {
    ASSERT_TRUE(g.tap("pause_btn"));
    const auto clock = g.store.get("timecount");
    for (const char* page : kPages) {
        ASSERT_TRUE(g.tap(std::string("menu_") + page)) << page;
        EXPECT_EQ(shown(), page);
        g.stage().advance(5000);
        EXPECT_EQ(g.store.get("timecount"), clock) << "the clock stands still on " << page;
        // where the resume ring and the stage-wide resume control lie under the page, and where
        // the first scene's hotspot to the Long Hall lies under both
        for (auto [x, y] : {std::pair{640.0, 340.0}, {640.0, 440.0}, {1110.0, 240.0}}) {
            pressAt(x, y);
            EXPECT_TRUE(paused()) << page << " at " << x << ", " << y;
            EXPECT_EQ(shown(), page);
            EXPECT_EQ(g.scene(), "s1");
        }
        ASSERT_TRUE(g.tap("menu_back")) << page;
        EXPECT_EQ(shown(), "menu");
    }
    ASSERT_TRUE(g.tap("pauseBg.btn"));
    EXPECT_FALSE(paused());
    g.stage().advance(1000);
    EXPECT_NE(g.store.get("timecount"), clock);
}

TEST_F(Menu, AfterADeactivateThePressAnywhereResumesAlsoOverAPageOrAMenuButton) {
    for (const char* at : {"menu_hint", "menu_page"}) {
        ASSERT_TRUE(g.tap("pause_btn"));
        if (std::string(at) == "menu_page") {
            ASSERT_TRUE(g.tap("menu_journal"));
        }
        g.notices.raise(platform::AppNotices::Kind::Deactivate);
        g.notices.raise(platform::AppNotices::Kind::Activate);
        ASSERT_EQ(overlay().alpha(), 0);
        ASSERT_TRUE(g.tap(at)) << at;
        EXPECT_FALSE(paused()) << at;
        EXPECT_EQ(overlay().alpha(), 1);
        EXPECT_EQ(shown(), "menu");
    }
}

}  // namespace
}  // namespace wrenholt
