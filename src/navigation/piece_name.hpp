// Reading the numbers the rules put into instance names.
#pragma once

#include <optional>
#include <string>

namespace wrenholt::navigation {

struct PieceName {
    int set = 0;    // K, 1 for "Gobj21"
    int piece = 0;  // p, 1 for "Gobj21"
};

// "Gobj" + (K + 1) + p: up to 6 characters the name number is one digit, else two.
std::optional<PieceName> readPieceName(const std::string& name);
// "tobj" + n: the text after the first four characters read as a whole number.
std::optional<int> readItemNumber(const std::string& name);

}  // namespace wrenholt::navigation
