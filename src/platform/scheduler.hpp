// Virtual time. Every delay, repeating timer and the frame clock fires inside advance(), in
// due-time order, ties in creation order; nothing here reads the wall clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wrenholt::platform {

using Millis = std::int64_t;

// Cancels a repeating timer or a pending delay; a default handle refers to nothing.
struct TimerHandle {
    std::uint64_t id = 0;
};

class Scheduler {
  public:
    // Called after every fired callback, so the runtime can drain what the callback queued.
    explicit Scheduler(std::function<void()> afterEach = {}) : afterEach_(std::move(afterEach)) {}

    Millis now() const { return now_; }

    TimerHandle delay(Millis ms, std::function<void()> fn);
    TimerHandle every(Millis periodMs, std::function<void()> fn);
    // The frame clock: fires at floor(n * 1000 / fps) after it starts, so 24 fps keeps exact time.
    TimerHandle frameClock(int fps, std::function<void()> fn);
    void cancel(TimerHandle h);
    bool pending(TimerHandle h) const;

    void advance(Millis ms);
    // When the next callback is due; nothing when none waits. A front end sleeps until then.
    // Without the frame clock: the next timer of the game's own.
    std::optional<Millis> nextDueTime(bool withFrameClock = true) const;

  private:
    struct Entry {
        std::uint64_t id;
        Millis due;
        Millis period;  // 0: one-shot
        int fps;        // > 0: frame clock
        Millis start;
        std::int64_t ticks;
        std::function<void()> fn;
    };
    TimerHandle add(Entry e);
    Entry* nextDue(Millis limit);

    Millis now_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<Entry> entries_;
    std::function<void()> afterEach_;
};

}  // namespace wrenholt::platform
