// The desktop's other services: the developer log on standard error, the browser through SDL,
// and no adverts.
#pragma once

#include <SDL.h>

#include <cstdio>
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

// A bare path (no maker's host in this build) is a page installed with the game, under site/.
class SdlBrowser : public platform::BrowserService {
  public:
    SdlBrowser(std::filesystem::path site, platform::DevLog& log)
        : site_(std::move(site)), log_(log) {}
    void open(const std::string& url, const std::string&) override {
        if (url.empty() || url[0] != '/') {
            SDL_OpenURL(url.c_str());
            return;
        }
        std::error_code ec;
        auto page = std::filesystem::path(site_ / url.substr(1)) / "index.html";
        if (url.find("..") != std::string::npos || !std::filesystem::is_regular_file(page, ec)) {
            log_.line("no page for " + url + " is installed in " + site_.string());
            return;
        }
        SDL_OpenURL(("file://" + page.lexically_normal().string()).c_str());
    }

  private:
    std::filesystem::path site_;
    platform::DevLog& log_;
};

}  // namespace wrenholt::native
