// Pictures the loader takes (each well under its size limit) but that would hold the drawing up
// for seconds or take gigabytes: each is drawn once in a process of its own and refused in one
// line when it needs more processor time or memory than the budget, while the land's own
// pictures and a plain one pass.
#include "render/art_budget.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/inline_land.hpp"

namespace wrenholt::render {
namespace {

std::string svg(const std::string& body, const std::string& defs = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720">)"
           "<defs>" +
           defs + "</defs>" + body + "</svg>";
}

// A zigzag over the stage of `points` points, as path data.
std::string zigzag(int points) {
    std::ostringstream d;
    d << "M0 0";
    for (int i = 1; i < points; ++i)
        d << " L" << (i * 7919LL) % 1280 << ' ' << (i * 104729LL) % 720;
    return d.str();
}

// A short zigzag stroked in dashes too fine to see: cairo's stroker makes a polygon of every
// dash, gigabytes of them.
std::string dashed() {
    return svg(
        "<path fill=\"none\" stroke=\"#000\" stroke-width=\"3\" "
        "stroke-dasharray=\"0.05 0.05\" d=\"" +
        zigzag(500) + "\"/>");
}

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(WRENHOLT_TEST_DIR) + "/content/costly_art/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

content::Land landOf(const std::map<std::string, std::string>& pictures) {
    content::Land land = test::inlineLand(R"({"stage": {"width": 1280, "height": 720},
                                              "symbols": {"Root": {}}})");
    for (const auto& [file, data] : pictures) {
        content::ArtLayer layer;
        layer.svg = content::SvgArt{file, {0, 0, 1280, 720}, data};
        land.symbols.at("Root").art.push_back(layer);
    }
    return land;
}

TEST(ArtBudget, APictureThatNeedsMoreThanTheBudgetIsRefusedInOneLine) {
    std::string filters;
    for (int i = 0; i < 400; ++i)
        filters += R"x(<rect width="1280" height="720" fill="#345" filter="url(#blur)"/>)x";
    struct Case {
        const char* file;
        std::string data;
        const char* says;  // "" when it fits, "*" for either bound
    };
    const Case cases[] = {
        {"art/plain.svg",
         svg(R"(<rect width="1280" height="720" fill="#223"/><circle cx="640" cy="360" r="200" fill="#ea4"/>)"),
         ""},
        {"art/long_path.svg",
         svg("<path fill=\"#543\" stroke=\"#000\" d=\"" + zigzag(160000) + "\"/>"),
         "takes more than 200 ms of processor time"},
        // Time or memory, whichever it runs out of first.
        {"art/dashed_path.svg", dashed(), "*"},
        {"art/filters.svg",
         svg(filters, R"(<filter id="blur"><feGaussianBlur stdDeviation="40"/></filter>)"),
         "takes more than 200 ms of processor time"},
        {"art/morphology.svg", fixture("morphology.svg"),
         "takes more than 200 ms of processor time"},
    };
    std::map<std::string, std::string> pictures;
    for (const auto& c : cases) {
        ASSERT_FALSE(c.data.empty()) << c.file;
        ASSERT_LT(c.data.size(), 2u << 20) << c.file << " is within the loader's limit";
        pictures[c.file] = c.data;
    }
    auto lines = checkArtBudget(landOf(pictures));
    std::map<std::string, std::string> said;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find('\n'), std::string::npos);
        auto file = line.substr(5, line.find(": ", 5) - 5);
        said[file] = line;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (!*c.says) {
            EXPECT_EQ(said.count(c.file), 0u) << said[c.file];
            continue;
        }
        ASSERT_EQ(said.count(c.file), 1u);
        const std::string at = std::string("art: ") + c.file + ": drawing it once at 1280x720 ";
        if (std::string(c.says) == "*")
            EXPECT_TRUE(said[c.file] == at + "takes more than 200 ms of processor time" ||
                        said[c.file] == at + "needs more than 64 MiB")
                << said[c.file];
        else
            EXPECT_EQ(said[c.file], at + c.says);
    }
    EXPECT_EQ(lines.size(), 4u);
}

// With processor time to spare, the memory bound stops the dashes first.
TEST(ArtBudget, APictureThatNeedsMoreMemoryIsRefusedBeforeItTakesIt) {
    auto lines = checkArtBudget(landOf({{"art/dashed_path.svg", dashed()}}), {30, 64u << 20});
    EXPECT_EQ(lines,
              std::vector<std::string>{
                  "art: art/dashed_path.svg: drawing it once at 1280x720 needs more than 64 MiB"});
}

TEST(ArtBudget, TheLandsOwnPicturesFit) {
    EXPECT_EQ(checkArtBudget(test::gameLand()), std::vector<std::string>{});
}

}  // namespace
}  // namespace wrenholt::render
