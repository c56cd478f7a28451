#include "cli/limits.hpp"

#include <streambuf>

namespace wrenholt::cli {

std::string prefixOf(const std::string& text) {
    if (text.size() <= kQuotedPrefix) return text;
    // Never cut inside a UTF-8 sequence: the line must stay valid text.
    std::size_t end = kQuotedPrefix;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "...";
}

std::string readAtMost(std::istream& in, std::size_t largest, bool& tooLarge) {
    std::string text(largest + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    tooLarge = text.size() > largest;
    if (tooLarge) text.clear();
    return text;
}

}  // namespace wrenholt::cli
