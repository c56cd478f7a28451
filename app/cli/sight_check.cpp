/*
 * Paints each view of the land off screen and reports texts that are hard to read or in the way:
 * off the stage, over the bar or the title strip, out of their panel, on top of each other or of
 * something that takes a tap, or too faint. read turns a draw list into texts with ink boxes and
 * art boxes for the clips, paintUnderTexts renders the same list without words, and Look::view
 * tests each text against both. Boxes are compared in stage pixels. Problems gather in a set, so
 * the result is sorted and holds no repeats.
 */
#include "cli/sight_check.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "game/view_states.hpp"
#include "render/cairo_canvas.hpp"
#include "render/draw_list.hpp"
#include "render/paint_ops.hpp"

namespace wrenholt::cli {

using platform::Clip;
using platform::Rect;
using render::DrawItem;

namespace {

constexpr double kSlack = 0.5;       // pixels: antialiasing lets ink graze an edge
constexpr double kCovered = 0.5;     // a pixel is the text's where its glyphs cover this much
constexpr double kWorstShare = 0.1;  // the contrast most of the glyphs' pixels reach, not every one

// One text as drawn in one view. The owner points into the stage and the item into the draw list,
// so a Text must not outlive either or be used after the list is updated.
struct Text {
    std::string words;
    const Clip* owner = nullptr;  // the clip whose art or field it is
    const DrawItem* item = nullptr;
    Rect ink;  // stage
    content::Rgba color;
    double alpha = 1;
    bool title = false;
};

bool isTextItem(const DrawItem& it) {
    return it.kind == DrawItem::Kind::Text ||
           (it.kind == DrawItem::Kind::Shape && it.shape->kind == content::Shape::Kind::Text);
}

// Each edge may stick out by kSlack: against a right edge of 100, ink ending at 100.4 is inside
// and ink ending at 100.6 is not.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// Boxes that only touch give 0. Both sides are tested because boxes apart in both directions have
// two negative sides, whose product would look like an overlap.
double overlapArea(const Rect& a, const Rect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

Rect boxOf(const std::array<double, 4>& b) {
    return {b[0], b[1], b[2], b[3]};
}

// Sets the font and the pen where the painter sets them for the item, in its own space.
void placePen(cairo_t* cr, const DrawItem& it) {
    if (it.kind == DrawItem::Kind::Text) {
        const auto& st = *it.textStyle;
        render::selectFont(cr, st.size, st.bold);
        cairo_move_to(cr, render::textFieldX(cr, st, it.text), render::textFieldBaseline(st));
    } else {
        render::selectFont(cr, it.shape->size, it.shape->bold);
        cairo_move_to(cr, render::textShapeX(cr, *it.shape), it.shape->y);
    }
}

const std::string& wordsOf(const DrawItem& it) {
    return it.kind == DrawItem::Kind::Text ? it.text : it.shape->text;
}

// Measures the words in the item's own units and then maps the box to the stage. The bearings lead
// from the pen to the ink: a pen at (10, 20) with bearings 1 and -8 and a size of 30 by 9 gives a
// box at (11, 12). An item scaled by 2 and moved right by 100 puts that at (122, 24), 60 by 18.
Rect inkOf(cairo_t* cr, const DrawItem& it) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    placePen(cr, it);
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, wordsOf(it).c_str(), &ext);
    cairo_restore(cr);
    return it.transform.apply(Rect{x + ext.x_bearing, y + ext.y_bearing, ext.width, ext.height});
}

// The texts of a painted view and, for every clip, the box its art other than text covers.
struct Reading {
    std::vector<Text> texts;
    std::map<const Clip*, Rect> art;
};

// Walks the list once with a stack of open clips, whose top is the clip the current item belongs
// to. This relies on begins and ends being paired and on every drawn item lying inside a group,
// since the top of an empty stack is read without a test.
Reading read(const render::DrawList& list, const content::Land& land, cairo_t* measure) {
    Reading r;
    std::vector<const Clip*> groups;
    const content::Symbol* root = land.find(land.rootSymbol);
    for (const auto& it : list.items()) {
        switch (it.kind) {
            case DrawItem::Kind::GroupBegin:
                groups.push_back(it.clip);
                continue;
            case DrawItem::Kind::GroupEnd:
                groups.pop_back();
                // A closing clip adds its box to its parent's, so a panel made of several clips
                // counts as one area. Looking a clip up here also creates an empty box for one
                // without art, which is why panelOf tests for empty boxes.
                if (!groups.empty())
                    r.art[groups.back()] = r.art[groups.back()].united(r.art[it.clip]);
                continue;
            case DrawItem::Kind::Svg: {
                const auto& b = it.svg->box;
                r.art[groups.back()] = r.art[groups.back()].united(it.transform.apply(boxOf(b)));
                continue;
            }
            default:
                break;
        }
        if (!isTextItem(it)) {
            r.art[groups.back()] =
                r.art[groups.back()].united(it.transform.apply(render::outlineBounds(*it.shape)));
            continue;
        }
        Text t;
        t.words = wordsOf(it);
        t.owner = groups.back();
        t.item = &it;
        t.ink = inkOf(measure, it);
        t.alpha = it.alpha;
        if (it.kind == DrawItem::Kind::Text) {
            t.color = it.textStyle->color;
        } else {
            // the painter sets words without a fill in white
            if (it.shape->fill.kind == content::Paint::Kind::None)
                t.color = {1, 1, 1, 1};
            else
                t.color = it.shape->fill.color;
            // the view's title: the root's bold words, as the journal and the hints name it
            t.title = it.shape->bold && root && &t.owner->symbol() == root;
        }
        r.texts.push_back(std::move(t));
    }
    return r;
}

// Relative luminance of an sRGB colour with channels from 0 to 1. Each channel is made linear
// before the weighting, so black gives 0 and white 1.
double luminance(double r, double g, double b) {
    auto lin = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The contrast that all but the worst tenth of the text's pixels reach against the view painted
// without its texts; none for words with no ink on the stage (blanks).
std::optional<double> contrastOf(const Text& t, cairo_surface_t* under) {
    // The ink box is widened to whole pixels with one to spare: ink from 10.3 to 20.2 gives x0 10
    // and width 12, columns 10 to 21. The spare pixel also keeps the mask at least one pixel wide
    // and high for words without ink.
    const int x0 = static_cast<int>(std::floor(t.ink.x)),
              y0 = static_cast<int>(std::floor(t.ink.y));
    const int w = static_cast<int>(std::ceil(t.ink.right())) - x0 + 1;
    const int h = static_cast<int>(std::ceil(t.ink.bottom())) - y0 + 1;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask);
    // Cairo applies the last transform first: the words are scaled, then moved to their place on
    // the stage, then shifted so that stage pixel (x0, y0) becomes the mask's pixel (0, 0).
    cairo_translate(cr, -x0, -y0);
    cairo_translate(cr, t.item->transform.tx, t.item->transform.ty);
    cairo_scale(cr, t.item->transform.sx, t.item->transform.sy);
    placePen(cr, *t.item);
    cairo_show_text(cr, t.words.c_str());
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(mask);
    const unsigned char* m = cairo_image_surface_get_data(mask);
    const int mStride = cairo_image_surface_get_stride(mask);
    const auto* bg = cairo_image_surface_get_data(under);
    const int bgStride = cairo_image_surface_get_stride(under);
    const int bw = cairo_image_surface_get_width(under), bh = cairo_image_surface_get_height(under);
    const double a = t.color.a * t.alpha;
    std::vector<double> ratios;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            // Half of 255 is 127.5, so coverage from 128 up counts as text. The bounds tests keep
            // ink that runs off the stage from reading outside the background image.
            if (m[y * mStride + x] < kCovered * 255 || sx < 0 || sy < 0 || sx >= bw || sy >= bh)
                continue;
            const auto* px = bg + sy * bgStride + sx * 4;  // opaque, so not premultiplied
            // The format is a 32-bit word in the machine's byte order, so on a little-endian
            // machine blue comes first and red third.
            const double br = px[2] / 255.0, bgc = px[1] / 255.0, bb = px[0] / 255.0;
            const double back = luminance(br, bgc, bb);
            // A see-through text is judged by the colour it ends up with: white at alpha 0.5 over
            // black counts as mid grey.
            const double front =
                luminance(a * t.color.r + (1 - a) * br, a * t.color.g + (1 - a) * bgc,
                          a * t.color.b + (1 - a) * bb);
            // The lighter over the darker, so dark on light and light on dark rate the same. The
            // range is 1 for equal colours to 21 for black and white, 1.05 / 0.05.
            ratios.push_back((std::max(back, front) + 0.05) / (std::min(back, front) + 0.05));
        }
    cairo_surface_destroy(mask);
    if (ratios.empty()) return std::nullopt;
    // With 250 pixels the index is 25, so the 25 lowest ratios are passed over and the next one
    // counts. Below ten pixels it is 0, the worst pixel itself. nth_element puts just this one in
    // its sorted place, which is all that is read.
    const auto nth =
        ratios.begin() + static_cast<long>(kWorstShare * static_cast<double>(ratios.size()));
    std::nth_element(ratios.begin(), nth, ratios.end());
    return *nth;
}

