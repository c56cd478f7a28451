// The driver's script language: one command a line, queries answered on the output.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/session.hpp"
#include "render/svg_art.hpp"

namespace wrenholt::cli {

class Script {
  public:
    // The longest one `wait` may be: a day of virtual time, which the driver plays in about ten
    // seconds (a release build) to five minutes (with the sanitizers). Longer would look like a
    // hang.
    static constexpr std::int64_t kLongestWait = 24 * 60 * 60 * 1000;

    explicit Script(Session& session) : session_(session) {}

    void runLine(const std::string& line);
    void run(std::istream& in);
    // 0 while every expect held, 1 after one failed.
    int status() const { return failed_ ? 1 : 0; }

  private:
    using Words = std::vector<std::string>;
    // A query's printed line and its value, or an error message.
    struct Answer {
        std::string line;
        nlohmann::json value;
        std::string error;
    };
    Answer query(const Words& w);
    bool isQuery(const std::string& word) const;
    void expect(const std::string& rest);
    void pointer(const std::string& what, const Words& w);
    std::optional<platform::Point> pointOf(const Words& w, size_t at, size_t& next);
    void error(const std::string& what);
    // False, after one error line, when a word is longer than the driver takes.
    bool wordsFit(const Words& w);

    Session& session_;
    render::ArtCache art_;  // screenshots of one run share their pictures
    bool failed_ = false;
};

}  // namespace wrenholt::cli
