// What a frame costs to draw at the stage's size (1280x720): flattening the display tree, a full
// repaint of the busiest view, and a frame where one element moves, as during a drag.
#include <benchmark/benchmark.h>

#include "first_scene.hpp"
#include "render/cairo_canvas.hpp"

namespace {

using namespace wrenholt;

using Playing = bench::InTheFirstScene;

struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    explicit Canvas(const content::Land& land)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, land.width, land.height)),
          cr(cairo_create(surface)) {}
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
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

// The labelled view of the root with the most to draw.
std::string busiestView(Playing& p) {
    std::string busiest;
    size_t most = 0;
    for (const auto& [label, frame] : p.game.stage().root().symbol().labels) {
        p.game.root().gotoLabel(label);
        render::DrawList list;
        list.update(p.game.stage());
        if (list.items().size() > most) most = list.items().size(), busiest = label;
    }
    return busiest;
}

void BM_FullRedrawOfTheBusiestView(benchmark::State& state) {
    Playing p;
    std::string view = busiestView(p);
    p.game.root().gotoLabel(view);
    render::DrawList list;
    list.update(p.game.stage());
    Canvas canvas(p.land);
    render::ArtCache art;
    for (auto _ : state)
        render::paint(canvas.cr, p.land, list, 1, 1, art);
    state.SetLabel(view);
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_FullRedrawOfTheBusiestView)->Unit(benchmark::kMillisecond);

void BM_FrameWhereOneElementMoves(benchmark::State& state) {
    Playing p;
    platform::Clip* moving = p.game.root().find("Gobj21");
    render::DrawList list;
    Canvas canvas(p.land);
    render::ArtCache art;
    double x = moving->x();
    for (auto _ : state) {
        x = x > 800 ? 100 : x + 7;
        moving->setX(x);
        list.update(p.game.stage());
        render::paint(canvas.cr, p.land, list, 1, 1, art);
    }
}
BENCHMARK(BM_FrameWhereOneElementMoves)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
