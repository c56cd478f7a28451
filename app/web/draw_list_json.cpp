/*
 * Writes a draw list as JSON and, from one call to the next, just the stretch that changed. Two
 * lists are kept in step, index for index: before_ holds the items and sent_ their texts. change
 * uses the first to reuse texts and the second to find the unchanged head and tail, then replaces
 * both; itemJson writes the items that cannot be reused. The comparison helpers must cover
 * everything itemJson writes for a kind, or a change in the field left out would not reach the
 * page.
 */
#include "draw_list_json.hpp"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

namespace wrenholt::web {

using content::Paint;
using content::Shape;
using nlohmann::json;

namespace {

// Channels run from 0 to 1 and are rounded by adding a half and cutting off: 0.5 becomes 127.5,
// then 128. Alpha stays a fraction, with four significant digits.
std::string rgba(const content::Rgba& c, double alpha = 1) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "rgba(%d,%d,%d,%.4g)", static_cast<int>(c.r * 255 + 0.5),
                  static_cast<int>(c.g * 255 + 0.5), static_cast<int>(c.b * 255 + 0.5),
                  c.a * alpha);
    return buf;
}

// A kind that is neither Solid nor Linear is written as radial, so callers must rule out None
// first, as shapeJson does.
json paintJson(const Paint& p) {
    if (p.kind == Paint::Kind::Solid) return {{"c", rgba(p.color)}};
    json stops = json::array();
    // Each stop becomes a pair of offset and colour, in the paint's own order.
    for (const auto& s : p.stops)
        stops.push_back({s.offset, rgba(s.color)});
    return {{p.kind == Paint::Kind::Linear ? "lin" : "rad", p.geometry}, {"st", stops}};
}

// As the canvas names a text's alignment.
const char* alignName(Shape::Align a) {
    return a == Shape::Align::Left ? "left" : a == Shape::Align::Center ? "center" : "right";
}

std::string shapeJson(const Shape& s) {
    // The switch writes the geometry by kind; fill and stroke are added after it for any kind, and
    // their keys are absent when there is nothing to draw.
    json j;
    switch (s.kind) {
        case Shape::Kind::Rect:
            j = {{"k", "r"}, {"g", {s.x, s.y, s.w, s.h}}, {"r", s.radius}};
            break;
        case Shape::Kind::Ellipse:
            j = {{"k", "e"}, {"g", {s.x, s.y, s.w, s.h}}};
            break;
        case Shape::Kind::Polygon:
            j = {{"k", "p"}, {"g", s.points}};
            break;
        case Shape::Kind::Line:
            j = {{"k", "l"}, {"g", s.points}};
            break;
        case Shape::Kind::Text:
            j = {{"k", "t"},
                 {"x", s.x},
                 {"y", s.y},
                 {"text", s.text},
                 {"size", s.size},
                 {"bold", s.bold},
                 {"align", alignName(s.align)}};
            break;
    }
    if (s.fill.kind != Paint::Kind::None) j["f"] = paintJson(s.fill);
    // A stroke of zero width is left out even if it has a paint.
    if (s.stroke.paint.kind != Paint::Kind::None && s.stroke.width > 0)
        j["s"] = {{"p", paintJson(s.stroke.paint)}, {"w", s.stroke.width}};
    return j.dump();
}

bool samePlacement(const render::DrawItem& a, const render::DrawItem& b) {
    const auto &s = a.transform, &t = b.transform;
    // Compared exactly, with no tolerance: before_ is replaced at each call, so a slow drift of
    // steps below a tolerance would go unsent however far it went.
    return s.sx == t.sx && s.sy == t.sy && s.tx == t.tx && s.ty == t.ty && a.alpha == b.alpha;
}

bool sameRect(const std::optional<platform::Rect>& a, const std::optional<platform::Rect>& b) {
    // Past this line both are set or both are empty, so testing a alone is enough before reading
    // either.
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

bool sameGlow(const std::optional<platform::Glow>& a, const std::optional<platform::Glow>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->color == b->color && a->alpha == b->alpha && a->blurX == b->blurX &&
                  a->blurY == b->blurY && a->strength == b->strength);
}

// Whether both are written out alike: what they draw never changes once loaded, so only where
// and how they are placed tells them apart.
bool sameText(const render::DrawItem& a, const render::DrawItem& b) {
    using K = render::DrawItem::Kind;
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case K::GroupBegin:
            // Placement is left out here because a group's text carries none.
            return sameRect(a.mask, b.mask) && sameGlow(a.glow, b.glow);
        case K::GroupEnd:
            return true;
        case K::Shape:
            // Shapes are compared by address, the same identity the cache in itemJson uses.
            return a.shape == b.shape && samePlacement(a, b);
        case K::Svg:
            return a.svg == b.svg && samePlacement(a, b);
        case K::Text:
            return a.textStyle == b.textStyle && a.text == b.text && samePlacement(a, b);
    }
    return false;
}

