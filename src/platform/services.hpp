// What the game asks of the world outside the display tree. Front ends supply real ones; the
// headless ones (headless_services.hpp) record every call.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyed_listeners.hpp"
#include "platform/value.hpp"

namespace wrenholt::platform {

// The save store: a flat map of keys to flags, numbers and texts, opened by name.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    // Absent keys read as nullopt; the caller decides what absent means for the field.
    virtual std::optional<Value> get(const std::string& key) const = 0;
    // Touches memory only; reaching disk is the store's business (see flush).
    virtual void set(const std::string& key, const Value& value) = 0;
    // A key resolved once to a handle of this store, so that the save that runs every second
    // reaches its values without a search. A handle stays valid for the life of the store.
    using Slot = std::size_t;
    virtual Slot slotOf(const std::string& key) = 0;
    virtual std::optional<Value> get(Slot slot) const = 0;
    // Nothing as the value removes the key.
    virtual void set(Slot slot, const Value& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual std::map<std::string, Value> all() const = 0;
    // Replaces everything, as an import of a saved game does.
    virtual void replaceAll(const std::map<std::string, Value>& values) = 0;
    // Writes what changed to persistent storage, if the store has any.
    virtual void flush() {}
};

// A playing sound; stopping it stops that playback only.
using SoundHandle = int;

class SoundService {
  public:
    virtual ~SoundService() = default;
    // Plays the asset of that class name once (loops = 0) or `loops` more times; volume is a gain.
    virtual SoundHandle play(const std::string& asset, double volume, int loops) = 0;
    virtual void stop(SoundHandle handle) = 0;
    virtual void stopAll() = 0;
};

// A short buzz of the device, where it has one; a platform without does nothing.
class VibrateService {
  public:
    virtual ~VibrateService() = default;
    virtual void buzz(int ms) = 0;
};

class AdvertService {
  public:
    virtual ~AdvertService() = default;
    // Whether the platform offers interstitials at all.
    virtual bool available() const = 0;
    virtual void init(const std::string& unit) = 0;
    // Loads an interstitial and shows it once loaded.
    virtual void show(const std::string& unit) = 0;
};

// A platform without interstitials: the desktop and the phone page.
class NoAdverts : public AdvertService {
  public:
    bool available() const override { return false; }
    void init(const std::string&) override {}
    void show(const std::string&) override {}
};

class BrowserService {
  public:
    virtual ~BrowserService() = default;
    // Opens the page in the system browser; `window` names a target window, empty for none.
    virtual void open(const std::string& url, const std::string& window) = 0;
};

class DevLog {
  public:
    virtual ~DevLog() = default;
    // One line for the developer, never shown to the player.
    virtual void line(const std::string& text) = 0;
};

// The app's idle, deactivate and activate notices. The front end raises them; the game listens.
class AppNotices {
  public:
    enum class Kind { Idle, Deactivate, Activate };
    using Listener = std::function<void()>;

    void setIdleThresholdSeconds(int s) { idleThreshold_ = s; }
    int idleThresholdSeconds() const { return idleThreshold_; }
    // Keyed by handler id, like pointer listeners: a second registration changes nothing.
    void on(Kind kind, const std::string& id, Listener fn);
    void off(Kind kind, const std::string& id);
    void raise(Kind kind) const;

  private:
    KeyedListeners<Kind, Listener> listeners_;
    int idleThreshold_ = 0;
};

struct Services {
    KeyValueStore* store = nullptr;
    SoundService* sound = nullptr;
    AdvertService* adverts = nullptr;
    BrowserService* browser = nullptr;
    DevLog* log = nullptr;
    AppNotices* notices = nullptr;
    VibrateService* vibrate = nullptr;
};

}  // namespace wrenholt::platform