// The view painted as the game paints it, without its texts.
cairo_surface_t* paintUnderTexts(const content::Land& land, const render::DrawList& list,
                                 render::ArtCache& art) {
    render::OpBuilder builder;
    std::vector<render::PaintOp> ops;
    builder.build(list, ops);
    // Words come both as text fields and as shapes within the art; this is the same test as
    // isTextItem, so what is measured as text is also what is left out of the background.
    std::erase_if(ops, [](const render::PaintOp& op) {
        return op.kind == render::PaintOp::Kind::Text ||
               (op.kind == render::PaintOp::Kind::Shape &&
                op.shape->kind == content::Shape::Kind::Text);
    });
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, land.width, land.height);
    cairo_t* cr = cairo_create(surface);
    render::paintOps(cr, land, list, ops, 1, 1, land.width, land.height, art, nullptr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // The surface passes to the caller, which has to destroy it.
    return surface;
}

// Rounds down, so a report cannot contradict itself: 4.47 against a least of 4.5 would be rounded
// to "4.5:1, less than 4.5:1", while this prints 4.4.
std::string ratio(double r) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", std::floor(r * 10) / 10);
    return buf;
}

// Everything the views share: one art cache, one measuring context and the problems found so far.
// It owns its Cairo handles and destroys them at the end, so copying is ruled out.
struct Look {
    explicit Look(const content::Land& l) : land(l) {}
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    const content::Land& land;
    const std::set<std::string> hud = game::overEveryView(land);
    render::ArtCache art;
    // Measuring text needs a context but paints nothing, so one pixel is enough. It is declared
    // before the context, which is created from it.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    std::set<std::string> lines;
    ~Look() {
        cairo_destroy(measure);
        cairo_surface_destroy(scratch);
    }

