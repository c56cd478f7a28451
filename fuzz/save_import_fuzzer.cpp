// An imported save (the JSON of `export`) from bytes: refused as a whole, or taken and played on
// from, without a crash or a sanitizer report.
#include <cstdint>
#include <fstream>
#include <sstream>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wrenholt;
    auto file = fuzz::scratch() / "save.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    std::ostringstream out;
    cli::Session session(fuzz::gameLand(), {}, out);
    fuzz::play(session, "import " + file.string() + "\nrestart\n" + fuzz::kContinueAndPlay);
    return 0;
}
