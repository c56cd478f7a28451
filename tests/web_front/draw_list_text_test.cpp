// The page is handed only what changed in the draw list. Applied to what the page holds, the
// change must give the whole new list item for item, and a small change must stay small.
#include "draw_list_json.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "render/motion.hpp"
#include "support/playing_game.hpp"

namespace wrenholt::web {
namespace {

using nlohmann::json;

struct Page {
    render::DrawList list;
    DrawListText text;
    json items = json::array();
    render::Motion* motion = nullptr;  // the motion on the list, at the page's time `now`
    double now = 0;
    const render::DrawList* shown = &list;
    std::size_t lastFresh = 0;  // the items the last change wrote out afresh

    // Hands the page the change, as the page applies it; the number of items handed over.
    std::size_t update(platform::Stage& stage) {
        const bool changed = list.update(stage);
        shown = motion ? &motion->step(now, list, changed, stage, platform::MotionCues{}) : &list;
        json change = json::parse(text.change(*shown));
        const auto from = change.at("from").get<std::size_t>(), to = change.at("to").get<std::size_t>();
        json next = json::array();
        for (std::size_t i = 0; i < from; ++i)
            next.push_back(items[i]);
        for (const auto& item : change.at("items")) {
            if (!item.contains("held")) {
                next.push_back(item);
                continue;
            }
            const auto held = item.at("held").get<std::vector<std::size_t>>();
            EXPECT_LE(held.at(0), held.at(1));
            EXPECT_LE(held.at(1), items.size()) << "held items the page has not";
            for (std::size_t k = held.at(0); k < held.at(1) && k < items.size(); ++k)
                next.push_back(items[k]);
        }
        for (std::size_t i = to; i < items.size(); ++i)
            next.push_back(items[i]);
        items = std::move(next);
        lastFresh = fresh(change);
        return change.at("items").size();
    }

    // The items a change writes out afresh, not as the page holds them.
    static std::size_t fresh(const json& change) {
        std::size_t n = 0;
        for (const auto& item : change.at("items"))
            n += !item.contains("held");
        return n;
    }

    json whole() {
        DrawListText fresh;
        return json::parse(fresh.change(*shown)).at("items");
    }
};

TEST(DrawListText, ChangesAddUpToTheWholeListAndStaySmall) {
    test::PlayingGame g;
    g.startNewGame();
    g.stage().advance(1000);
    Page page;
    const std::size_t first = page.update(g.stage());
    EXPECT_EQ(first, page.list.items().size()) << "the first change is everything";
    EXPECT_EQ(page.items, page.whole());
    const std::size_t all = page.items.size();

    struct Step {
        const char* what;
        std::function<void()> make;
        std::size_t most;  // items a change of this kind may hand over
    };
    platform::Clip* piece = g.find("Gobj21");
    ASSERT_NE(piece, nullptr);
    auto glow = [piece](std::optional<platform::Glow> w) { return [piece, w] { piece->setGlow(w); }; };
    const Step steps[] = {
        {"the clock's tick", [&] { g.stage().advance(1000); }, 1},
        {"a piece moved", [&] { piece->setPosition(piece->x() + 40, piece->y() + 10); }, all / 10},
        {"the piece moved back", [&] { piece->setPosition(piece->x() - 40, piece->y() - 10); }, all / 10},
        {"the piece glowing", glow(platform::Glow{0xFFCC00, 1, 8, 8, 2, 2}), all / 10},
        {"its glow redder", glow(platform::Glow{0xFF0000, 1, 8, 8, 2, 2}), all / 10},
        {"its glow gone", glow(std::nullopt), all / 10},
        {"another view", [&] { ASSERT_TRUE(g.tap("s2")); g.stage().advance(500); }, all},
        {"nothing but time", [&] { g.stage().advance(40); }, 1},
    };
    for (const auto& step : steps) {
        step.make();
        const std::size_t handed = page.update(g.stage());
        EXPECT_EQ(page.items, page.whole()) << step.what;
        EXPECT_LE(handed, step.most) << step.what;
    }
}

// At a cross-fade's first step the view left lies whole over the new one: it is what the page
// painted the frame before, so it goes as the items the page holds, not written out again.
TEST(DrawListText, TheViewLeftFadingOverTheNewOneGoesAsThePageHoldsIt) {
    test::PlayingGame g;
    g.startNewGame();
    g.stage().advance(1000);
    render::Motion motion;
    Page page, still;  // the list with its motion on it, and the stage's own beside it
    page.motion = &motion;
    page.update(g.stage());
    still.update(g.stage());
    ASSERT_TRUE(g.tap("s2"));
    g.stage().advance(500);
    page.now = 1000;
    page.update(g.stage());
    still.update(g.stage());
    EXPECT_EQ(page.items, page.whole());
    const std::size_t ghost = page.shown->items().size() - page.list.items().size();
    ASSERT_GT(ghost, 100u) << "no fade";
    // A group's head or end, few of them, may be written out again.
    EXPECT_LE(page.lastFresh, still.lastFresh + ghost / 20) << "the view left written out again";
    for (double at : {render::Motion::kFadeMs / 2, render::Motion::kFadeMs}) {
        page.now = 1000 + at;
        page.update(g.stage());
        EXPECT_EQ(page.items, page.whole()) << at << " ms into the fade";
    }
    EXPECT_EQ(page.shown, &page.list) << "the fade is over";
}

}  // namespace
}  // namespace wrenholt::web
