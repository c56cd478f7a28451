// Reading sets, pieces and items out of instance names.
#include "navigation/piece_name.hpp"

#include <gtest/gtest.h>

namespace wrenholt::navigation {
namespace {

TEST(PieceName, ReadsTheSetAndThePiece) {
    struct Case {
        const char* name;
        int set, piece;
    };
    for (const auto& c : {Case{"Gobj21", 1, 1}, Case{"Gobj46", 3, 6}, Case{"Gobj101", 9, 1},
                          Case{"Gobj143", 13, 3}, Case{"Gobj144", 13, 4}, Case{"Gobj27", 1, 7}}) {
        auto p = readPieceName(c.name);
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->set, c.set) << c.name;
        EXPECT_EQ(p->piece, c.piece) << c.name;
    }
    EXPECT_FALSE(readPieceName("Gobj"));
    EXPECT_FALSE(readPieceName("Gobj2x"));
}

TEST(PieceName, ReadsTheItemNumber) {
    EXPECT_EQ(readItemNumber("tobj16"), 16);
    EXPECT_EQ(readItemNumber("tobj14"), 14);
    EXPECT_FALSE(readItemNumber("tobj"));
}

}  // namespace
}  // namespace wrenholt::navigation
