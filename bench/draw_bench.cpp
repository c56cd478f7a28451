// What drawing costs, each cost against another measured in the same run, so a busy machine
// cannot hide a regression: flattening the display tree; a frame where one element moves against
// a full redraw (marks: at most 1/5 of it and 0.5 ms); the play clock's tick, which repaints its
// own rectangle alone; the start page redrawn whole with its
// gradient kept against drawing the gradient afresh; and the full redraw of the costliest view
// at 1280x720, 1920x1080 and 3840x2160, with its gradients and pictures kept and afresh; and the
// first drawing of each of the land's view pictures, when librsvg renders it before it is kept.
#include <benchmark/benchmark.h>

#include "cpu_time.hpp"
#include "first_scene.hpp"
#include "render/painter.hpp"

namespace {

using namespace wrenholt;
using bench::threadCpuMs;

using Playing = bench::InTheFirstScene;

struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    Canvas(int w, int h)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
          cr(cairo_create(surface)) {}
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

void BM_RebuildDrawList(benchmark::State& state) {
    Playing p;
    render::DrawList list;
    for (auto _ : state) {
        p.game.stage().touch();
        list.update(p.game.stage());
        benchmark::DoNotOptimize(list.items().size());
    }
}
BENCHMARK(BM_RebuildDrawList);

// A full redraw of the stage as it stands, with what `art` keeps; its CPU time.
double fullRedrawMs(Playing& p, int w, int h, render::ArtCache& art) {
    Canvas canvas(w, h);
    render::DrawList list;
    list.update(p.game.stage());
    double start = threadCpuMs();
    render::paint(canvas.cr, p.land, list, static_cast<double>(w) / p.land.width,
                  static_cast<double>(h) / p.land.height, art);
    return threadCpuMs() - start;
}

// The labelled view of the root that costs most to redraw whole at 1280x720, what it keeps
// kept (the start, about, ending and score screens are few items but large gradients).
std::string costliestView(Playing& p) {
    std::string costliest;
    double most = 0;
    for (const auto& [label, frame] : p.game.stage().root().symbol().labels) {
        p.game.root().gotoLabel(label);
        render::ArtCache art;
        fullRedrawMs(p, 1280, 720, art);
        double ms = 0;
        for (int k = 0; k < 3; ++k)
            ms += fullRedrawMs(p, 1280, 720, art);
        if (ms > most) most = ms, costliest = label;
    }
    return costliest;
}

void BM_FullRedrawOfTheCostliestView(benchmark::State& state) {
    Playing p;
    static const std::string view = costliestView(p);
    p.game.root().gotoLabel(view);
    const int w = static_cast<int>(state.range(0)), h = w * 9 / 16;
    render::ArtCache kept;
    fullRedrawMs(p, w, h, kept);
    double keptMs = 0, afreshMs = 0;
    for (auto _ : state) {
        keptMs += fullRedrawMs(p, w, h, kept);
        render::ArtCache afresh;
        afreshMs += fullRedrawMs(p, w, h, afresh);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetLabel(view);
    state.counters["kept_ms"] = keptMs / n;
    state.counters["afresh_ms"] = afreshMs / n;
    state.counters["kept_of_afresh"] = keptMs / afreshMs;
}
BENCHMARK(BM_FullRedrawOfTheCostliestView)
    ->Arg(1280)
    ->Arg(1920)
    ->Arg(3840)
    ->Unit(benchmark::kMillisecond);

void BM_StartPageRedrawnWithItsGradientKept(benchmark::State& state) {
    Playing p;
    p.game.root().gotoLabel("startPage");
    render::ArtCache kept;
    fullRedrawMs(p, 1280, 720, kept);
    double keptMs = 0, afreshMs = 0;
    for (auto _ : state) {
        keptMs += fullRedrawMs(p, 1280, 720, kept);
        render::ArtCache afresh;
        afreshMs += fullRedrawMs(p, 1280, 720, afresh);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["kept_ms"] = keptMs / n;
    state.counters["afresh_ms"] = afreshMs / n;
    state.counters["kept_of_afresh"] = keptMs / afreshMs;
}
BENCHMARK(BM_StartPageRedrawnWithItsGradientKept)->Unit(benchmark::kMillisecond);

// The first scene painted twice at 1280x720: by the painter, which repaints only the damage,
// and whole, each frame timed on its own.
struct DamagedAgainstFull {
    Playing p;
    render::DrawList list;
    render::Painter painter;
    Canvas damaged{1280, 720}, full{1280, 720};
    render::ArtCache fullArt;
    double damagedMs = 0, fullMs = 0;

    DamagedAgainstFull() {
        list.update(p.game.stage());
        painter.paint(damaged.surface, p.land, list);
    }
    // The draw list brought up to the stage and the damage repainted; then the full redraw.
    const std::vector<render::PixelRect>& frame() {
        double start = threadCpuMs();
        list.update(p.game.stage());
        const auto& damage = painter.paint(damaged.surface, p.land, list);
        damagedMs += threadCpuMs() - start;
        start = threadCpuMs();
        render::paint(full.cr, p.land, list, 1, 1, fullArt);
        fullMs += threadCpuMs() - start;
        return damage;
    }
};

// One piece of the first scene moving, as in a drag: the draw list rebuilt and only the
// damage repainted, against a full redraw of the same frame.
void BM_OneMovingElementAgainstAFullRedraw(benchmark::State& state) {
    DamagedAgainstFull d;
    platform::Clip* moving = d.p.game.root().find("Gobj21");
    double x = moving->x();
    for (auto _ : state) {
        x = x > 800 ? 100 : x + 7;
        moving->setX(x);
        d.frame();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["moving_ms"] = d.damagedMs / n;
    state.counters["full_ms"] = d.fullMs / n;
    state.counters["moving_of_full"] = d.damagedMs / d.fullMs;
}
BENCHMARK(BM_OneMovingElementAgainstAFullRedraw)->Unit(benchmark::kMillisecond);

// The play clock's once-a-second change in the first scene: what is repainted, as a share of the
// stage and against a full redraw of the same frame.
void BM_ClockTickRepaint(benchmark::State& state) {
    DamagedAgainstFull d;
    double area = 0, rects = 0;
    for (auto _ : state) {
        d.p.game.stage().advance(1000);
        const auto& damage = d.frame();
        for (const auto& r : damage)
            area += static_cast<double>(r.area());
        rects += static_cast<double>(damage.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rects"] = rects / n;
    state.counters["repainted_of_stage"] = area / n / (1280.0 * 720.0);
    state.counters["tick_ms"] = d.damagedMs / n;
    state.counters["tick_of_full"] = d.damagedMs / d.fullMs;
}
BENCHMARK(BM_ClockTickRepaint)->Unit(benchmark::kMillisecond);

// Every SVG picture of the root (the views' art), parsed and rendered at its own size, as on the
// first arrival in each view.
void BM_FirstDrawOfAViewsPicture(benchmark::State& state) {
    const content::Land land = render::loadCheckedLand(WRENHOLT_LAND_DIR);
    std::vector<content::SvgArt> pictures;
    for (const auto& layer : land.symbols.at(land.rootSymbol).art)
        if (layer.svg) pictures.push_back(*layer.svg);
    if (pictures.empty()) {
        state.SkipWithError("the land has no view pictures");
        return;
    }
    Canvas canvas(land.width, land.height);
    for (auto _ : state) {
        render::ArtCache art;
        for (const auto& picture : pictures)
            art.draw(canvas.cr, picture, 1);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pictures.size()));
    state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_FirstDrawOfAViewsPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
