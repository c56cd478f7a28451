#include "render/motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/stage.hpp"

namespace wrenholt::render {

using platform::Clip;
using Kind = DrawItem::Kind;

namespace {

constexpr double kShakePx = 7, kShakePeriodMs = 80;
constexpr double kRingPad = 5, kRingDark = 5, kRingLight = 3;
constexpr double kGlintFirstSize = 0.6;  // of its full size

content::Paint solid(double r, double g, double b, double a) {
    content::Paint p;
    p.kind = content::Paint::Kind::Solid;
    p.color = {r, g, b, a};
    return p;
}

// A four-pointed star of radius 1 round the origin, and the soft light at its heart.
const content::Shape& star() {
    static const content::Shape shape = [] {
        content::Shape s;
        s.kind = content::Shape::Kind::Polygon;
        constexpr double in = 0.2;
        s.points = {0, -1, in, -in, 1, 0, in, in, 0, 1, -in, in, -1, 0, -in, -in};
        s.fill = solid(1, 1, 0.92, 0.95);
        return s;
    }();
    return shape;
}

const content::Shape& starHeart() {
    static const content::Shape shape = [] {
        content::Shape s;
        s.kind = content::Shape::Kind::Ellipse;
        s.x = s.y = -0.45, s.w = s.h = 0.9;
        s.fill = solid(1, 1, 0.85, 0.5);
        return s;
    }();
    return shape;
}

// A warm pool of light of unit size round the origin, laid over the target that would take the
// dragged item (plain fills: a canvas shadow repaints otherwise when cut).
const content::Shape& light(bool inner) {
    static const content::Shape outer = [] {
        content::Shape s;
        s.kind = content::Shape::Kind::Ellipse;
        s.x = s.y = -0.5, s.w = s.h = 1;
        s.fill = solid(1, 0.89, 0.48, 0.28);
        return s;
    }();
    static const content::Shape core = [] {
        content::Shape s = outer;
        s.fill = solid(1, 0.95, 0.7, 0.32);
        return s;
    }();
    return inner ? core : outer;
}

// A unit square, stretched into the bars of a ring.
const content::Shape& bar(bool light) {
    static const content::Shape dark = [] {
        content::Shape s;
        s.w = s.h = 1;
        s.fill = solid(0.16, 0.12, 0.05, 0.6);
        return s;
    }();
    static const content::Shape bright = [] {
        content::Shape s;
        s.w = s.h = 1;
        s.fill = solid(1, 0.91, 0.63, 1);
        return s;
    }();
    return light ? bright : dark;
}

std::optional<std::size_t> groupOf(const std::vector<DrawItem>& items, const Clip* clip) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == Kind::GroupBegin && items[i].clip == clip) return i;
    return std::nullopt;
}

// The GroupEnd that closes the group opened at `begin`.
std::size_t groupEnd(const std::vector<DrawItem>& items, std::size_t begin) {
    int depth = 0;
    for (std::size_t i = begin; i < items.size(); ++i) {
        if (items[i].kind == Kind::GroupBegin) ++depth;
        if (items[i].kind == Kind::GroupEnd && --depth == 0) return i;
    }
    return items.size() - 1;
}

// A copy of items that no clip answers for any more: a picture of how something was.
DrawItem ghostOf(const DrawItem& it) {
    DrawItem g = it;
    g.clip = nullptr;
    g.glow.reset();
    return g;
}

DrawItem shapeItem(const content::Shape& s, platform::Transform t, double alpha) {
    DrawItem it;
    it.kind = Kind::Shape;
    it.shape = &s;
    it.transform = t;
    it.alpha = alpha * s.alpha;
    return it;
}

}  // namespace

void Motion::setEnabled(bool on) {
    enabled_ = on;
    fade_.reset(), glint_.reset(), rings_.reset();
    swings_.clear(), shakes_.clear();
    previous_.clear(), rootKids_.clear();
    rootFrame_ = 0;
    look_ = {};
}

void Motion::remember(const DrawList& still, const platform::Stage& stage) {
    previous_ = still.items();
    rootKids_.clear();
    for (const auto& c : stage.root().children())
        rootKids_.emplace_back(c.get(), c);
}

