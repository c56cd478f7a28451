// The browser's services: local storage (through the page), Web Audio, window.open and the
// console. The page does the talking to the browser; these only hand it what the game asked.
#pragma once

#include <emscripten.h>

#include <string>

#include "platform/headless_services.hpp"
#include "web_store.hpp"

namespace wrenholt::web {

EM_JS(int, js_sound_play, (const char* asset, double volume, int loops),
      { return Module.page.playSound(UTF8ToString(asset), volume, loops); });
EM_JS(void, js_sound_stop, (int handle), { Module.page.stopSound(handle); });
EM_JS(void, js_sound_stop_all, (), { Module.page.stopAllSounds(); });
EM_JS(void, js_vibrate, (int ms), { Module.page.vibrate(ms); });
EM_JS(void, js_open, (const char* url, const char* window),
      { Module.page.openPage(UTF8ToString(url), UTF8ToString(window)); });
EM_JS(void, js_log, (const char* text), { console.log("wrenholt: " + UTF8ToString(text)); });

class WebSound : public platform::SoundService {
  public:
    platform::SoundHandle play(const std::string& asset, double volume, int loops) override {
        return js_sound_play(asset.c_str(), volume, loops);
    }
    void stop(platform::SoundHandle h) override { js_sound_stop(h); }
    void stopAll() override { js_sound_stop_all(); }
};

class WebVibrate : public platform::VibrateService {
  public:
    void buzz(int ms) override { js_vibrate(ms); }
};

class WebBrowser : public platform::BrowserService {
  public:
    void open(const std::string& url, const std::string& window) override {
        js_open(url.c_str(), window.c_str());
    }
};

class ConsoleLog : public platform::DevLog {
  public:
    void line(const std::string& text) override { js_log(text.c_str()); }
};

}  // namespace wrenholt::web