    void problem(const game::ViewState& at, const Text& t, const std::string& what) {
        lines.insert("text: in " + at.name() + ", \"" + t.words + "\"" + what);
    }

    // The panel or board a text is drawn on: the nearest clip round it with art of its own; none
    // for the root's, which the stage holds.
    std::optional<Rect> panelOf(const Text& t, const Reading& r) const {
        // The climb stops at the clip without a parent, so the root's own art is never taken for a
        // panel.
        for (const Clip* c = t.owner; c && c->parent(); c = c->parent())
            if (auto it = r.art.find(c); it != r.art.end() && !it->second.empty())
                return it->second;
        return std::nullopt;
    }

    // A way's caption may lie on a drawn thing that leads to the same place: the caption names
    // it, and the way it stands by stays clear of it.
    static bool namesAWayInReach(const Text& t, const Clip& target, const std::vector<Clip*>& targets,
                                 const content::Land& land) {
        const content::Symbol* root = land.find(land.rootSymbol);
        // Only a target named like a frame of the root counts as a way.
        if (!root || !root->frameOf(target.name())) return false;
        // The exception needs a second target of the same name that the text leaves wholly clear;
        // without one the caption would cover the only place to tap.
        for (const Clip* other : targets)
            if (other != &target && other->name() == target.name() &&
                overlapArea(t.ink, other->stageBounds()) == 0)
                return true;
        return false;
    }

