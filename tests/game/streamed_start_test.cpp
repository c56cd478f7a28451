// The web page launches the game on the documents of the start frames alone and reads the rest
// while the player looks at the start page. A game launched so must show what one launched on
// the whole land shows, and once the rest is read, play as it does.
#include <gtest/gtest.h>

#include "cli/land_split.hpp"
#include "content/loader.hpp"
#include "draw_list_json.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using game::LandRead;

// What the game shows, every item written out by value (shapes, pictures, texts, transforms).
std::string shown(test::PlayingGame& g) {
    render::DrawList list;
    list.update(g.stage());
    return web::DrawListText().change(list);
}

void read(content::Land& land, const std::vector<content::Document>& docs) {
    for (const auto& d : docs)
        content::readParsedDocument(land, d.file, d.doc);
}

const cli::SplitLand& split() {
    static const cli::SplitLand s = cli::splitLand(test::gameLand());
    return s;
}

std::size_t bytesOf(const std::vector<content::Document>& docs) {
    std::size_t n = 0;
    for (const auto& d : docs)
        n += d.doc.dump().size();
    return n;
}

TEST(StreamedStart, TheFirstDocumentsAreASmallPartAndTheManifestNamesThem) {
    const auto& s = split();
    EXPECT_LT(bytesOf(s.split.first) * 20, bytesOf(s.split.rest));
    ASSERT_EQ(s.manifest["documents"].size(), s.split.first.size() + s.split.rest.size());
    EXPECT_EQ(s.manifest["documents"][0], "stage.json");
    EXPECT_EQ(s.manifest["first"], s.split.first.size());
    EXPECT_EQ(s.manifest["stage"], nlohmann::json::array({1280, 720}));
    ASSERT_EQ(s.manifest["startPicture"].size(), 1u);
    EXPECT_EQ(s.manifest["startPicture"][0]["svg"], "art/views/startPage.svg");
    EXPECT_EQ(s.manifest["startPicture"][0]["box"], nlohmann::json::array({0, 0, 1280, 720}));
}

TEST(StreamedStart, TheSplitReadWholeIsTheLand) {
    content::Land land;
    read(land, split().split.first);
    read(land, split().split.rest);
    content::finishLand(land, "stage.json");
    const content::Land& whole = test::gameLand();
    ASSERT_EQ(land.symbols.size(), whole.symbols.size());
    for (const auto& [name, s] : whole.symbols) {
        const content::Symbol* t = land.find(name);
        ASSERT_NE(t, nullptr) << name;
        ASSERT_EQ(t->children.size(), s.children.size()) << name;
        for (std::size_t i = 0; i < s.children.size(); ++i) {
            EXPECT_EQ(t->children[i].symbol, s.children[i].symbol) << name << " " << i;
            EXPECT_EQ(t->children[i].name, s.children[i].name) << name << " " << i;
            EXPECT_EQ(t->children[i].span.first, s.children[i].span.first) << name << " " << i;
            EXPECT_EQ(t->children[i].span.last, s.children[i].span.last) << name << " " << i;
        }
        EXPECT_EQ(t->art.size(), s.art.size()) << name;
        EXPECT_EQ(t->labels, s.labels) << name;
    }
}

// The two launches, the streamed one on its first documents only, each on the same store.
struct TwoLaunches {
    content::Land land;  // the streamed one's, growing
    test::PlayingGame whole{test::gameLand()};
    std::unique_ptr<test::PlayingGame> streamed;

    TwoLaunches() {
        read(land, split().split.first);
        streamed = std::make_unique<test::PlayingGame>(land, true, LandRead::StartFrames);
    }
    // Both up to the start page, on what `before` saved when given.
    void toTheStartPage(const test::PlayingGame* before = nullptr) {
        if (before) {
            whole.relaunchOn(*before);
            streamed->relaunchOn(*before);
        } else {
            whole.stage().advance(100);
            streamed->stage().advance(100);
        }
    }
    void readTheRest() {
        read(land, split().split.rest);
        content::finishLand(land, "stage.json");
        streamed->game.readWholeLand();
    }
    // Taps the same on both; the same shown after, and true when it was there to tap.
    ::testing::AssertionResult tap(const std::string& name) {
        bool a = whole.tap(name), b = streamed->tap(name);
        if (a != b) return ::testing::AssertionFailure() << name << " tapped on one launch only";
        if (shown(whole) != shown(*streamed))
            return ::testing::AssertionFailure() << "after " << name << " in " << whole.scene();
        return a ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no " << name;
    }
};

