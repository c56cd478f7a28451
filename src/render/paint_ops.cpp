/*
 * Flattens a draw list into paint operations that can be compared from one list to the next.
 * OpBuilder::build walks the items in order with a stack of clips, gives each drawn item its clip
 * and its box in stage space, and puts a halo ahead of the group it surrounds. The boxes come from
 * outline geometry or from text measured on a scratch Cairo context, and the text measures are
 * kept between builds. PaintOp::looksLike then tells whether two operations draw alike.
 */
#include "render/paint_ops.hpp"

#include <algorithm>
#include <cmath>

namespace wrenholt::render {

using content::Shape;
using platform::Rect;

namespace {

// Two absent rectangles match, but an absent one differs from an empty one: the first clips
// nothing, the second clips everything.
bool sameRect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// Compared exactly, without tolerance, so the smallest move counts as a change.
bool sameTransform(const platform::Transform& a, const platform::Transform& b) {
    return a.sx == b.sx && a.sy == b.sy && a.tx == b.tx && a.ty == b.ty;
}

bool sameGlow(const platform::Glow& a, const platform::Glow& b) {
    return a.color == b.color && a.alpha == b.alpha && a.blurX == b.blurX && a.blurY == b.blurY &&
           a.strength == b.strength && a.quality == b.quality;
}

Rect inflated(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// Rectangles that are apart or only share an edge give a default Rect, not one of negative size: x
// 0 to 10 against x 10 to 20 makes r equal to l.
Rect intersected(const Rect& a, const Rect& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// Takes the bits of the number rather than a rounded value, so a tiny change reaches the digest.
// Multiplying after each xor makes the order of the values count.
std::uint64_t mix(std::uint64_t h, double v) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    __builtin_memcpy(&bits, &v, sizeof v);
    return (h ^ bits) * 0x100000001b3ULL;
}

std::uint64_t mix(std::uint64_t h, const void* p) {
    return (h ^ reinterpret_cast<std::uintptr_t>(p)) * 0x100000001b3ULL;
}

}  // namespace

// Leaves out bounds, first and last. The item indices of a halo shift when something is added
// earlier in the list, though its picture stays the same; haloOf stands for its shapes instead.
bool PaintOp::looksLike(const PaintOp& o) const {
    if (kind != o.kind || !sameRect(clip, o.clip)) return false;
    if (kind == Kind::Halo)
        return haloOf == o.haloOf && sameGlow(glow, o.glow) &&
               sameTransform(transform, o.transform);
    return shape == o.shape && svg == o.svg && textStyle == o.textStyle && alpha == o.alpha &&
           sameTransform(transform, o.transform) && text == o.text;
}

// Must run before textFieldX or textShapeX, which measure with whatever font the context holds.
void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// The offset is from the field's left edge: a width of 200 and an advance of 80 give 60 centred
// and 120 right-aligned. A text wider than its field, centred or right-aligned, starts at a
// negative x.
double textFieldX(cairo_t* cr, const content::TextStyle& st, const std::string& text) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (st.align == Shape::Align::Center) return (st.width - ext.x_advance) / 2;
    if (st.align == Shape::Align::Right) return st.width - ext.x_advance;
    return 0;
}

// Height 40 and size 20 put the baseline at 20 + 7.2 = 27.2, below the middle so that the letters
// sit around it.
double textFieldBaseline(const content::TextStyle& st) {
    return st.height / 2 + st.size * 0.36;
}

// Here s.x is the anchor, not a box edge: at x 100 an advance of 40 starts at 80 centred, at 60
// right-aligned.
double textShapeX(cairo_t* cr, const Shape& s) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.text.c_str(), &ext);
    return s.align == Shape::Align::Center  ? s.x - ext.x_advance / 2
           : s.align == Shape::Align::Right ? s.x - ext.x_advance
                                            : s.x;
}

Rect outlineBounds(const Shape& s) {
    Rect r;
    if (s.kind == Shape::Kind::Rect || s.kind == Shape::Kind::Ellipse) {
        r = {s.x, s.y, s.w, s.h};
    } else if (!s.points.empty()) {
        double l = s.points[0], t = s.points[1], rt = l, b = t;
        // Points are x, y pairs; the bound i + 1 leaves out an unpaired last number.
        for (size_t i = 0; i + 1 < s.points.size(); i += 2) {
            l = std::min(l, s.points[i]), rt = std::max(rt, s.points[i]);
            t = std::min(t, s.points[i + 1]), b = std::max(b, s.points[i + 1]);
        }
        r = {l, t, rt - l, b - t};
    }
    // Half the stroke lies outside the outline: a box 10 wide with a stroke of 4 becomes 14 wide.
    if (s.stroke.paint.kind != content::Paint::Kind::None && s.stroke.width > 0)
        r = inflated(r, s.stroke.width / 2);
    // A line along an axis has no area but is drawn.
    if (r.w <= 0) r.w = 1e-6;
    if (r.h <= 0) r.h = 1e-6;
    return r;
}

OpBuilder::OpBuilder()
    : scratchSurface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
      scratch_(cairo_create(scratchSurface_)) {}

OpBuilder::~OpBuilder() {
    cairo_destroy(scratch_);
    cairo_surface_destroy(scratchSurface_);
}

