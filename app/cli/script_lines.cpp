/*
 * Cuts a stream into lines one byte at a time, remembering between calls only whether the last
 * byte was a CR.
 */
#include "cli/script_lines.hpp"

#include "cli/limits.hpp"

namespace wrenholt::cli {

bool ScriptLines::next(std::string& line, bool& cut) {
    line.clear();
    cut = false;
    auto* buf = in_.rdbuf();
    if (!buf || !in_.good()) return false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in_.setstate(std::ios::eofbit);
            return !line.empty();
        }
        // With "a\r\nb" the CR already ends "a"; the next call drops the LF and returns "b".
        const bool skip = afterCr_ && c == '\n' && line.empty();
        afterCr_ = c == '\r';
        if (skip) continue;
        if (c == '\n' || c == '\r') return true;
        if (line.size() < kLongestLine)
            line.push_back(static_cast<char>(c));
        else
            cut = true;
    }
}

}  // namespace wrenholt::cli
