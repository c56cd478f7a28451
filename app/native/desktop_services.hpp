// The desktop's other services: the developer log on standard error, the browser through SDL,
// no adverts, and the folder the save lives in.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/services.hpp"

namespace wrenholt::native {

class StderrLog : public platform::DevLog {
  public:
    void line(const std::string& text) override {
        std::fprintf(stderr, "wrenholt: %s\n", text.c_str());
    }
};

class SdlBrowser : public platform::BrowserService {
  public:
    void open(const std::string& url, const std::string&) override { SDL_OpenURL(url.c_str()); }
};

class NoAdverts : public platform::AdvertService {
  public:
    bool available() const override { return false; }
    void init(const std::string&) override {}
    void show(const std::string&) override {}
};

// $XDG_DATA_HOME/wrenholt, or ~/.local/share/wrenholt; created when missing.
inline std::string saveFolder() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    fs::path dir = base / "wrenholt";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir.string();
}

}  // namespace wrenholt::native
