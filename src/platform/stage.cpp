#include "platform/stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace wrenholt::platform {

namespace {

// Whether any visible art of the subtree covers the stage point, pointer flags aside.
bool subtreeCovers(const Clip& c, Point stagePoint, const Transform& parentToStage) {
    if (!c.visible()) return false;
    Transform toStage = c.localTransform().then(parentToStage);
    if (c.artContains(toStage.invert(stagePoint))) return true;
    for (const auto& child : c.children())
        if (subtreeCovers(*child, stagePoint, toStage)) return true;
    return false;
}

// The target within a subtree: buttons and clips with mouseChildren off answer for all they hold.
Clip* hitIn(Clip& c, Point stagePoint, const Transform& parentToStage) {
    if (!c.visible()) return nullptr;
    if (auto m = c.mask(); m && !parentToStage.apply(*m).contains(stagePoint)) return nullptr;
    if (c.isButton() || !c.mouseChildren)
        return c.mouseEnabled && subtreeCovers(c, stagePoint, parentToStage) ? &c : nullptr;
    Transform toStage = c.localTransform().then(parentToStage);
    for (auto it = c.children().rbegin(); it != c.children().rend(); ++it)
        if (Clip* hit = hitIn(**it, stagePoint, toStage)) return hit;
    if (c.mouseEnabled && c.artContains(toStage.invert(stagePoint))) return &c;
    return nullptr;
}

}  // namespace

Stage::Stage(const content::Land& land) : land_(land), scheduler_([this] { drain(); }) {}

void Stage::launch() {
    const content::Symbol* sym = land_.find(land_.rootSymbol);
    static const content::Symbol empty{};
    root_ = std::make_shared<Clip>(*this, sym ? *sym : empty, "root1", -1);
    root_->playing_ = root_->symbol().plays && root_->symbol().frameCount > 1;
    root_->showFrame(1);
    scheduler_.frameClock(land_.fps, [this] { frameTick(); });
    drain();
}

void Stage::onEnterFrame(const std::string& symbol, int frame, EntryAction action) {
    // One action a frame: a second would silently replace the first.
    if (!actions_.emplace(std::pair{symbol, frame}, std::move(action)).second)
        throw std::logic_error("two entry actions for " + symbol + " frame " +
                               std::to_string(frame));
}

void Stage::queueEntry(Clip& clip, int frame) {
    if (actions_.count({clip.symbol().className, frame})) queue_.emplace_back(clip.weak(), frame);
}

Clip::Ptr Stage::create(const std::string& symbol, std::string name) {
    const content::Symbol* sym = land_.find(symbol);
    if (!sym) return nullptr;
    auto c = std::make_shared<Clip>(*this, *sym, name.empty() ? nextInstanceName() : name, -1);
    c->playing_ = sym->plays && sym->frameCount > 1;
    c->showFrame(1);
    return c;
}

void Stage::drain() {
    if (draining_) return;
    draining_ = true;
    while (!queue_.empty()) {
        auto [weak, frame] = queue_.front();
        queue_.pop_front();
        Clip::Ptr clip = weak.lock();
        if (!clip || !clip->onStage() || clip->currentFrame() != frame) continue;
        auto it = actions_.find({clip->symbol().className, frame});
        if (it != actions_.end()) it->second(*clip);
    }
    draining_ = false;
}

Clip* Stage::hitTest(Point p) const {
    if (!root_) return nullptr;
    return hitIn(*root_, p, Transform{});
}

bool Stage::handCursorAt(Point p) const {
    for (Clip* c = hitTest(p); c; c = c->parent())
        if (c->handCursor) return true;
    return false;
}

void Stage::dispatch(EventType type, Clip* target, Point p, int keyCode) {
    Event e;
    e.type = type;
    e.target = target;
    e.targetName = target ? target->name() : std::string();
    e.stage = p;
    e.keyCode = keyCode;
    // Strong references keep the path alive while handlers change the tree under it.
    std::vector<Clip::Ptr> path;
    for (Clip* c = target; c; c = c->parent())
        path.push_back(c->shared_from_this());
    for (auto& c : path) {
        e.currentTarget = c.get();
        for (auto& fn : c->listeners().handlersFor(type))
            fn(e);
    }
    e.currentTarget = nullptr;
    for (auto& fn : listeners_.handlersFor(type))
        fn(e);
}

