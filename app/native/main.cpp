// wrenholt: the desktop game. Reads its options, finds the land and the save, opens the window
// and hands over to the play loop; it holds no rule of the game.
#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/loader.hpp"
#include "data/data_dir.hpp"
#include "desktop_services.hpp"
#include "game/game.hpp"
#include "input_recorder.hpp"
#include "mixer_sound.hpp"
#include "options.hpp"
#include "play_loop.hpp"
#include "render/svg_art.hpp"
#include "shell/save_rules.hpp"
#include "store/sqlite_store.hpp"
#include "window.hpp"

namespace {

using namespace wrenholt;
using namespace wrenholt::native;

// Makes the folder and proves it takes a file; the reason it does not, or empty.
std::string prepareSaveFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    fs::path probe = fs::path(dir) / ".wrenholt-write-test";
    if (!std::ofstream(probe)) return "it does not take new files";
    fs::remove(probe, ec);
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = parseOptions({argv + 1, argv + argc}, data::defaultLand());
    if (!parsed.options) {
        std::fprintf(parsed.status == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.status;
    }
    const Options& options = *parsed.options;

    content::Land land;
    try {
        land = render::loadCheckedLand(options.contentDir);
    } catch (const content::LoadError& e) {
        std::fprintf(stderr, "wrenholt: cannot read the land: %s\n", e.what());
        return 2;
    }
    const passwd* account = ::getpwuid(::getuid());
    std::string saveDir = saveFolder(options.saveDir, std::getenv("XDG_DATA_HOME"),
                                     std::getenv("HOME"), account ? account->pw_dir : nullptr);
    if (saveDir.empty()) {
        std::fprintf(stderr,
                     "wrenholt: cannot find a folder for the saved game: HOME is not set and the "
                     "account has no home directory (choose one with --save-dir)\n");
        return 1;
    }
    if (std::string why = prepareSaveFolder(saveDir); !why.empty()) {
        std::fprintf(
            stderr,
            "wrenholt: cannot keep the saved game in %s: %s (choose another with --save-dir)\n",
            saveDir.c_str(), why.c_str());
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "wrenholt: cannot open a window (is there a display?): %s\n",
                     SDL_GetError());
        return 1;
    }
    // Without a display SDL falls back on drivers that show nothing; asked for by name, they
    // are the tester's choice.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(
            stderr,
            "wrenholt: cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY is not set)\n");
        SDL_Quit();
        return 1;
    }
    int status = 0;
    try {
        const auto data = data::dataFolder(data::programFolder());
        Window window(
            land, options.windowWidth, options.windowHeight, options.fullscreen,
            (data / "../icons/hicolor/256x256/apps/wrenholt.png").lexically_normal().string());
        StderrLog log;
        MixerSound sound(land, log);
        SdlBrowser browser(data / "site", log);
        platform::NoAdverts adverts;
        platform::AppNotices notices;
        store::SqliteStore store(
            saveDir + "/save.db", [&](const std::string& l) { log.line(l); },
            shell::savedGameProblem);
        std::optional<InputRecorder> recorder;
        if (!options.recordPath.empty()) {
            recorder.emplace(options.recordPath, store);
            if (!recorder->ok()) throw std::runtime_error("cannot write " + options.recordPath);
        }
        auto game = std::make_unique<game::Game>(
            land, platform::Services{&store, &sound, &adverts, &browser, &log, &notices});
        PlayLoop(window, *game, notices, store, recorder ? &*recorder : nullptr).run();
        game.reset();
        store.flush();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wrenholt: %s\n", e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
