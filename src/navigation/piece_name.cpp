/*
 * Cuts instance names at fixed positions and reads the parts as whole numbers, with no result when
 * a part is missing or is not entirely a number.
 */
#include "navigation/piece_name.hpp"

#include <charconv>

namespace wrenholt::navigation {

namespace {

std::optional<int> wholeNumber(const std::string& text) {
    int n = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must use up the whole text, so "1a" is refused instead of read as 1; a value too
    // large for an int is refused as well.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

}  // namespace

std::optional<PieceName> readPieceName(const std::string& name) {
    auto at = name.find("Gobj");
    if (at == std::string::npos) return std::nullopt;
    // The rules count characters from the start of the name, as the names all begin with "Gobj".
    size_t digits = name.size() <= 6 ? 1 : 2;
    if (name.size() < 4 + digits + 1) return std::nullopt;
    auto nameNumber = wholeNumber(name.substr(4, digits));
    // Whatever follows the name number is the piece: "Gobj123" has seven characters, so it splits
    // into 12 and 3 and gives set 11, piece 3.
    auto piece = wholeNumber(name.substr(4 + digits));
    if (!nameNumber || !piece) return std::nullopt;
    return PieceName{*nameNumber - 1, *piece};
}

std::optional<int> readItemNumber(const std::string& name) {
    if (name.size() <= 4) return std::nullopt;
    return wholeNumber(name.substr(4));
}

}  // namespace wrenholt::navigation
