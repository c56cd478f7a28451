// What the fuzz targets share: the game's own land, loaded once, a driver session that prints
// nowhere, and a scratch folder for the files a target writes.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/script.hpp"
#include "cli/session.hpp"
#include "content/loader.hpp"

namespace wrenholt::fuzz {

inline const content::Land& gameLand() {
    static const content::Land land = content::loadLand(WRENHOLT_LAND_DIR);
    return land;
}

// A folder of this process's own under the temporary folder, emptied on each call.
inline std::filesystem::path scratch() {
    namespace fs = std::filesystem;
    static const fs::path dir =
        fs::temp_directory_path() / ("wrenholt-fuzz-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

// Plays driver lines against a session, its answers thrown away: the target looks for crashes,
// hangs and sanitizer reports, not for answers.
inline void play(cli::Session& session, const std::string& lines) {
    cli::Script script(session);
    std::istringstream in(lines);
    script.run(in);
}

// What a player does after launching on a saved game: the start page, continue, a few seconds of
// play with taps on the bar and the first scene, and a crash and a relaunch.
inline const char* kContinueAndPlay =
    "wait 100\nstore\ntap dead\nwait 1200\nstate\ntap 640 650\ntap 100 650\ntap 1180 650\n"
    "drag obj1 640 300\ntap 640 90\nwait 1000\nkill\nwait 100\ntap dead\nwait 1000\nrestart\n";

}  // namespace wrenholt::fuzz
