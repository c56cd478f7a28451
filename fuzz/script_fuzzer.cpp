// A driver script from bytes, played on the game's own land with a store in memory: every line is
// done or answered with one error line, without a crash, a hang or a sanitizer report.
//
// Lines that name files (screenshot, export, import) are left out so that the target writes
// nothing where it runs, and waits are held to ten virtual seconds each and two minutes in all, so
// that an input is played in well under a second; the driver's own bound on a wait is a day.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wrenholt;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string kept;
    double waited = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first == "screenshot" || first == "export" || first == "import") continue;
        if (first == "wait") {
            double ms = std::strtod(second.c_str(), nullptr);
            if (ms > 10000 || (waited += ms > 0 ? ms : 0) > 120000) continue;
        }
        kept += line + "\n";
    }
    std::ostringstream out;
    cli::Session session(fuzz::gameLand(), {}, out);
    fuzz::play(session, kept);
    return 0;
}