// The ink of a text set at (x, baseline y), with room for hinting and antialiasing.
Rect OpBuilder::inkOf(const std::string& text, double size, bool bold, double x, double y) {
    selectFont(scratch_, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(scratch_, text.c_str(), &ext);
    // The bearings lead from the pen position to the ink, which can begin left of x and normally
    // rises above the baseline.
    Rect ink{x + ext.x_bearing, y + ext.y_bearing, ext.width, ext.height};
    return inflated(ink, 1 + size * 0.1);
}

// Text is measured once per Shape address and kept as long as the builder, so a Shape's text, font
// and place must not change meanwhile.
Rect OpBuilder::shapeBounds(const Shape& s) {
    if (s.kind == Shape::Kind::Text) {
        auto it = textShapes_.find(&s);
        if (it != textShapes_.end()) return it->second;
        // Needed although inkOf selects the font too: textShapeX is an argument, so it measures
        // before inkOf runs.
        selectFont(scratch_, s.size, s.bold);
        Rect r = inkOf(s.text, s.size, s.bold, textShapeX(scratch_, s), s.y);
        return textShapes_[&s] = r;
    }
    return outlineBounds(s);
}

Rect OpBuilder::textFieldBounds(const content::TextStyle& st, const std::string& text) {
    FieldKey key{&st, text};
    if (auto it = fields_.find(key); it != fields_.end()) return it->second;
    // A field last seen in the previous list is moved over with its measure, not set again.
    if (auto node = fieldsBefore_.extract(key))
        return fields_.insert(std::move(node)).position->second;
    selectFont(scratch_, st.size, st.bold);
    const Rect r =
        inkOf(text, st.size, st.bold, textFieldX(scratch_, st, text), textFieldBaseline(st));
    return fields_.emplace(std::move(key), r).first->second;
}

void OpBuilder::build(const DrawList& list, std::vector<PaintOp>& ops) {
    ops.clear();
    // The last list's measures become the fallback and the older ones are dropped, so a field
    // missing from one whole list is measured anew.
    std::swap(fields_, fieldsBefore_);
    fields_.clear();
    const auto& items = list.items();
    // The bottom entry, no clip, stands for the stage outside any group.
    std::vector<std::optional<Rect>> clips{std::nullopt};
    auto clipped = [&](const Rect& r) { return clips.back() ? intersected(r, *clips.back()) : r; };
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        PaintOp op;
        op.transform = it.transform;
        op.alpha = it.alpha;
        switch (it.kind) {
            case DrawItem::Kind::GroupBegin: {
                std::optional<Rect> clip = clips.back();
                if (it.mask) clip = clip ? intersected(*clip, *it.mask) : *it.mask;
                // Pushed for a group without a mask or glow too, so that each GroupEnd has an
                // entry to pop.
                clips.push_back(clip);
                if (!it.glow) continue;
                // The halo goes round every outline of the group, under all of it.
                op.kind = PaintOp::Kind::Halo;
                op.glow = *it.glow;
                op.clip = clip;
                op.first = i + 1;
                std::uint64_t digest = 0xcbf29ce484222325ULL;
                Rect around;
                // Finds the matching GroupEnd by depth, so shapes in nested groups count towards
                // the halo. With GroupBegin at 0, a shape at 1 and GroupEnd at 2, first is 1 and
                // last is 3, one past the end.
                size_t depth = 1, j = i + 1;
                for (; j < items.size() && depth; ++j) {
                    const DrawItem& in = items[j];
                    if (in.kind == DrawItem::Kind::GroupBegin) ++depth;
                    if (in.kind == DrawItem::Kind::GroupEnd) --depth;
                    if (in.kind != DrawItem::Kind::Shape || in.shape->kind == Shape::Kind::Text)
                        continue;
                    digest = mix(
                        mix(mix(mix(mix(mix(digest, in.shape), in.transform.sx), in.transform.sy),
                                in.transform.tx),
                            in.transform.ty),
                        in.alpha);
                    around = around.united(in.transform.apply(shapeBounds(*in.shape)));
                }
                op.last = j;
                op.haloOf = digest;
                // The blur spreads beyond the outlines: blurs of 6 and 4 widen the box by 7 on
                // every side.
                op.bounds = clipped(inflated(around, std::max(op.glow.blurX, op.glow.blurY) + 1));
                break;
            }
            case DrawItem::Kind::GroupEnd:
                clips.pop_back();
                continue;
            case DrawItem::Kind::Shape:
                op.kind = PaintOp::Kind::Shape;
                op.shape = it.shape;
                op.clip = clips.back();
                // The clip is in stage space, so the box is transformed first and cut afterwards.
                // A shape wholly outside still gets an operation, with empty bounds.
                op.bounds = clipped(it.transform.apply(shapeBounds(*it.shape)));
                break;
            case DrawItem::Kind::Svg: {
                op.kind = PaintOp::Kind::Svg;
                op.svg = it.svg;
                op.clip = clips.back();
                const auto& b = it.svg->box;
                op.bounds = clipped(it.transform.apply(Rect{b[0], b[1], b[2], b[3]}));
                break;
            }
            case DrawItem::Kind::Text:
                op.kind = PaintOp::Kind::Text;
                op.textStyle = it.textStyle;
                op.text = it.text;
                op.clip = clips.back();
                op.bounds = clipped(it.transform.apply(textFieldBounds(*it.textStyle, it.text)));
                break;
        }
        ops.push_back(std::move(op));
    }
}

}  // namespace wrenholt::render
