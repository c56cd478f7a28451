/*
 * Keeps a tree of clips in step with their timelines and answers where each one is drawn and hit.
 * Gotos and clock steps go through showFrame, which rebuilds the children and queues entry actions
 * on the stage. Bounds and hit tests start from the art of the current frame in the clip's own
 * space and climb the parents to reach stage coordinates. A parent owns its children through
 * shared pointers, while the link back up is a plain pointer that must be cleared when a child
 * leaves.
 */
#include "platform/clip.hpp"

#include <algorithm>

#include "platform/stage.hpp"

namespace wrenholt::platform {

namespace {

Rect shapeBounds(const content::Shape& s) {
    using K = content::Shape::Kind;
    switch (s.kind) {
        case K::Rect:
        case K::Ellipse: {
            // Half of the stroke lies outside the outline, so the box grows by that much on every
            // side: a 20 by 20 rect at 10, 10 with stroke 4 gives 24 by 24 at 8, 8.
            double half = s.stroke.width / 2;
            return {s.x - half, s.y - half, s.w + 2 * half, s.h + 2 * half};
        }
        case K::Polygon:
        case K::Line: {
            if (s.points.size() < 2) return {};
            double l = s.points[0], t = s.points[1], r = l, b = t;
            // The list holds x and y in turn; the bound i + 1 leaves out a last number that has no
            // partner.
            for (size_t i = 0; i + 1 < s.points.size(); i += 2) {
                l = std::min(l, s.points[i]);
                r = std::max(r, s.points[i]);
                t = std::min(t, s.points[i + 1]);
                b = std::max(b, s.points[i + 1]);
            }
            double half = s.stroke.width / 2;
            return {l - half, t - half, r - l + 2 * half, b - t + 2 * half};
        }
        case K::Text: {
            // An estimate good enough for hit areas; DejaVu Sans averages 0.6 em a glyph.
            double w = 0.6 * s.size * static_cast<double>(s.text.size());
            double left = s.align == content::Shape::Align::Left     ? s.x
                          : s.align == content::Shape::Align::Center ? s.x - w / 2
                                                                     : s.x - w;
            // The box starts one text size above y and is 1.25 sizes tall: size 20 at y 100 covers
            // 80 to 105.
            return {left, s.y - s.size, w, s.size * 1.25};
        }
    }
    return {};
}

// Even-odd rule: each edge that crosses the horizontal line through p to the right of p flips the
// answer, and an odd number of crossings means inside.
bool polygonContains(const std::vector<double>& pts, Point p) {
    bool inside = false;
    size_t n = pts.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
        // The first comparison drops horizontal edges, so the division never has yj equal to yi.
        // Using > for both ends makes a corner where the outline passes through the line count
        // once, not twice.
        if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

bool shapeContains(const content::Shape& s, Point p) {
    using K = content::Shape::Kind;
    switch (s.kind) {
        case K::Ellipse: {
            double rx = s.w / 2, ry = s.h / 2;
            if (rx <= 0 || ry <= 0) return false;
            // Scales the ellipse to a unit circle around its centre: for one 40 by 20 at 0, 0, the
            // point 30, 10 becomes 0.5, 0 and lies inside.
            double dx = (p.x - (s.x + rx)) / rx, dy = (p.y - (s.y + ry)) / ry;
            return dx * dx + dy * dy <= 1;
        }
        case K::Polygon:
            // Six numbers are three points, the least that enclose an area.
            return s.points.size() >= 6 && polygonContains(s.points, p);
        default:
            // Rects, lines and text count by their whole box, so a slanted line is hit anywhere
            // within it.
            return shapeBounds(s).contains(p);
    }
}

}  // namespace

// frame_ stays 0 and no children are built here, so a first goto to frame 1 still counts as a
// change and fills the clip.
Clip::Clip(Stage& stage, const content::Symbol& symbol, std::string name, int placementIndex)
    : stage_(&stage),
      symbol_(&symbol),
      name_(std::move(name)),
      placementIndex_(placementIndex),
      text_(symbol.defaultText) {
    if (isButton()) {
        mouseChildren = false;
        handCursor = true;
    }
}

void Clip::touch() {
    stage_->touch();
}

void Clip::setVisible(bool v) {
    if (visible_ != v) visible_ = v, touch();
}
void Clip::setAlpha(double a) {
    if (alpha_ != a) alpha_ = a, touch();
}
void Clip::setPosition(double x, double y) {
    if (x_ != x || y_ != y) x_ = x, y_ = y, touch();
}
void Clip::setScale(double sx, double sy) {
    if (scaleX_ != sx || scaleY_ != sy) scaleX_ = sx, scaleY_ = sy, touch();
}
void Clip::setGlow(std::optional<Glow> g) {
    // Glow has no comparison, so this marks a redraw even for an equal glow.
    glow_ = g;
    touch();
}
void Clip::setText(std::string t) {
    if (text_ != t) text_ = std::move(t), touch();
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    showFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    playing_ = symbol_->frameCount > 1;
    showFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
    if (auto f = symbol_->frameOf(label)) gotoAndStop(*f);
}

void Clip::gotoAndPlay(const std::string& label) {
    if (auto f = symbol_->frameOf(label)) gotoAndPlay(*f);
}

void Clip::nextFrameByClock() {
    if (!playing_ || symbol_->frameCount <= 1) return;
    // Wraps round after the last frame: three frames run 1, 2, 3, 1.
    showFrame(frame_ >= symbol_->frameCount ? 1 : frame_ + 1);
}

void Clip::showFrame(int target) {
    // Frames out of range go to the nearest end, so 0 shows frame 1. The symbol needs at least one
    // frame, as clamp requires its bounds in order.
    target = std::clamp(target, 1, symbol_->frameCount);
    if (target == frame_) return;
    const int old = frame_;
    frame_ = target;
    std::vector<Ptr> created;
    buildChildren(old, created);
    // Queued only after the whole subtree is built, with this clip ahead of its new children.
    stage_->queueEntry(*this, frame_);
    for (auto& c : created)
        stage_->queueEntry(*c, 1);
    touch();
}

// Keeps the placed children whose span covers both frames, drops those that left their span and
// creates fresh the ones that entered it (depth first, so `created` is in drawing order).
void Clip::buildChildren(int oldFrame, std::vector<Ptr>& created) {
    std::vector<Ptr> next;
    const auto& placements = symbol_->children;
    for (int i = 0; i < static_cast<int>(placements.size()); ++i) {
        const auto& pl = placements[i];
        if (!pl.span.covers(frame_)) continue;
        // Matched by placement index, not by name, so placements that share a name stay apart. A
        // placed child that code has removed or moved elsewhere is not found here and is made anew
        // at the next frame change if its span covers the new frame.
        auto kept = std::find_if(children_.begin(), children_.end(),
                                 [&](const Ptr& c) { return c->placementIndex_ == i; });
        if (kept != children_.end() && pl.span.covers(oldFrame)) {
            next.push_back(*kept);
            continue;
        }
        const content::Symbol* sym = stage_->land().find(pl.symbol);
        if (!sym) continue;
        auto c = std::make_shared<Clip>(*stage_, *sym,
                                        pl.name.empty() ? stage_->nextInstanceName() : pl.name, i);
        c->parent_ = this;
        c->x_ = pl.x;
        c->y_ = pl.y;
        c->scaleX_ = pl.scaleX;
        c->scaleY_ = pl.scaleY;
        c->alpha_ = pl.alpha;
        c->visible_ = pl.visible;
        if (pl.text) c->text_ = *pl.text;
        c->frame_ = 1;
        c->playing_ = sym->plays && sym->frameCount > 1;
        // Added before its own children are built, so parents come first. The nested call only
        // collects clips; showFrame queues the entries for all of them.
        created.push_back(c);
        c->buildChildren(0, created);
        next.push_back(c);
    }
    // Clips added by code survive the frame change and move behind the placed ones in the list. A
    // dropped child loses its parent link, because a shared pointer held elsewhere may keep it
    // alive.
    for (auto& c : children_) {
        if (c->placementIndex_ < 0)
            next.push_back(c);
        else if (std::find(next.begin(), next.end(), c) == next.end())
            c->parent_ = nullptr;
    }
    children_ = std::move(next);
}

const content::Placement* Clip::placement() const {
    if (placementIndex_ < 0 || !parent_) return nullptr;
    // The index counts in the parent's symbol, so it can't be resolved once the parent link is
    // cleared.
    return &parent_->symbol_->children[static_cast<size_t>(placementIndex_)];
}

std::optional<Rect> Clip::mask() const {
    const content::Placement* p = placement();
    if (!p) return std::nullopt;
    const auto& m = p->mask;
    if (!m) return std::nullopt;
    return Rect{(*m)[0], (*m)[1], (*m)[2], (*m)[3]};
}

Clip* Clip::child(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Clip* Clip::find(const std::string& path) const {
    const Clip* at = this;
    size_t start = 0;
    while (at) {
        size_t dot = path.find('.', start);
        // Takes one name per turn, "panel_mc" and then "obj12"; without a further dot, npos takes
        // the rest. A name that is not found makes the pointer null and ends the search.
        at = at->child(path.substr(start, dot == std::string::npos ? dot : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return const_cast<Clip*>(at);
}

void Clip::addChild(Ptr c) {
    if (!c) return;
    // The by-value pointer c keeps the clip alive while its old parent lets go of it.
    if (c->parent_) c->parent_->removeChild(c.get());
    c->parent_ = this;
    c->placementIndex_ = -1;
    children_.push_back(std::move(c));
    touch();
}

void Clip::removeChild(Clip* c) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const Ptr& p) { return p.get() == c; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    // Comes after the parent link is cleared, as erasing may destroy the clip and makes the
    // iterator invalid.
    children_.erase(it);
    touch();
}

bool Clip::onStage() const {
    const Clip* c = this;
    while (c->parent_)
        c = c->parent_;
    // A detached subtree ends at its own topmost clip, which is not the stage's root.
    return c == &stage_->root();
}

bool Clip::visibleOnStage() const {
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return onStage();
}

Transform Clip::toStage() const {
    Transform t = localTransform();
    // Goes from the nearest parent outwards, and the order matters: a clip at x 5 in a parent at x
    // 100 with scale 2 has its origin at 110.
    for (const Clip* p = parent_; p; p = p->parent_)
        t = t.then(p->localTransform());
    return t;
}

Rect Clip::localBounds() const {
    Rect r;
    for (const auto& layer : symbol_->art)
        if (layer.span.covers(frame_))
            for (const auto& s : layer.shapes)
                r = r.united(shapeBounds(s));
    if (isText()) r = r.united({0, 0, symbol_->textStyle.width, symbol_->textStyle.height});
    // Hidden children add nothing, but this clip's own visibility is not looked at, so a hidden
    // clip still has bounds.
    for (const auto& c : children_)
        if (c->visible_) r = r.united(c->localTransform().apply(c->localBounds()));
    return r;
}

Rect Clip::stageBounds() const {
    Rect local = localBounds();
    // With nothing drawn, the clip still has a place: the result is a box of no size at its origin
    // on the stage.
    if (local.empty()) {
        Point p = localToGlobal({0, 0});
        return {p.x, p.y, 0, 0};
    }
    return toStage().apply(local);
}

bool Clip::artContains(Point local) const {
    for (const auto& layer : symbol_->art)
        if (layer.span.covers(frame_))
            for (const auto& s : layer.shapes)
                if (shapeContains(s, local)) return true;
    // A text clip is hit anywhere in its field, whatever text it holds.
    if (isText())
        return Rect{0, 0, symbol_->textStyle.width, symbol_->textStyle.height}.contains(local);
    return false;
}

}  // namespace wrenholt::platform
