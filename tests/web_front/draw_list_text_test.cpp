// The page is handed only what changed in the draw list. Applied to what the page holds, the
// change must give the whole new list item for item, and a small change must stay small.
#include "draw_list_json.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/playing_game.hpp"

namespace wrenholt::web {
namespace {

using nlohmann::json;

struct Page {
    render::DrawList list;
    DrawListText text;
    json items = json::array();

    // Hands the page the change, as the page applies it; the number of items handed over.
    std::size_t update(platform::Stage& stage) {
        list.update(stage);
        json change = json::parse(text.change(list));
        const auto from = change.at("from").get<std::size_t>(), to = change.at("to").get<std::size_t>();
        json next = json::array();
        for (std::size_t i = 0; i < from; ++i)
            next.push_back(items[i]);
        for (const auto& item : change.at("items"))
            next.push_back(item);
        for (std::size_t i = to; i < items.size(); ++i)
            next.push_back(items[i]);
        items = std::move(next);
        return change.at("items").size();
    }

    json whole() {
        DrawListText fresh;
        return json::parse(fresh.change(list)).at("items");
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

}  // namespace
}  // namespace wrenholt::web
