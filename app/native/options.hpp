// The desktop game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wrenholt::native {

struct Options {
    std::string contentDir;
    std::string saveDir;  // empty: the player's data folder
    std::string recordPath;
    bool fullscreen = false;
    int windowWidth = 0;  // 0: a window of the stage's aspect that fits the screen
    int windowHeight = 0;
};

struct ParsedOptions {
    std::optional<Options> options;  // nothing: exit with `status`, after `message`
    int status = 0;
    std::string message;  // for standard output when status is 0, else standard error
};

ParsedOptions parseOptions(const std::vector<std::string>& args, const std::string& defaultContent);

// "1280x720" -> 1280, 720; nothing unless both are whole numbers from 1 to 16384.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

// The folder the save lives in: the chosen one, else $XDG_DATA_HOME/wrenholt, else
// ~/.local/share/wrenholt, where ~ is $HOME or, when that is unset, empty or relative, the
// account's home directory (`accountHome`, from the password database). Empty when there is
// none of these.
std::string saveFolder(const std::string& chosen, const char* xdgDataHome, const char* home,
                       const char* accountHome);

}  // namespace wrenholt::native
