// Numbers as the driver prints them, the rules read them as text and the inspector reports them:
// whole ones without a point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/inspect.hpp"
#include "platform/headless_services.hpp"
#include "platform/value.hpp"

namespace wrenholt {
namespace {

TEST(Numbers, WholeOnesLoseTheirPointAndOthersKeepTheirDigits) {
    struct Case {
        double in;
        const char* printed;
        const char* reported;
    };
    for (const Case& c :
         {Case{3, "3", "3"}, Case{-0.0, "0", "0"}, Case{1.2, "1.2", "1.2"},
          Case{302.46900000000005, "302.469", "302.469"}, Case{0.123456, "0.123456", "0.1235"},
          Case{-7, "-7", "-7"}, Case{1e15, "1e+15", "1e+15"}}) {
        EXPECT_EQ(platform::formatNumber(c.in), c.printed) << c.in;
        EXPECT_EQ(platform::toText(c.in), c.printed) << "as a list's text: " << c.in;
        EXPECT_EQ(game::number(c.in).dump(), c.reported) << c.in;
    }
    EXPECT_EQ(platform::wholeNumber(1e15 - 1), 999999999999999LL);
    EXPECT_FALSE(platform::wholeNumber(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(platform::wholeNumber(std::nan("")));
    EXPECT_FALSE(platform::wholeNumber(0.5));
}

}  // namespace
}  // namespace wrenholt
