#include "options.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

namespace wrenholt::native {

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto whole = [](std::string_view s) -> std::optional<int> {
        int n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec != std::errc() || end != s.data() + s.size() || n < 1 || n > 16384)
            return std::nullopt;
        return n;
    };
    std::string_view all(text);
    auto w = whole(all.substr(0, x)), h = whole(all.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

ParsedOptions parseOptions(const std::vector<std::string>& args,
                           const std::string& defaultContent) {
    CLI::App app{"Wrenholt: an escape game. Tap or click to walk, pick up and use things.",
                 "wrenholt"};
    Options o;
    o.contentDir = defaultContent;
    std::string window;
    bool version = false;
    app.add_option("--save-dir", o.saveDir,
                   "folder of the saved game (default: $XDG_DATA_HOME/wrenholt)");
    app.add_flag("--fullscreen", o.fullscreen, "fill the screen");
    app.add_option("--window", window, "window size in pixels, as WIDTHxHEIGHT");
    app.add_option("--record", o.recordPath,
                   "also write what you do as a script that wrenholt-cli replays");
    app.add_flag("--version", version, "print the version and exit");
    app.add_option("CONTENT_DIR", o.contentDir, "folder of another land");
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, 2, std::string("wrenholt: ") + e.what() + " (see --help)"};
    }
    if (version) return {std::nullopt, 0, "wrenholt " WRENHOLT_VERSION};
    if (!window.empty()) {
        auto size = parseWindowSize(window);
        if (!size)
            return {std::nullopt, 2,
                    "wrenholt: --window takes WIDTHxHEIGHT, such as 1280x720, not " + window};
        o.windowWidth = size->first;
        o.windowHeight = size->second;
    }
    return {o, 0, ""};
}

std::string saveFolder(const std::string& chosen, const char* xdgDataHome, const char* home,
                       const char* accountHome) {
    namespace fs = std::filesystem;
    if (!chosen.empty()) return chosen;
    auto absolute = [](const char* p) { return p && *p && fs::path(p).is_absolute(); };
    // A relative XDG_DATA_HOME is invalid and is ignored, as the XDG rules ask.
    if (absolute(xdgDataHome)) return (fs::path(xdgDataHome) / "wrenholt").string();
    // Never the folder the game happened to be started from.
    const char* base = absolute(home) ? home : absolute(accountHome) ? accountHome : nullptr;
    if (!base) return "";
    return (fs::path(base) / ".local" / "share" / "wrenholt").string();
}

}  // namespace wrenholt::native