// The transform and alpha every drawn item ends with.
std::string placementJson(const render::DrawItem& it) {
    // The result starts with a comma and closes the object, so the caller must have opened one and
    // written a member already.
    const auto& t = it.transform;
    return R"(,"t":)" + json{t.sx, t.sy, t.tx, t.ty}.dump() + R"(,"a":)" + json(it.alpha).dump() +
           "}";
}

}  // namespace

std::string DrawListText::itemJson(const render::DrawItem& it) {
    switch (it.kind) {
        case render::DrawItem::Kind::GroupBegin: {
            json g = {{"k", "g"}};
            if (it.mask) g["m"] = {it.mask->x, it.mask->y, it.mask->w, it.mask->h};
            if (it.glow) {
                const auto& w = *it.glow;
                // The glow's colour is packed with red highest: 0xFF8000 gives 1, about 0.502 and
                // 0, which rgba turns back into 255, 128 and 0.
                content::Rgba c{((w.color >> 16) & 0xFF) / 255.0, ((w.color >> 8) & 0xFF) / 255.0,
                                (w.color & 0xFF) / 255.0, std::min(1.0, w.alpha)};
                // One blur is written for both directions, the larger of the two.
                g["glow"] = {
                    {"c", rgba(c)}, {"blur", std::max(w.blurX, w.blurY)}, {"strength", w.strength}};
            }
            return g.dump();
        }
        case render::DrawItem::Kind::GroupEnd:
            return R"({"k":"end"})";
        case render::DrawItem::Kind::Shape: {
            // Shapes never change once loaded, so each is written out once.
            auto text = shapes_.find(it.shape);
            // The key is the shape's address, so shapes must outlive this cache: another shape
            // made later at the same address would get the old text.
            if (text == shapes_.end()) text = shapes_.emplace(it.shape, shapeJson(*it.shape)).first;
            return R"({"shape":)" + text->second + placementJson(it);
        }
        case render::DrawItem::Kind::Svg:
            return R"({"svg":)" + json(it.svg->file).dump() + R"(,"box":)" +
                   json(it.svg->box).dump() + placementJson(it);
        case render::DrawItem::Kind::Text: {
            const auto& st = *it.textStyle;
            json field = {{"text", it.text},
                          {"size", st.size},
                          {"w", st.width},
                          {"h", st.height},
                          {"bold", st.bold},
                          {"c", rgba(st.color)},
                          {"align", alignName(st.align)}};
            return R"({"field":)" + field.dump() + placementJson(it);
        }
    }
    return "{}";
}

// The result tells which stretch of the old list to replace, from inclusive and to exclusive.
// Going from A B C D to A X C D gives from 1, to 2 and X; from A B to A X B gives from 1, to 1 and
// X, a pure insertion. The first call finds nothing sent and writes the whole list.
std::string DrawListText::change(const render::DrawList& list) {
    const auto& items = list.items();
    next_.clear();
    // Most items are as they were, in the same place from the start or from the end of the list:
    // those keep the text they were written out with.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The second test lines the lists up by their ends: with 5 items before and 6 now, item 4
        // is compared with old item 3, both second from last. Its guard keeps the unsigned index
        // from wrapping, as it would for item 0 here.
        if (i < before_.size() && sameText(items[i], before_[i]))
            next_.push_back(sent_[i]);
        else if (i + before_.size() >= items.size() &&
                 sameText(items[i], before_[i + before_.size() - items.size()]))
            next_.push_back(sent_[i + before_.size() - items.size()]);
        else
            next_.push_back(itemJson(items[i]));
    }
    // The items both lists begin with and end with stay as the page has them.
    std::size_t from = 0;
    while (from < sent_.size() && from < next_.size() && sent_[from] == next_[from])
        ++from;
    std::size_t tail = 0;
    // The tail may not reach into the head already counted. From A A to A the head is 1 and the
    // tail must stay 0, giving to 2, which drops the second A; a tail of 1 would drop nothing.
    while (tail < sent_.size() - from && tail < next_.size() - from &&
           sent_[sent_.size() - 1 - tail] == next_[next_.size() - 1 - tail])
        ++tail;
    std::string out = R"({"from":)" + std::to_string(from) + R"(,"to":)" +
                      std::to_string(sent_.size() - tail) + R"(,"items":[)";
    for (std::size_t i = from; i < next_.size() - tail; ++i) {
        if (i > from) out += ',';
        out += next_[i];
    }
    // Both are replaced together so that indexes still match next time. The next result is
    // measured against this list, so results must be applied in order, with none left out.
    sent_.swap(next_);
    before_ = items;
    return out + "]}";
}

}  // namespace wrenholt::web
