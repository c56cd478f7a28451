// Entering a view whose SVG art is not kept yet: the first scene with a typical view's picture
// beneath it, painted at 1280x720 from an empty picture cache (parse, render, paint). The mark is
// one frame at 30 Hz, 33 ms of CPU; `of_mark` is the cost as a share of it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "cpu_time.hpp"
#include "first_scene.hpp"
#include "render/cairo_canvas.hpp"

namespace {

using namespace wrenholt;

using bench::threadCpuMs;

// The game's land with the typical picture as the first scene's view art, drawn first.
content::Land withViewArt() {
    content::Land land = render::loadCheckedLand(WRENHOLT_LAND_DIR);
    std::ifstream in(WRENHOLT_BENCH_DIR "/typical_view.svg");
    content::SvgArt svg{
        "typical_view.svg", {0, 0, 1280, 600}, std::string(std::istreambuf_iterator<char>(in), {})};
    content::Symbol& root = land.symbols.at(land.rootSymbol);
    int s1 = *root.frameOf("s1");
    root.art.insert(root.art.begin(), content::ArtLayer{{s1, s1}, {}, svg});
    return land;
}

void BM_EnteringAViewWithUncachedArt(benchmark::State& state) {
    bench::InTheFirstScene p(withViewArt());
    render::DrawList list;
    list.update(p.game.stage());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    cairo_t* cr = cairo_create(surface);
    double cpu = 0;
    for (auto _ : state) {
        auto art = std::make_unique<render::ArtCache>();
        double start = threadCpuMs();
        render::paint(cr, p.land, list, 1, 1, *art);
        cpu += threadCpuMs() - start;
        state.PauseTiming();
        art.reset();
        state.ResumeTiming();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    double perView = cpu / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = perView;
    state.counters["of_mark"] = perView / 33;
}
BENCHMARK(BM_EnteringAViewWithUncachedArt)->Unit(benchmark::kMillisecond);

}  // namespace