void Motion::startFade(double now, const platform::Stage& stage) {
    fade_.reset();
    if (previous_.empty() || previous_[0].kind != Kind::GroupBegin) return;
    const Clip& root = stage.root();
    auto stayed = [&](const Clip* c) -> std::shared_ptr<Clip> {
        for (const auto& [was, weak] : rootKids_)
            if (was == c)
                if (auto alive = weak.lock(); alive && alive->parent() == &root) return alive;
        return nullptr;
    };
    Fade f;
    f.start = now;
    // What the old view drew of its own, the root's art and the children that left with it.
    const std::size_t rootEnd = groupEnd(previous_, 0);
    for (std::size_t i = 1; i < rootEnd; ++i) {
        const DrawItem& it = previous_[i];
        if (it.kind != Kind::GroupBegin) {
            f.items.push_back(ghostOf(it));
            continue;
        }
        const std::size_t end = groupEnd(previous_, i);
        if (!stayed(it.clip))
            for (std::size_t k = i; k <= end; ++k)
                f.items.push_back(ghostOf(previous_[k]));
        i = end;
    }
    // It fades over the new view's own things, under the first child both views share that
    // follows them (the bar and its controls).
    for (const auto& c : root.children()) {
        const bool shared = std::any_of(rootKids_.begin(), rootKids_.end(),
                                        [&](const auto& kid) { return kid.second.lock() == c; });
        if (!shared)
            f.under.reset();
        else if (f.under.expired())
            f.under = c;
    }
    if (!f.items.empty()) fade_ = std::move(f);
}

void Motion::begin(double now, bool stillChanged, const platform::MotionCues& cues) {
    for (const auto& weak : cues.opened)
        if (auto c = weak.lock())
            if (auto at = groupOf(previous_, c.get())) {
                Swing s{weak, now, c->stageBounds().x, {}};
                const std::size_t end = groupEnd(previous_, *at);
                for (std::size_t k = *at; k <= end; ++k)
                    s.closed.push_back(ghostOf(previous_[k]));
                swings_.push_back(std::move(s));
            }
    for (const auto& weak : cues.refused)
        if (!weak.expired()) shakes_.push_back({weak, now});
    if (cues.showTappable) rings_ = Rings{now, cues.tappable};
    loose_ = cues.loose.size();
    // A glint comes and goes with frames that repaint anyway, so that it wakes no frame of its
    // own for either.
    if (!glint_ && loose_ && now >= nextGlint_ &&
        (stillChanged || now >= nextGlint_ + kGlintLateMs)) {
        glint_ = Timed{cues.loose[glintTurn_++ % loose_], now};
        nextGlint_ = now + kGlintEveryMs;
    }
    // What is over, or whose clip has gone, ends.
    if (fade_ && now - fade_->start >= kFadeMs) fade_.reset();
    std::erase_if(swings_,
                  [&](const Swing& s) { return s.clip.expired() || now - s.start >= kSwingMs; });
    std::erase_if(shakes_,
                  [&](const Timed& s) { return s.clip.expired() || now - s.start >= kShakeMs; });
    if (glint_) {
        const double shown = now - glint_->start;
        if (glint_->clip.expired() || (shown >= kGlintShortestMs &&
                                       (stillChanged || shown >= kGlintShortestMs + kGlintLateMs)))
            glint_.reset();
    }
    if (rings_ && now - rings_->start >= kRingsMs) rings_.reset();
}

const DrawList& Motion::step(double now, const DrawList& still, bool stillChanged,
                             const platform::Stage& stage, const platform::MotionCues& cues) {
    if (!enabled_) {
        changed_ = stillChanged;
        return still;
    }
    const int frame = stage.root().currentFrame();
    if (frame != rootFrame_) {
        // A new view: what moved or was ringed in the old one is over, and its loose items
        // glint later.
        if (rootFrame_ != 0) startFade(now - kFadeFirstStepMs, stage);
        swings_.clear(), shakes_.clear(), glint_.reset(), rings_.reset();
        nextGlint_ = now + kGlintFirstMs;
        rootFrame_ = frame;
    }
    begin(now, stillChanged, cues);
    Look look;
    compose(now, still, cues, look);
    changed_ = stillChanged || !(look == look_);
    const bool moving = !(look == Look{});
    look_ = std::move(look);
    if (stillChanged || previous_.empty()) remember(still, stage);
    return moving ? out_ : still;
}

