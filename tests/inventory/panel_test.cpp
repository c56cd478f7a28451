// The inventory strip: its pages, arrows and page marks, the free-slot search and the marks of
// full pages.
#include <gtest/gtest.h>

#include "inventory/inventory.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using test::PlayingGame;

struct Panel : ::testing::Test {
    PlayingGame g;
    Panel() { g.startNewGame(); }
    double x() { return g.find("panel_mc")->x(); }
    void press(const char* arrow) {
        platform::Rect b = g.find(arrow)->stageBounds();
        g.stage().pointerDown({b.x + b.w / 2, b.y + b.h / 2});
        g.stage().pointerUp({b.x + b.w / 2, b.y + b.h / 2});
        g.stage().advance(20);
    }
};

TEST_F(Panel, TheRightArrowVisitsEveryPageAndStopsAtTheLast) {
    EXPECT_EQ(x(), 403.1);
    press("lmove");
    EXPECT_EQ(x(), 403.1) << "the left arrow does nothing on page 1";
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        press("rmove");
        seen.push_back(x());
    }
    EXPECT_EQ(seen, (std::vector<double>{-334.4, -1066.3, -1799.8, 1136.6, 1878.6, 1878.6}));
    EXPECT_TRUE(g.find("rmove.endpoint1")->visible());
    EXPECT_FALSE(g.find("rmove.rb")->visible());
    EXPECT_TRUE(g.state().chk[50]);
    std::vector<double> back;
    for (int i = 0; i < 6; ++i) {
        press("lmove");
        back.push_back(x());
    }
    EXPECT_EQ(back, (std::vector<double>{1136.6, -1799.8, -1066.3, -334.4, 403.1, 403.1}));
    EXPECT_TRUE(g.find("lmove.endpoint1")->visible());
    EXPECT_FALSE(g.state().chk[49]);
}

TEST_F(Panel, EachPageMarkLiesUnderAnArrowExactlyWhenItsStepIsPossible) {
    struct Mark {
        const char* name;
        int from;  // the page in view when the mark lies under the arrow
    };
    // The marks each arrow looks for, in the order it looks.
    const std::vector<Mark> right{
        {"pill2", 1}, {"pill3", 2}, {"pill4", 3}, {"pill5", 4}, {"pill1", 5}};
    const std::vector<Mark> left{
        {"pill2", 2}, {"pill3", 3}, {"pill4", 4}, {"pill11", 5}, {"pill12", 6}};
    auto& inv = g.game.inventory();
    for (int page = 1; page <= 6; ++page) {
        inv.showPage(page);
        g.stage().advance(20);
        for (const auto& [arrow, marks] : {std::pair{"rmove", right}, std::pair{"lmove", left}})
            for (const auto& m : marks)
                EXPECT_EQ(g.find(arrow)->hitTestObject(*g.find(std::string("panel_mc.") + m.name)),
                          m.from == page)
                    << arrow << " " << m.name << " page " << page;
    }
}

TEST_F(Panel, TheFreeSlotSearchAndTheMarksOfFullPages) {
    auto& s = g.state();
    auto& inv = g.game.inventory();
    for (int n = 1; n <= 18; ++n)
        s.isetArr.set(n, 15);
    inv.checkCount();
    EXPECT_EQ(s.tcount, 19);
    EXPECT_EQ(s.rowArr.intAt(1), 1);
    EXPECT_EQ(s.rowArr.intAt(2), 1);
    EXPECT_EQ(s.rowArr.intAt(3), 0);
    s.isetArr.set(5, 1);
    inv.checkCount();
    EXPECT_EQ(s.tcount, 5);
    EXPECT_EQ(s.rowArr.intAt(1), 0);
    EXPECT_EQ(s.rowArr.intAt(2), 1) << "page 2 keeps its mark while page 1 is not full";
    for (int n = 1; n <= 54; ++n)
        s.isetArr.set(n, 15);
    inv.checkCount();
    EXPECT_EQ(s.tcount, 0);
    EXPECT_EQ(s.rowArr.intAt(6), 1);
}

TEST_F(Panel, ASlotShowsTheHandOnlyWhenItHoldsSomething) {
    platform::Clip* one = g.find("panel_mc")->child("obj1");
    platform::Rect b = one->stageBounds();
    g.stage().pointerMove({b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_FALSE(one->handCursor);
    one->gotoAndStop(17);
    g.stage().pointerMove({b.x + b.w / 2 + 1, b.y + b.h / 2});
    EXPECT_TRUE(one->handCursor);
}

}  // namespace
}  // namespace wrenholt
