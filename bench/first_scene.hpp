// The real game in its first scene with its clock running, as a player leaves it standing.
#pragma once

#include "game/game.hpp"
#include "platform/headless_services.hpp"
#include "render/svg_art.hpp"

namespace wrenholt::bench {

// On a store of its own in memory, or on the one given.
struct InTheFirstScene {
    content::Land land;
    platform::MemoryStore store;
    platform::AppNotices notices;
    game::Game game;
    explicit InTheFirstScene(platform::KeyValueStore* on = nullptr)
        : InTheFirstScene(render::loadCheckedLand(WRENHOLT_LAND_DIR), on) {}
    explicit InTheFirstScene(content::Land l, platform::KeyValueStore* on = nullptr)
        : land(std::move(l)),
          game(land, {on ? on : &store, nullptr, nullptr, nullptr, nullptr, &notices}) {
        auto& stage = game.stage();
        stage.advance(100);
        for (const char* button : {"start_btn", "play_btn"}) {
            platform::Rect b = game.root().find(button)->stageBounds();
            stage.pointerDown({b.x + b.w / 2, b.y + b.h / 2});
            stage.pointerUp({b.x + b.w / 2, b.y + b.h / 2});
        }
        stage.advance(3000);  // the first ticks make every key the save writes
    }
};

}  // namespace wrenholt::bench