void Motion::compose(double now, const DrawList& still, const platform::MotionCues& cues,
                     Look& look) {
    auto accepting = cues.accepting.lock();
    if (!fade_ && swings_.empty() && shakes_.empty() && !glint_ && !rings_ && !accepting) return;
    auto& items = out_.items_;
    items = still.items();
    if (accepting)
        if (auto at = groupOf(items, accepting.get())) {
            const platform::Rect b = accepting->stageBounds();
            const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
            const auto after = static_cast<std::ptrdiff_t>(groupEnd(items, *at) + 1);
            items.insert(items.begin() + after,
                         {shapeItem(light(false), {b.w * 1.3, b.h * 1.3, cx, cy}, 1),
                          shapeItem(light(true), {b.w * 0.9, b.h * 0.9, cx, cy}, 1)});
            look.accepting = accepting.get();
        }
    for (const auto& s : shakes_) {
        auto c = s.clip.lock();
        auto at = c ? groupOf(items, c.get()) : std::nullopt;
        if (!at) continue;
        const double t = now - s.start;
        const double dx =
            kShakePx * std::sin(2 * std::numbers::pi * t / kShakePeriodMs) * (1 - t / kShakeMs);
        const std::size_t end = groupEnd(items, *at);
        for (std::size_t k = *at; k <= end; ++k) {
            items[k].transform.tx += dx;
            if (k > *at && items[k].mask) items[k].mask->x += dx;
        }
        look.shakes.push_back(dx);
    }
    for (const auto& s : swings_) {
        auto c = s.clip.lock();
        auto at = c ? groupOf(items, c.get()) : std::nullopt;
        if (!at) continue;
        // A door turning on its left edge: seen from the front it narrows as the cosine.
        const double u = (now - s.start) / kSwingMs;
        const double narrow = std::cos(u * std::numbers::pi / 2), fade = 1 - u * u;
        std::vector<DrawItem> door = s.closed;
        for (auto& it : door) {
            it.transform.sx *= narrow;
            it.transform.tx = s.hinge + (it.transform.tx - s.hinge) * narrow;
            if (it.mask) {
                it.mask->x = s.hinge + (it.mask->x - s.hinge) * narrow;
                it.mask->w *= narrow;
            }
            it.alpha *= fade;
        }
        const auto after = static_cast<std::ptrdiff_t>(groupEnd(items, *at) + 1);
        items.insert(items.begin() + after, door.begin(), door.end());
        look.swings.push_back(u);
    }
    if (glint_)
        if (auto c = glint_->clip.lock())
            if (auto at = groupOf(items, c.get())) {
                const double grow = now - glint_->start >= kGlintGrowMs ? 1 : kGlintFirstSize;
                const platform::Rect b = c->stageBounds();
                const double r = std::clamp(std::min(b.w, b.h) * 0.35, 8.0, 18.0) * grow;
                const platform::Transform t{r, r, b.x + b.w * 0.72, b.y + b.h * 0.28};
                const auto after = static_cast<std::ptrdiff_t>(groupEnd(items, *at) + 1);
                items.insert(items.begin() + after,
                             {shapeItem(starHeart(), t, grow), shapeItem(star(), t, 1)});
                look.glint = grow;
            }
    if (fade_) {
        const double left = 1 - (now - fade_->start) / kFadeMs;
        std::vector<DrawItem> ghost = fade_->items;
        for (auto& it : ghost)
            it.alpha *= left;
        std::size_t at = items.empty() ? 0 : items.size() - 1;  // before the root's end
        if (auto under = fade_->under.lock())
            if (auto g = groupOf(items, under.get())) at = *g;
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), ghost.begin(), ghost.end());
        look.fade = left;
    }
    if (rings_) {
        const double t = now - rings_->start;
        const double alpha = t < 700 ? 1 : t < 850 ? 0.6 : 0.3;
        for (bool light : {false, true}) {
            const double w = light ? kRingLight : kRingDark;
            for (const auto& b : rings_->boxes) {
                const double l = b.x - kRingPad - w / 2, top = b.y - kRingPad - w / 2;
                const double wide = b.w + 2 * kRingPad + w, high = b.h + 2 * kRingPad + w;
                const content::Shape& s = bar(light);
                items.push_back(shapeItem(s, {wide, w, l, top}, alpha));
                items.push_back(shapeItem(s, {wide, w, l, top + high - w}, alpha));
                items.push_back(shapeItem(s, {w, high, l, top}, alpha));
                items.push_back(shapeItem(s, {w, high, l + wide - w, top}, alpha));
            }
        }
        look.rings = alpha;
    }
}

std::optional<double> Motion::nextStep(double now) const {
    if (!enabled_) return std::nullopt;
    if (fade_ || !swings_.empty() || !shakes_.empty()) return 0.0;
    std::optional<double> next;
    auto soonest = [&](double at) {
        next = std::max(0.0, std::min(next.value_or(at - now), at - now));
    };
    if (glint_) {
        const double shown = now - glint_->start;
        soonest(glint_->start +
                (shown < kGlintGrowMs ? kGlintGrowMs : kGlintShortestMs + kGlintLateMs));
    } else if (loose_) {
        soonest(nextGlint_ + kGlintLateMs);
    }
    if (rings_) {
        const double t = now - rings_->start;
        soonest(rings_->start + (t < 700 ? 700 : t < 850 ? 850 : kRingsMs));
    }
    return next;
}

}  // namespace wrenholt::render