TEST(StreamedStart, TheStartPageIsTheSameOnItsFirstDocuments) {
    TwoLaunches both;
    EXPECT_EQ(shown(*both.streamed), shown(both.whole)) << "the boot frame";
    both.toTheStartPage();
    ASSERT_EQ(both.streamed->scene(), "startPage");
    EXPECT_EQ(shown(*both.streamed), shown(both.whole));
    EXPECT_FALSE(both.streamed->game.wholeLandRead());
    // The about page, which the start page's button leads to, is among the first documents too.
    EXPECT_TRUE(both.tap("start_btn"));
    EXPECT_EQ(both.streamed->scene(), "aboutpage");
}

TEST(StreamedStart, OnceTheRestIsReadItPlaysAsTheWholeLand) {
    TwoLaunches both;
    both.toTheStartPage();
    both.readTheRest();
    ASSERT_TRUE(both.tap("start_btn"));
    ASSERT_TRUE(both.tap("play_btn"));
    ASSERT_EQ(both.streamed->scene(), "s1");
    // The tables built from the whole land: hotspots lead on, the menu's pages open.
    for (const char* name : {"pause_btn", "menu_hint", "hint_more", "menu_back", "menu_map"})
        EXPECT_TRUE(both.tap(name)) << name;
    // Every root frame shows the same.
    for (int frame = 1; frame <= test::gameLand().find("Root")->frameCount; ++frame) {
        both.whole.stage().root().gotoAndStop(frame);
        both.streamed->stage().root().gotoAndStop(frame);
        both.whole.stage().advance(50);
        both.streamed->stage().advance(50);
        EXPECT_EQ(shown(*both.streamed), shown(both.whole)) << "root frame " << frame;
    }
}

// The page keeps the list it was handed and takes only changes; the game's list points into
// the land's art, which the rest of the land continues while the start page is shown.
TEST(StreamedStart, TheListThePageKeepsStaysTrueWhileTheRestIsRead) {
    TwoLaunches both;
    render::DrawList list;
    web::DrawListText text;
    nlohmann::json kept = nlohmann::json::array();
    auto handOver = [&] {
        list.update(both.streamed->stage());
        auto change = nlohmann::json::parse(text.change(list));
        nlohmann::json next = nlohmann::json::array();
        for (int i = 0; i < change["from"].get<int>(); ++i)
            next.push_back(kept[static_cast<std::size_t>(i)]);
        for (const auto& item : change["items"])
            next.push_back(item);
        for (std::size_t i = change["to"].get<std::size_t>(); i < kept.size(); ++i)
            next.push_back(kept[i]);
        kept = std::move(next);
    };
    both.toTheStartPage();
    handOver();
    both.readTheRest();
    ASSERT_TRUE(both.tap("start_btn"));
    handOver();
    render::DrawList fresh;
    fresh.update(both.streamed->stage());
    EXPECT_EQ(kept, nlohmann::json::parse(web::DrawListText().change(fresh))["items"]);
}

TEST(StreamedStart, ASavedGameContinuesAsOnTheWholeLand) {
    test::PlayingGame before;
    before.startNewGame();
    ASSERT_TRUE(before.walk({"s2"}));
    before.stage().advance(1500);  // a save by the clock
    TwoLaunches both;
    both.toTheStartPage(&before);
    EXPECT_EQ(shown(*both.streamed), shown(both.whole)) << "the start page with a game to continue";
    both.readTheRest();
    ASSERT_TRUE(both.tap("dead"));
    EXPECT_EQ(both.streamed->scene(), "s2");
}

}  // namespace
}  // namespace wrenholt
