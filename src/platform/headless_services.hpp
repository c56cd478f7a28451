// Services that do nothing but say what they were asked, one event line each, in the form the
// headless driver prints ("sound play btn 3 0").
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/memory_store.hpp"
#include "platform/services.hpp"
#include "platform/value.hpp"

namespace wrenholt::platform {

using EventSink = std::function<void(const std::string&)>;

class RecordingSound : public SoundService {
  public:
    explicit RecordingSound(EventSink sink) : sink_(std::move(sink)) {}
    SoundHandle play(const std::string& asset, double volume, int loops) override;
    void stop(SoundHandle handle) override;
    void stopAll() override;

  private:
    EventSink sink_;
    std::map<SoundHandle, std::string> playing_;
    SoundHandle next_ = 1;
};

class RecordingVibrate : public VibrateService {
  public:
    explicit RecordingVibrate(EventSink sink) : sink_(std::move(sink)) {}
    void buzz(int ms) override { sink_("vibrate " + std::to_string(ms)); }

  private:
    EventSink sink_;
};

class RecordingAdverts : public AdvertService {
  public:
    RecordingAdverts(EventSink sink, bool available)
        : sink_(std::move(sink)), available_(available) {}
    bool available() const override { return available_; }
    void init(const std::string& unit) override { sink_("advert init " + unit); }
    void show(const std::string& unit) override { sink_("advert show " + unit); }

  private:
    EventSink sink_;
    bool available_;
};

class RecordingBrowser : public BrowserService {
  public:
    explicit RecordingBrowser(EventSink sink) : sink_(std::move(sink)) {}
    void open(const std::string& url, const std::string& window) override {
        sink_("browser open " + url + " " + (window.empty() ? "-" : window));
    }

  private:
    EventSink sink_;
};

class RecordingLog : public DevLog {
  public:
    explicit RecordingLog(EventSink sink) : sink_(std::move(sink)) {}
    void line(const std::string& text) override { sink_("log " + text); }

  private:
    EventSink sink_;
};

}  // namespace wrenholt::platform
