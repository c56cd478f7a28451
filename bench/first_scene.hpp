// The real game in its first scene with its clock running, as a player leaves it standing.
#pragma once

#include "game/game.hpp"
#include "platform/headless_services.hpp"
#include "render/svg_art.hpp"

namespace wrenholt::bench {

struct InTheFirstScene {
    content::Land land;
    platform::MemoryStore store;
    platform::AppNotices notices;
    game::Game game{land, {&store, nullptr, nullptr, nullptr, nullptr, &notices}};
    explicit InTheFirstScene(content::Land l = render::loadCheckedLand(WRENHOLT_LAND_DIR))
        : land(std::move(l)) {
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
