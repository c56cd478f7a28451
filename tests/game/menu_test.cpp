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

// The map shows where the player has been, and a tap on a place walks there as its hotspot does.
TEST(MenuMap, ATapOnAVisitedPlaceWalksThereAsItsHotspotDoes) {
    PlayingGame byHotspot, byMap;
    for (PlayingGame* g : {&byHotspot, &byMap}) {
        g->startNewGame();
        g->stage().advance(1000);
        ASSERT_TRUE(g->walk({"s2", "s1"}));
        g->stage().advance(1000);
        ASSERT_TRUE(g->tap("pause_btn"));
        ASSERT_TRUE(g->tap("menu_map"));
        EXPECT_TRUE(g->find("map_s1")->visibleOnStage());
        EXPECT_TRUE(g->find("map_s2")->visibleOnStage());
        EXPECT_FALSE(g->find("map_s3")->visibleOnStage()) << "never been to the Blue Cloister";
        EXPECT_EQ(g->find("map_s1")->currentFrame(), 2) << "where the player stands";
        EXPECT_EQ(g->find("map_s2")->currentFrame(), 1);
    }
    byHotspot.stage().keyUp('P');
    ASSERT_TRUE(byHotspot.tap("s2"));
    ASSERT_TRUE(byMap.tap("map_s2"));
    for (PlayingGame* g : {&byHotspot, &byMap}) {
        EXPECT_FALSE(g->find("pauseBg")->visible());
        EXPECT_EQ(g->scene(), "s2");
        g->stage().advance(1500);
    }
    EXPECT_EQ(byMap.store.all(), byHotspot.store.all()) << "the same save";
    EXPECT_EQ(byMap.state().backArray, byHotspot.state().backArray);
    ASSERT_TRUE(byMap.tap("s1")) << "the same entry action: its hotspots are live";
    // visited places are saved with the game, and a new game has been nowhere yet
    PlayingGame later, fresh;
    ASSERT_TRUE(later.continueFrom(byMap));
    later.stage().advance(1000);
    ASSERT_TRUE(later.tap("pause_btn") && later.tap("menu_map"));
    EXPECT_TRUE(later.find("map_s2")->visibleOnStage());
    fresh.relaunchOn(byMap);
    ASSERT_TRUE(fresh.tap("start_btn") && fresh.tap("play_btn"));
    fresh.stage().advance(1000);
    ASSERT_TRUE(fresh.tap("pause_btn") && fresh.tap("menu_map"));
    EXPECT_FALSE(fresh.find("map_s2")->visibleOnStage());
    EXPECT_TRUE(fresh.find("map_s1")->visibleOnStage());
}

// A save from before the map has no visited keys: it continues, and reads as nowhere yet.
TEST(MenuMap, AnOlderSaveWithoutVisitedPlacesContinues) {
    PlayingGame before;
    before.startNewGame();
    before.stage().advance(1000);
    ASSERT_TRUE(before.walk({"s2"}));
    before.stage().advance(1000);
    auto saved = before.store.all();
    for (auto it = saved.begin(); it != saved.end();)
        it = it->first.rfind("visited", 0) == 0 ? saved.erase(it) : std::next(it);
    PlayingGame older;
    older.store.replaceAll(saved);
    older.stage().advance(100);
    ASSERT_TRUE(older.tap("dead"));
    older.stage().advance(1000);
    EXPECT_EQ(older.scene(), "s2");
    ASSERT_TRUE(older.tap("pause_btn") && older.tap("menu_map"));
    EXPECT_TRUE(older.find("map_s2")->visibleOnStage()) << "where it continues, it has been";
    EXPECT_FALSE(older.find("map_s1")->visibleOnStage());
}