void Stage::pointerDown(Point p) {
    pointer_ = p;
    moveFollower(p);
    Clip* target = hitTest(p);
    pressed_ = target ? target->weak() : std::weak_ptr<Clip>();
    pressedStage_ = !target;
    dispatch(EventType::Press, target, p);
    drain();
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    moveFollower(p);
    dispatch(EventType::Move, hitTest(p), p);
    drain();
}

void Stage::pointerUp(Point p) {
    pointer_ = p;
    moveFollower(p);
    Clip* target = hitTest(p);
    Clip::Ptr pressed = pressed_.lock();
    const bool pressedStage = pressedStage_;
    pressed_.reset();
    pressedStage_ = false;
    dispatch(EventType::Release, target, p);
    drain();
    // A tap needs down and up on the same element, and that element still on stage.
    bool same = target ? pressed.get() == target && target->onStage() : pressedStage;
    if (same) {
        dispatch(EventType::Tap, target, p);
        drain();
    }
}

void Stage::keyUp(int keyCode) {
    dispatch(EventType::KeyUp, nullptr, pointer_, keyCode);
    drain();
}

TimerHandle Stage::delayFor(Clip& clip, Millis ms, std::function<void(Clip&)> fn) {
    std::weak_ptr<Clip> weak = clip.weak();
    return scheduler_.delay(ms, [weak, fn = std::move(fn)] {
        if (auto c = weak.lock(); c && c->onStage()) fn(*c);
    });
}

void Stage::tween(Clip& clip, Point to, Millis ms, std::function<void()> done) {
    auto t = std::make_shared<Tween>(
        Tween{clip.weak(), {clip.x(), clip.y()}, to, now(), std::max<Millis>(ms, 0)});
    tweens_.push_back(t);
    scheduler_.delay(t->duration, [this, t, done = std::move(done)] {
        std::erase(tweens_, t);
        auto c = t->clip.lock();
        if (!c) return;
        c->setPosition(t->to.x, t->to.y);
        if (done) done();
    });
}

void Stage::follow(Clip* clip) {
    follower_ = clip ? clip->weak() : std::weak_ptr<Clip>();
    moveFollower(pointer_);
}

void Stage::moveFollower(Point p) {
    auto c = follower_.lock();
    if (!c) return;
    Point local = c->parent() ? c->parent()->globalToLocal(p) : p;
    c->setPosition(local.x, local.y);
}

std::optional<Millis> Stage::nextWakeTime() const {
    bool moving = !tweens_.empty();
    std::vector<const Clip*> todo{root_.get()};
    while (!moving && !todo.empty()) {
        const Clip* c = todo.back();
        todo.pop_back();
        moving = c->playing();
        for (const auto& child : c->children())
            todo.push_back(child.get());
    }
    return scheduler_.nextDueTime(moving);
}

void Stage::frameTick() {
    for (auto& t : tweens_) {
        auto c = t->clip.lock();
        if (!c || t->duration <= 0) continue;
        double k = std::clamp(static_cast<double>(now() - t->start) / t->duration, 0.0, 1.0);
        c->setPosition(t->from.x + (t->to.x - t->from.x) * k,
                       t->from.y + (t->to.y - t->from.y) * k);
    }
    // Kept between frames, so that a frame allocates nothing once they have grown.
    auto& players = framePlayers_;
    auto& todo = frameWalk_;
    players.clear();
    todo.assign(1, root_.get());
    while (!todo.empty()) {
        Clip* c = todo.back();
        todo.pop_back();
        if (c->playing()) players.push_back(c->weak());
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
            todo.push_back(it->get());
    }
    for (auto& w : players)
        if (auto c = w.lock(); c && c->onStage()) c->nextFrameByClock();
}

}  // namespace wrenholt::platform
