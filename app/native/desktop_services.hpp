// The desktop's other services: the developer log on standard error, the browser through SDL,
// and no adverts.
#pragma once

#include <SDL.h>

#include <cstdio>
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

}  // namespace wrenholt::native