// The settings apply to the rules' gains at once, turn the idle pause off, and outlive the game.
TEST_F(Menu, SettingsScaleTheGainsTurnTheIdlePauseOffAndANewGameKeepsThem) {
    ASSERT_TRUE(g.tap("pause_btn") && g.tap("menu_settings"));
    EXPECT_EQ(g.find("music_txt")->text(), "Music: 100%");
    ASSERT_TRUE(g.tap("music_down") && g.tap("music_down"));
    ASSERT_TRUE(g.tap("effects_down"));
    ASSERT_TRUE(g.tap("idle_btn"));
    EXPECT_EQ(g.find("vibrate_txt")->text(), "Vibrate on phones: on");
    EXPECT_EQ(g.find("stage_txt")->text(), "Web page: fill the screen");
    ASSERT_TRUE(g.tap("vibrate_btn") && g.tap("stage_btn"));
    EXPECT_EQ(g.find("vibrate_txt")->text(), "Vibrate on phones: off");
    EXPECT_EQ(g.find("stage_txt")->text(), "Web page: keep proportions");
    EXPECT_TRUE(g.game.root().playerSettings().keepProportions);
    EXPECT_EQ(g.find("music_txt")->text(), "Music: 50%");
    EXPECT_EQ(g.find("effects_txt")->text(), "Effects: 75%");
    EXPECT_EQ(g.find("idle_txt")->text(), "Pause when left idle: off");
    EXPECT_TRUE(paused()) << "a setting changed is no resume";
    g.events.str("");
    g.stage().keyUp('P');
    ASSERT_TRUE(g.tap("s2"));
    const std::string heard = g.events.str();
    EXPECT_NE(heard.find("sound play bgSnd 0.6 2147483647"), std::string::npos) << heard;
    EXPECT_NE(heard.find("sound play clickSnd 2.25 0"), std::string::npos) << heard;
    g.notices.raise(platform::AppNotices::Kind::Idle);
    EXPECT_FALSE(paused()) << "the idle pause is off";
    g.notices.raise(platform::AppNotices::Kind::Deactivate);
    EXPECT_TRUE(paused()) << "leaving the app still pauses";

    PlayingGame next;
    next.relaunchOn(g);
    ASSERT_TRUE(next.tap("start_btn") && next.tap("play_btn"));
    next.stage().advance(1000);
    ASSERT_TRUE(next.tap("pause_btn") && next.tap("menu_settings"));
    EXPECT_EQ(next.find("music_txt")->text(), "Music: 50%") << "a new game keeps the settings";
    EXPECT_EQ(next.find("idle_txt")->text(), "Pause when left idle: off");
    EXPECT_EQ(next.find("vibrate_txt")->text(), "Vibrate on phones: off");
    EXPECT_EQ(next.find("stage_txt")->text(), "Web page: keep proportions");
}

// The journal lists the clues seen, in the order seen, with what each is for, and keeps them
// through a restart; a new game's journal is empty.
TEST_F(Menu, TheJournalListsTheCluesSeenInOrderAndKeepsThemWithTheGame) {
    ASSERT_TRUE(g.walk({"s3", "s6", "s3", "s1", "s2", "s5"}));  // two clue scenes
    g.stage().advance(1000);
    auto rows = [](PlayingGame& p) {
        std::vector<std::string> out;
        EXPECT_TRUE(p.tap("pause_btn") && p.tap("menu_journal"));
        for (int n = 1; n <= 3; ++n) {
            out.push_back(p.find("pauseBg.journal_txt" + std::to_string(n))->text());
            // beside each line, the copy of the clue drawn for that lock or board
            auto* pic = p.find("pauseBg.journal_pic" + std::to_string(n));
            out.push_back(pic->visible() ? pic->currentLabel() : "-");
        }
        p.stage().keyUp('P');
        return out;
    };
    const std::vector<std::string> seen{"1. The Green Study: for the dial lock in The Gate Court.",
                                        "s6",
                                        "2. The Tea Room: for the tile board in The Long Hall.",
                                        "s5",
                                        "",
                                        "-"};
    EXPECT_EQ(rows(g), seen);
    PlayingGame later;
    ASSERT_TRUE(later.continueFrom(g));
    later.stage().advance(1000);
    EXPECT_EQ(rows(later), seen) << "continued, the journal is the same";
    PlayingGame fresh;
    fresh.relaunchOn(later);
    ASSERT_TRUE(fresh.tap("start_btn") && fresh.tap("play_btn"));
    fresh.stage().advance(1000);
    EXPECT_EQ(rows(fresh), (std::vector<std::string>{"No clue seen yet.", "-", "", "-", "", "-"}));
    EXPECT_FALSE(fresh.store.get("journal1")) << "a new game clears it";
}

// A clue in a detail view joins the journal once the view is entered, with its picture and the
// lock it is for; a save from before the journal had such entries still reads, and lists it.
TEST_F(Menu, TheLintelCluesDetailViewJoinsTheJournalAndStaysAfterAContinue) {
    ASSERT_TRUE(g.walk({"s26"}));
    g.stage().advance(1000);
    auto first = [](PlayingGame& p) {
        EXPECT_TRUE(p.tap("pause_btn") && p.tap("menu_journal"));
        auto* pic = p.find("pauseBg.journal_pic1");
        std::string row = p.find("pauseBg.journal_txt1")->text() + " | " +
                          (pic->visible() ? pic->currentLabel() : "-");
        p.stage().keyUp('P');
        return row;
    };
    const std::string lintel = "1. A carved lintel: for the dial lock in The Gate Court. | s26";
    EXPECT_EQ(first(g), lintel);
    PlayingGame later;
    ASSERT_TRUE(later.continueFrom(g));
    later.stage().advance(1000);
    EXPECT_EQ(first(later), lintel) << "continued, the journal still shows it";
    later.store.remove("journal1");  // as a save written before the journal kept detail views
    PlayingGame older;
    ASSERT_TRUE(older.continueFrom(later));
    older.stage().advance(1000);
    EXPECT_EQ(first(older), lintel);
    older.state().chk[2] = true;  // the lock the lintel is for, open
    EXPECT_EQ(first(older),
              "1. A carved lintel: for the dial lock in The Gate Court (used: it is open). | s26");
    EXPECT_TRUE(older.tap("pause_btn") && older.tap("menu_journal"));
    EXPECT_LT(older.find("pauseBg.journal_pic1")->alpha(), 0.5) << "a used clue's copy fades";
}

