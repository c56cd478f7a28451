#include "platform/scheduler.hpp"

#include <algorithm>

namespace wrenholt::platform {

TimerHandle Scheduler::add(Entry e) {
    e.id = nextId_++;
    entries_.push_back(std::move(e));
    return TimerHandle{entries_.back().id};
}

TimerHandle Scheduler::delay(Millis ms, std::function<void()> fn) {
    return add({0, now_ + std::max<Millis>(ms, 0), 0, 0, now_, 0, std::move(fn)});
}

TimerHandle Scheduler::every(Millis periodMs, std::function<void()> fn) {
    periodMs = std::max<Millis>(periodMs, 1);
    return add({0, now_ + periodMs, periodMs, 0, now_, 0, std::move(fn)});
}

TimerHandle Scheduler::frameClock(int fps, std::function<void()> fn) {
    fps = std::max(fps, 1);
    return add({0, now_ + 1000 / fps, 0, fps, now_, 1, std::move(fn)});
}

void Scheduler::cancel(TimerHandle h) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == h.id; });
}

bool Scheduler::pending(TimerHandle h) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == h.id; });
}

// Ids grow with creation, so the lowest id among equal due times is the oldest.
Scheduler::Entry* Scheduler::nextDue(Millis limit) {
    Entry* best = nullptr;
    for (auto& e : entries_)
        if (e.due <= limit &&
            (!best || e.due < best->due || (e.due == best->due && e.id < best->id)))
            best = &e;
    return best;
}

std::optional<Millis> Scheduler::nextDueTime(bool withFrameClock) const {
    std::optional<Millis> next;
    for (const auto& e : entries_)
        if ((withFrameClock || e.fps == 0) && (!next || e.due < *next)) next = e.due;
    return next;
}

void Scheduler::advance(Millis ms) {
    const Millis target = now_ + std::max<Millis>(ms, 0);
    while (Entry* e = nextDue(target)) {
        now_ = e->due;
        const std::uint64_t id = e->id;
        std::function<void()> fn = e->fn;
        if (e->fps > 0) {
            ++e->ticks;
            e->due = e->start + e->ticks * 1000 / e->fps;
        } else if (e->period > 0) {
            e->due += e->period;
        } else {
            cancel(TimerHandle{id});
        }
        fn();
        if (afterEach_) afterEach_();
    }
    now_ = target;
}

}  // namespace wrenholt::platform
