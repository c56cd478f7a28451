// The runtime: the display tree under the root clip, entry actions, input dispatch, virtual
// time and tweens. Front ends feed it pointer, key and time; the rule folders register entry
// actions and listeners on it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "content/model.hpp"
#include "platform/clip.hpp"
#include "platform/cues.hpp"
#include "platform/scheduler.hpp"

namespace wrenholt::platform {

class Stage {
  public:
    using EntryAction = std::function<void(Clip&)>;

    explicit Stage(const content::Land& land);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const content::Land& land() const { return land_; }
    Scheduler& scheduler() { return scheduler_; }
    Millis now() const { return scheduler_.now(); }

    // Creates the root at frame 1 and starts the frame clock; call once, after the entry actions
    // are registered.
    void launch();
    Clip& root() { return *root_; }
    const Clip& root() const { return *root_; }

    // The action that runs each time a clip of the symbol class arrives at `frame`.
    void onEnterFrame(const std::string& symbolClass, int frame, EntryAction action);

    // A fresh clip of a symbol (a "class name"), not yet on stage; null for an unknown symbol.
    Clip::Ptr create(const std::string& symbol, std::string name = {});

    // Input in stage coordinates. Each is one outside event: entry actions are drained after it.
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    void keyUp(int keyCode);
    void advance(Millis ms) { scheduler_.advance(ms); }
    // When a front end must next advance time: the next frame while a clip plays or a tween
    // runs, else the game's next timer (nothing when none waits). A frame with nothing to move
    // needs no wake; its tick does nothing when it comes.
    std::optional<Millis> nextWakeTime() const;

    // The innermost visible, pointer-enabled element under the point, or null for the stage.
    Clip* hitTest(Point p) const;
    bool handCursorAt(Point p) const;
    Point pointer() const { return pointer_; }

    // Stage-wide listeners, called after the target's own and its parents'.
    void on(EventType type, const std::string& id, Handler fn) {
        listeners_.add(type, id, std::move(fn));
    }
    void off(EventType type, const std::string& id) { listeners_.remove(type, id); }
    bool hasListener(EventType type, const std::string& id) const {
        return listeners_.has(type, id);
    }

    // Time that refers to a clip: nothing happens when the clip has left the stage by then.
    TimerHandle delay(Millis ms, std::function<void()> fn) {
        return scheduler_.delay(ms, std::move(fn));
    }
    TimerHandle delayFor(Clip& clip, Millis ms, std::function<void(Clip&)> fn);
    // Moves the clip's position to `to` (in its parent's space) over `ms`, then calls `done`.
    void tween(Clip& clip, Point to, Millis ms, std::function<void()> done = {});
    // The clip follows the pointer (its centre on it) until released with nullptr.
    void follow(Clip* clip);

    // Runs queued entry actions, first in, first out; actions queued meanwhile run too.
    void drain();
    // Grows with every change to what is drawn; the renderer rebuilds its list when it moves.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }
    std::string nextInstanceName() { return "instance" + std::to_string(++instanceCount_); }
    // The moments the rules want answered on the screen (see cues.hpp).
    Cues& cues() { return cues_; }

  private:
    friend class Clip;
    void queueEntry(Clip& clip, int frame);
    void frameTick();
    void dispatch(EventType type, Clip* target, Point p, int keyCode = 0);
    void moveFollower(Point p);

    struct Tween {
        std::weak_ptr<Clip> clip;
        Point from, to;
        Millis start, duration;
    };

    const content::Land& land_;
    Scheduler scheduler_;
    Clip::Ptr root_;
    std::map<std::pair<std::string, int>, EntryAction> actions_;
    std::deque<std::pair<std::weak_ptr<Clip>, int>> queue_;
    bool draining_ = false;
    Listeners listeners_;
    std::weak_ptr<Clip> pressed_;
    bool pressedStage_ = false;
    std::weak_ptr<Clip> follower_;
    Point pointer_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::weak_ptr<Clip>> framePlayers_;
    std::vector<Clip*> frameWalk_;
    std::uint64_t revision_ = 1;
    int instanceCount_ = 0;
    Cues cues_;
};

}  // namespace wrenholt::platform
