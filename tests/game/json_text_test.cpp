// Outside JSON is read with a bound on its nesting: a text edited into a million open brackets
// is refused before a parser walks it, and brackets inside texts do not count.
#include "game/json_text.hpp"

#include <gtest/gtest.h>

namespace wrenholt::game {
namespace {

std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonText, NestingIsBoundedAndTextsDoNotCount) {
    struct Case {
        std::string text;
        const char* error;  // "" when it is read
    };
    const Case cases[] = {
        {nested(kDeepestJson), ""},
        {nested(kDeepestJson + 1), "nested deeper than 32 levels"},
        {nested(1000000), "nested deeper than 32 levels"},
        {std::string(1000000, '{'), "nested deeper than 32 levels"},
        {"{\"a\": \"" + std::string(100, '[') + "\"}", ""},
        {"[\"\\\"" + std::string(100, '[') + "\"]", ""},
        {"{\"chk1\": tru}", "not JSON"},
        {"", "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        auto j = parseJsonText(c.text);
        EXPECT_EQ(j.error, c.error);
        if (!*c.error) {
            EXPECT_EQ(j.value, nlohmann::json::parse(c.text));
        }
    }
    EXPECT_EQ(parseJsonText(nested(3), 2).error, "nested deeper than 2 levels");
}

}  // namespace
}  // namespace wrenholt::game
