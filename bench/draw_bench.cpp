// How long a scene takes to flatten and to paint with Cairo at the stage's size.
#include <benchmark/benchmark.h>

#include "content/loader.hpp"
#include "game/game.hpp"
#include "platform/headless_services.hpp"
#include "render/cairo_canvas.hpp"

namespace {

using namespace wrenholt;

struct Playing {
    content::Land land = content::loadLand(WRENHOLT_LAND_DIR);
    platform::MemoryStore store;
    platform::AppNotices notices;
    game::Game game{land, {&store, nullptr, nullptr, nullptr, nullptr, &notices}};
    Playing() {
        game.stage().advance(100);
        game.root().gotoLabel("s1");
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

void BM_PaintScene(benchmark::State& state) {
    Playing p;
    render::DrawList list;
    list.update(p.game.stage());
    const auto& land = p.game.stage().land();
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, land.width, land.height);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state)
        render::paint(cr, land, list, 1, 1);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_PaintScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
