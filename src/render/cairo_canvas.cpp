#include "render/cairo_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/stage.hpp"

namespace wrenholt::render {

namespace {

using content::Paint;
using content::Shape;

void setSource(cairo_t* cr, const Paint& p, double alpha) {
    if (p.kind == Paint::Kind::Solid) {
        cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a * alpha);
        return;
    }
    cairo_pattern_t* pat =
        p.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(p.geometry[0], p.geometry[1], p.geometry[2],
                                          p.geometry[3])
            : cairo_pattern_create_radial(p.geometry[0], p.geometry[1], 0, p.geometry[0],
                                          p.geometry[1], p.geometry[2]);
    for (const auto& s : p.stops)
        cairo_pattern_add_color_stop_rgba(pat, s.offset, s.color.r, s.color.g, s.color.b,
                                          s.color.a * alpha);
    cairo_set_source(cr, pat);
    cairo_pattern_destroy(pat);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double alignedX(cairo_t* cr, const std::string& text, double x, Shape::Align align, double width) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (align == Shape::Align::Center) return x + (width - ext.x_advance) / 2;
    if (align == Shape::Align::Right) return x + width - ext.x_advance;
    return x;
}

void tracePath(cairo_t* cr, const Shape& s) {
    switch (s.kind) {
        case Shape::Kind::Rect:
            roundedRect(cr, s.x, s.y, s.w, s.h, s.radius);
            break;
        case Shape::Kind::Ellipse:
            if (s.w <= 0 || s.h <= 0) return;
            cairo_save(cr);
            cairo_translate(cr, s.x + s.w / 2, s.y + s.h / 2);
            cairo_scale(cr, s.w / 2, s.h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            break;
        case Shape::Kind::Polygon:
        case Shape::Kind::Line:
            cairo_move_to(cr, s.points[0], s.points[1]);
            for (size_t i = 2; i + 1 < s.points.size(); i += 2)
                cairo_line_to(cr, s.points[i], s.points[i + 1]);
            if (s.kind == Shape::Kind::Polygon) cairo_close_path(cr);
            break;
        case Shape::Kind::Text:
            break;
    }
}

void drawShape(cairo_t* cr, const Shape& s, double alpha) {
    if (s.kind == Shape::Kind::Text) {
        selectFont(cr, s.size, s.bold);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, s.text.c_str(), &ext);
        double x = s.align == Shape::Align::Center  ? s.x - ext.x_advance / 2
                   : s.align == Shape::Align::Right ? s.x - ext.x_advance
                                                    : s.x;
        cairo_move_to(cr, x, s.y);
        setSource(cr,
                  s.fill.kind == Paint::Kind::None ? Paint{Paint::Kind::Solid, {1, 1, 1, 1}, {}, {}}
                                                   : s.fill,
                  alpha);
        cairo_show_text(cr, s.text.c_str());
        return;
    }
    cairo_new_path(cr);
    tracePath(cr, s);
    if (s.fill.kind != Paint::Kind::None) {
        setSource(cr, s.fill, alpha);
        cairo_fill_preserve(cr);
    }
    if (s.stroke.paint.kind != Paint::Kind::None && s.stroke.width > 0) {
        setSource(cr, s.stroke.paint, alpha);
        cairo_set_line_width(cr, s.stroke.width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void applyTransform(cairo_t* cr, const platform::Transform& t) {
    cairo_translate(cr, t.tx, t.ty);
    cairo_scale(cr, t.sx == 0 ? 1e-9 : t.sx, t.sy == 0 ? 1e-9 : t.sy);
}

// A soft halo: the group's outlines stroked wide and faint, narrowing and brightening.
void drawHalo(cairo_t* cr, const std::vector<DrawItem>& items, size_t begin, size_t end,
              const platform::Glow& g) {
    double r = ((g.color >> 16) & 0xFF) / 255.0, gr = ((g.color >> 8) & 0xFF) / 255.0,
           b = (g.color & 0xFF) / 255.0;
    double blur = std::max(g.blurX, g.blurY);
    int steps = std::clamp(g.quality * 2, 2, 8);
    double strength = std::clamp(g.alpha * g.strength, 0.0, 4.0) / 4.0;
    for (int k = steps; k >= 1; --k) {
        double width = blur * 2 * k / steps;
        for (size_t i = begin; i < end; ++i) {
            const DrawItem& it = items[i];
            if (it.kind != DrawItem::Kind::Shape || it.shape->kind == Shape::Kind::Text) continue;
            cairo_save(cr);
            applyTransform(cr, it.transform);
            cairo_new_path(cr);
            tracePath(cr, *it.shape);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, r, gr, b, std::min(1.0, strength * 0.35) * it.alpha);
            cairo_set_line_width(cr, width);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

void paint(cairo_t* cr, const content::Land& land, const DrawList& list, double sx, double sy,
           ArtCache& art) {
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    cairo_set_source_rgba(cr, land.background.r, land.background.g, land.background.b, 1);
    cairo_paint(cr);
    const auto& items = list.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        switch (it.kind) {
            case DrawItem::Kind::GroupBegin:
                cairo_save(cr);
                if (it.mask) {
                    cairo_rectangle(cr, it.mask->x, it.mask->y, it.mask->w, it.mask->h);
                    cairo_clip(cr);
                }
                if (it.glow) {
                    size_t depth = 1, j = i + 1;
                    for (; j < items.size() && depth; ++j) {
                        if (items[j].kind == DrawItem::Kind::GroupBegin) ++depth;
                        if (items[j].kind == DrawItem::Kind::GroupEnd) --depth;
                    }
                    drawHalo(cr, items, i + 1, j, *it.glow);
                }
                break;
            case DrawItem::Kind::GroupEnd:
                cairo_restore(cr);
                break;
            case DrawItem::Kind::Shape:
                cairo_save(cr);
                applyTransform(cr, it.transform);
                drawShape(cr, *it.shape, it.alpha);
                cairo_restore(cr);
                break;
            case DrawItem::Kind::Svg:
                cairo_save(cr);
                applyTransform(cr, it.transform);
                art.draw(cr, *it.svg, it.alpha);
                cairo_restore(cr);
                break;
            case DrawItem::Kind::Text: {
                cairo_save(cr);
                applyTransform(cr, it.transform);
                const auto& st = *it.textStyle;
                selectFont(cr, st.size, st.bold);
                cairo_move_to(cr, alignedX(cr, it.text, 0, st.align, st.width),
                              st.height / 2 + st.size * 0.36);
                cairo_set_source_rgba(cr, st.color.r, st.color.g, st.color.b,
                                      st.color.a * it.alpha);
                cairo_show_text(cr, it.text.c_str());
                cairo_restore(cr);
                break;
            }
        }
    }
    cairo_restore(cr);
}

bool writePng(const platform::Stage& stage, DrawList& list, ArtCache& art,
              const std::string& path) {
    list.update(stage);
    const auto& land = stage.land();
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, land.width, land.height);
    cairo_t* cr = cairo_create(surface);
    paint(cr, land, list, 1, 1, art);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace wrenholt::render