// Every clue of the land seen: more rows than a page holds, "More" turns to the rest and back.
TEST_F(Menu, AJournalOfEveryClueTurnsItsPagesWithMore) {
    auto& s = g.state();
    std::fill(s.hint.begin() + 1, s.hint.end(), true);
    std::fill(s.visited.begin() + 1, s.visited.end(), true);
    ASSERT_TRUE(g.tap("pause_btn") && g.tap("menu_journal"));
    auto row = [&](int n) { return g.find("pauseBg.journal_txt" + std::to_string(n))->text(); };
    EXPECT_TRUE(g.find("pauseBg.journal_more")->visible());
    EXPECT_EQ(row(1).rfind("1. ", 0), 0u) << row(1);
    ASSERT_TRUE(g.tap("journal_more"));
    EXPECT_EQ(row(1).rfind("12. ", 0), 0u) << row(1);
    EXPECT_EQ(row(11).rfind("22. ", 0), 0u) << "every clue of the land, once: " << row(11);
    ASSERT_TRUE(g.tap("journal_more"));
    EXPECT_EQ(row(1).rfind("1. ", 0), 0u) << row(1);
}

// The journal's things carried are the bar's, in its order, each drawn large with its name; a
// tap on one looks at it larger still, and nothing of it is saved or changes the bar.
TEST_F(Menu, TheJournalShowsTheThingsCarriedLargeAndATapLooksAtOne) {
    auto cells = [&] {
        std::vector<std::string> out;
        for (int n = 1; n <= 4; ++n) {
            auto* pic = g.find("pauseBg.journal_thing" + std::to_string(n));
            auto* count = g.find("pauseBg.journal_thing_count" + std::to_string(n));
            out.push_back((pic->visibleOnStage() ? std::to_string(pic->currentFrame()) : "-") +
                          " " + g.find("pauseBg.journal_thing_txt" + std::to_string(n))->text() +
                          (count->visibleOnStage() ? " " + count->text() : ""));
        }
        return out;
    };
    ASSERT_TRUE(g.tap("pause_btn") && g.tap("menu_journal") && g.tap("journal_carried"));
    EXPECT_EQ(shown(), "carried");
    EXPECT_EQ(cells(), (std::vector<std::string>{"- You carry nothing yet.", "- ", "- ", "- "}));
    g.stage().keyUp('P');

    g.holdItem(15, 1);
    g.hold(3, 2, 2);
    g.hold(13, 1, 10);  // on the bar's second page
    const auto bar = g.state().isetArr.items();
    g.game.root().changeFrame();
    const auto saved = g.store.all();
    ASSERT_TRUE(g.tap("pause_btn") && g.tap("menu_journal") && g.tap("journal_carried"));
    EXPECT_EQ(cells(),
              (std::vector<std::string>{"16 Lantern", "4 Yellow coins 2", "14 Cyan fish 1", "- "}));
    EXPECT_FALSE(g.find("pauseBg.journal_look")->visibleOnStage());
    const struct {
        int cell, frame;
        const char* name;
    } looks[] = {{2, 4, "Yellow coins: 2 of 6"}, {1, 16, "Lantern"}, {3, 14, "Cyan fish: 1 of 4"}};
    for (const auto& l : looks) {
        const auto small = g.find("pauseBg.journal_thing" + std::to_string(l.cell))->stageBounds();
        ASSERT_TRUE(g.tap("journal_thing" + std::to_string(l.cell))) << l.name;
        EXPECT_TRUE(g.find("pauseBg.journal_look")->visibleOnStage()) << l.name;
        const auto* pic = g.find("pauseBg.journal_look.journal_look_pic");
        EXPECT_EQ(pic->currentFrame(), l.frame) << l.name;
        EXPECT_GT(pic->stageBounds().w, 2 * small.w) << "the look is larger than its cell";
        EXPECT_EQ(g.find("pauseBg.journal_look.journal_look_txt")->text(), l.name);
        ASSERT_TRUE(g.tap("journal_look"));
        EXPECT_FALSE(g.find("pauseBg.journal_look")->visibleOnStage()) << "a tap closes the look";
        EXPECT_EQ(shown(), "carried");
    }
    EXPECT_GT(g.find("pauseBg.journal_thing1")->stageBounds().w, g.slot(1)->stageBounds().w)
        << "drawn larger than in the bar";
    ASSERT_TRUE(g.tap("journal_clues"));
    EXPECT_EQ(shown(), "journal");
    g.game.root().changeFrame();
    EXPECT_EQ(g.store.all(), saved) << "the things carried are the bar's, not saved apart";
    EXPECT_EQ(g.state().isetArr.items(), bar) << "the bar is as it was";
    g.stage().keyUp('P');
    EXPECT_FALSE(paused());
}

}  // namespace
}  // namespace wrenholt
