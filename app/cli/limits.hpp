// How much of a script and of an imported file the driver takes. Beyond these a line, a word, an
// expected value or a file is refused with one error line that quotes only its beginning, so a
// runaway input costs neither the memory nor the screen it would otherwise fill.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace wrenholt::cli {

inline constexpr std::size_t kLongestLine = 1 << 20;     // 1 MiB: `expect store = …` is 20 KB
inline constexpr std::size_t kLongestWord = 4096;        // a name, a number or a file's path
inline constexpr int kDeepestValue = 32;                 // nesting of an expected value
inline constexpr std::size_t kLargestImport = 4u << 20;  // an exported whole game is 40 KB
// How much of a refused input an error line quotes.
inline constexpr std::size_t kQuotedPrefix = 40;

// The beginning of `text`, cut with "..." when longer than kQuotedPrefix bytes.
std::string prefixOf(const std::string& text);

// The whole of a stream of at most `largest` bytes; `tooLarge` is set, and what was read
// dropped, when there is more.
std::string readAtMost(std::istream& in, std::size_t largest, bool& tooLarge);

}  // namespace wrenholt::cli
