#include "draw_list_json.hpp"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

namespace wrenholt::web {

using content::Paint;
using content::Shape;
using nlohmann::json;

namespace {

std::string rgba(const content::Rgba& c, double alpha = 1) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "rgba(%d,%d,%d,%.4g)", static_cast<int>(c.r * 255 + 0.5),
                  static_cast<int>(c.g * 255 + 0.5), static_cast<int>(c.b * 255 + 0.5),
                  c.a * alpha);
    return buf;
}

json paintJson(const Paint& p) {
    if (p.kind == Paint::Kind::Solid) return {{"c", rgba(p.color)}};
    json stops = json::array();
    for (const auto& s : p.stops)
        stops.push_back({s.offset, rgba(s.color)});
    return {{p.kind == Paint::Kind::Linear ? "lin" : "rad", p.geometry}, {"st", stops}};
}

// Shapes never change once loaded, so each is described once.
const json& shapeJson(const Shape& s) {
    static std::map<const Shape*, json> cache;
    auto it = cache.find(&s);
    if (it != cache.end()) return it->second;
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
                 {"align", s.align == Shape::Align::Left     ? "left"
                           : s.align == Shape::Align::Center ? "center"
                                                             : "right"}};
            break;
    }
    if (s.fill.kind != Paint::Kind::None) j["f"] = paintJson(s.fill);
    if (s.stroke.paint.kind != Paint::Kind::None && s.stroke.width > 0)
        j["s"] = {{"p", paintJson(s.stroke.paint)}, {"w", s.stroke.width}};
    return cache.emplace(&s, std::move(j)).first->second;
}

json transformJson(const platform::Transform& t) {
    return {t.sx, t.sy, t.tx, t.ty};
}

}  // namespace

std::string drawListJson(const render::DrawList& list) {
    json items = json::array();
    for (const auto& it : list.items()) {
        switch (it.kind) {
            case render::DrawItem::Kind::GroupBegin: {
                json g = {{"k", "g"}};
                if (it.mask) g["m"] = {it.mask->x, it.mask->y, it.mask->w, it.mask->h};
                if (it.glow) {
                    const auto& w = *it.glow;
                    content::Rgba c{((w.color >> 16) & 0xFF) / 255.0,
                                    ((w.color >> 8) & 0xFF) / 255.0, (w.color & 0xFF) / 255.0,
                                    std::min(1.0, w.alpha)};
                    g["glow"] = {{"c", rgba(c)},
                                 {"blur", std::max(w.blurX, w.blurY)},
                                 {"strength", w.strength}};
                }
                items.push_back(std::move(g));
                break;
            }
            case render::DrawItem::Kind::GroupEnd:
                items.push_back({{"k", "end"}});
                break;
            case render::DrawItem::Kind::Shape:
                items.push_back({{"shape", shapeJson(*it.shape)},
                                 {"t", transformJson(it.transform)},
                                 {"a", it.alpha}});
                break;
            case render::DrawItem::Kind::Svg:
                items.push_back({{"svg", it.svg->file},
                                 {"box", it.svg->box},
                                 {"t", transformJson(it.transform)},
                                 {"a", it.alpha}});
                break;
            case render::DrawItem::Kind::Text: {
                const auto& st = *it.textStyle;
                items.push_back({{"field",
                                  {{"text", it.text},
                                   {"size", st.size},
                                   {"w", st.width},
                                   {"h", st.height},
                                   {"bold", st.bold},
                                   {"c", rgba(st.color)},
                                   {"align", st.align == Shape::Align::Left     ? "left"
                                             : st.align == Shape::Align::Center ? "center"
                                                                                : "right"}}},
                                 {"t", transformJson(it.transform)},
                                 {"a", it.alpha}});
                break;
            }
        }
    }
    return items.dump();
}

}  // namespace wrenholt::web
