// A land document from bytes: refused with a LoadError, or loaded, checked and built on a stage
// whose clock then runs, without a crash, a hang or a sanitizer report.
#include <cstdint>
#include <string>

#include "content/loader.hpp"
#include "game/land_check.hpp"
#include "platform/stage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wrenholt;
    content::Land land;
    try {
        content::readDocument(land, "fuzz.json",
                              std::string(reinterpret_cast<const char*>(data), size));
        content::finishLand(land, "fuzz.json");
    } catch (const content::LoadError&) {
        return 0;
    }
    game::checkLand(land);
    platform::Stage stage(land);
    stage.launch();
    stage.advance(500);
    stage.pointerDown({640, 360});
    stage.pointerUp({640, 360});
    stage.advance(500);
    return 0;
}
