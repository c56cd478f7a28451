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
        cairo_move_to(cr, textShapeX(cr, s), s.y);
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

// Gradients are slow to fill, and pixman fills them a shade otherwise from another first pixel:
// such shapes are kept as images, as pictures are.
bool keptAsImage(const PaintOp& op) {
    if (op.kind == PaintOp::Kind::Svg) return true;
    if (op.kind != PaintOp::Kind::Shape || op.shape->kind == Shape::Kind::Text) return false;
    auto gradient = [](const Paint& p) {
        return p.kind == Paint::Kind::Linear || p.kind == Paint::Kind::Radial;
    };
    return gradient(op.shape->fill) || gradient(op.shape->stroke.paint);
}

// Clips to the stage box on whole device pixels: an antialiased clip edge would come out a
// little otherwise when a repaint clips to part of the stage as well.
void clipTo(cairo_t* cr, const platform::Rect& r) {
    double x0 = r.x, y0 = r.y, x1 = r.right(), y1 = r.bottom();
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
    cairo_rectangle(cr, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
    cairo_restore(cr);
    cairo_clip(cr);
}

void drawOp(cairo_t* cr, const DrawList& list, const PaintOp& op, ArtCache& art) {
    cairo_save(cr);
    if (op.clip) clipTo(cr, *op.clip);
    switch (op.kind) {
        case PaintOp::Kind::Halo:
            drawHalo(cr, list.items(), op.first, op.last, op.glow);
            break;
        case PaintOp::Kind::Shape: {
            applyTransform(cr, op.transform);
            const Shape& s = *op.shape;
            if (!keptAsImage(op) || !art.drawShape(cr, &s, outlineBounds(s), op.alpha,
                                                   [&](cairo_t* c) { drawShape(c, s, op.alpha); }))
                drawShape(cr, s, op.alpha);
            break;
        }
        case PaintOp::Kind::Svg:
            applyTransform(cr, op.transform);
            art.draw(cr, *op.svg, op.alpha);
            break;
        case PaintOp::Kind::Text: {
            applyTransform(cr, op.transform);
            const auto& st = *op.textStyle;
            selectFont(cr, st.size, st.bold);
            cairo_move_to(cr, textFieldX(cr, st, op.text), textFieldBaseline(st));
            cairo_set_source_rgba(cr, st.color.r, st.color.g, st.color.b, st.color.a * op.alpha);
            cairo_show_text(cr, op.text.c_str());
            break;
        }
    }
    cairo_restore(cr);
}

}  // namespace

void paintOps(cairo_t* cr, const content::Land& land, const DrawList& list,
              const std::vector<PaintOp>& ops, double sx, double sy, int width, int height,
              ArtCache& art, const PixelRect* only) {
    cairo_save(cr);
    if (only) cairo_rectangle(cr, only->x, only->y, only->w, only->h);
    cairo_set_source_rgba(cr, land.background.r, land.background.g, land.background.b, 1);
    if (only)
        cairo_fill(cr);
    else
        cairo_paint(cr);
    cairo_scale(cr, sx, sy);
    for (const auto& op : ops) {
        PixelRect touched = devicePixels(op.bounds, sx, sy, width, height);
        if (touched.area() == 0 || (only && !only->overlaps(touched))) continue;
        // Cairo cuts outlines at the edges of the clip and antialiases a cut outline a shade
        // otherwise, so only copies of kept images are clipped to the rectangle.
        const bool clipped = only && keptAsImage(op);
        if (clipped) {
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_rectangle(cr, only->x, only->y, only->w, only->h);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_clip(cr);
        }
        drawOp(cr, list, op, art);
        if (clipped) cairo_restore(cr);
    }
    cairo_restore(cr);
}

void paint(cairo_t* cr, const content::Land& land, const DrawList& list, double sx, double sy,
           ArtCache& art) {
    OpBuilder builder;
    std::vector<PaintOp> ops;
    builder.build(list, ops);
    cairo_surface_t* target = cairo_get_target(cr);
    paintOps(cr, land, list, ops, sx, sy, cairo_image_surface_get_width(target),
             cairo_image_surface_get_height(target), art, nullptr);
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