    // `bar`: only the texts of the bar are read, which belong in it.
    void view(platform::Stage& stage, const game::ViewState& at, bool bar) {
        // The list has to live as long as the reading made from it, whose texts point at its
        // items.
        render::DrawList list;
        list.update(stage);
        Reading r = read(list, land, measure);
        if (bar)
            std::erase_if(r.texts, [&](const Text& t) {
                // Climbs to the child of the root that holds the text; the text is kept when that
                // child is one of those over every view.
                for (const Clip* c = t.owner; c; c = c->parent())
                    if (c->parent() == &stage.root() && hud.count(c->name())) return false;
                return true;
            });
        if (r.texts.empty()) return;
        std::vector<Clip*> targets;
        game::targetsIn(stage.root(), at.opened, targets);
        const Rect whole{0, 0, static_cast<double>(land.width), static_cast<double>(land.height)};
        cairo_surface_t* under = paintUnderTexts(land, list, art);
        for (size_t i = 0; i < r.texts.size(); ++i) {
            const Text& t = r.texts[i];
            if (!inside(t.ink, whole)) problem(at, t, " runs off the stage");
            // The two passes ask opposite things: in the bar's own pass its texts must stay within
            // it, and in the views no text may touch it.
            if (land.bar && bar && !inside(t.ink, boxOf(*land.bar)))
                problem(at, t, " runs out of the bar, which it belongs to");
            if (land.bar && !bar && overlapArea(t.ink, boxOf(*land.bar)) > 0)
                problem(at, t, " lies over the bar");
            if (land.titleStrip && !t.title && overlapArea(t.ink, boxOf(*land.titleStrip)) > 0)
                problem(at, t, " lies in the title strip");
            if (auto panel = panelOf(t, r); panel && !inside(t.ink, *panel))
                problem(at, t, " runs out of " + game::nameOf(*t.owner) + ", which it is drawn on");
            // Starting after i reports each pair once, under the text that is drawn first.
            // Overlaps get no slack here.
            for (size_t j = i + 1; j < r.texts.size(); ++j)
                if (overlapArea(t.ink, r.texts[j].ink) > 0)
                    problem(at, t, " overlaps \"" + r.texts[j].words + "\"");
            // A text inside the target itself, such as a button's own words, is no obstacle and is
            // skipped.
            for (const Clip* target : targets)
                if (!game::within(t.owner, *target) &&
                    overlapArea(t.ink, target->stageBounds()) > 0 &&
                    !namesAWayInReach(t, *target, targets, land))
                    problem(at, t, " lies over " + target->name() + ", which a finger takes");
            if (auto c = contrastOf(t, under); c && *c < kLeastContrast)
                problem(at, t,
                        " stands out from what is behind it by " + ratio(*c) + ":1, less than " +
                            ratio(kLeastContrast) + ":1");
        }
        cairo_surface_destroy(under);
    }

    // The bar as it stands over the first scene: its own placements, without the overlays that
    // the shell shows only over it.
    void bar(const game::Rules& rules) {
        const content::Symbol* root = land.find(land.rootSymbol);
        auto frame = root ? root->frameOf(rules.firstScene) : std::nullopt;
        // Without a first scene among the root's frames or without a bar there is nothing to
        // check.
        if (!frame || !land.bar) return;
        // A stage of its own, because clips are hidden on it below.
        platform::Stage stage(land);
        stage.launch();
        stage.root().gotoAndStop(*frame);
        // Clips that stand over every view yet stick out of the bar are hidden, so neither their
        // texts nor their art enter this reading.
        for (const auto& c : stage.root().children())
            if (hud.count(c->name()) && !inside(c->stageBounds(), boxOf(*land.bar)))
                c->setVisible(false);
        view(stage, {"the bar over " + rules.firstScene, *frame, false}, true);
    }
};

}  // namespace

std::vector<std::string> checkSight(const content::Land& land, const game::Rules& rules) {
    // One Look serves all views, so pictures are shared and the same problem found twice under one
    // view name is listed once.
    Look look(land);
    game::forEachViewState(land, rules, [&](platform::Stage& stage, const game::ViewState& at) {
        look.view(stage, at, false);
    });
    look.bar(rules);
    return {look.lines.begin(), look.lines.end()};
}

}  // namespace wrenholt::cli
