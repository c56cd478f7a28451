// The real game on recording services, with a few steps a player takes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "game/game.hpp"
#include "game/inspect.hpp"
#include "platform/headless_services.hpp"
#include "support/inline_land.hpp"

namespace wrenholt::test {

struct PlayingGame {
    std::ostringstream events;
    platform::EventSink sink = [this](const std::string& l) { events << l << '\n'; };
    platform::MemoryStore store;
    platform::RecordingSound sound{sink};
    platform::RecordingVibrate vibrate{sink};
    platform::RecordingAdverts adverts;
    platform::RecordingBrowser browser{sink};
    platform::RecordingLog log{sink};
    platform::AppNotices notices;
    game::Game game;

    explicit PlayingGame(bool advertsAvailable = true)
        : PlayingGame(gameLand(), advertsAvailable) {}
    // Another land, which must outlive the game.
    explicit PlayingGame(const content::Land& land, bool advertsAvailable = true,
                         game::LandRead read = game::LandRead::Whole)
        : adverts(sink, advertsAvailable),
          game(land, {&store, &sound, &adverts, &browser, &log, &notices, &vibrate}, read) {}

    platform::Stage& stage() { return game.stage(); }
    shell::GameState& state() { return game.root().state(); }
    std::string scene() { return stage().root().currentLabel(); }

    // Taps the centre of the first visible element of that name; false when there is none.
    bool tap(const std::string& name) {
        platform::Clip* c = find(name);
        if (!c || !c->visibleOnStage()) return false;
        platform::Rect b = c->stageBounds();
        platform::Point p{b.x + b.w / 2, b.y + b.h / 2};
        stage().pointerDown(p);
        stage().pointerUp(p);
        return true;
    }
    // A name or dotted path, found as the headless driver finds it.
    platform::Clip* find(const std::string& name) { return game::findElement(stage(), name); }
    platform::Clip* slot(int n) { return find("panel_mc.obj" + std::to_string(n)); }
    // Gives the player `count` pieces of a set in slot n, as picking them up would have.
    void hold(int set, int count, int n) {
        auto& s = state();
        s.tNo[set] = count;
        s.get[set] = true;
        s.atNum[set] = n;
        s.inchk[set].set(1, 1);
        s.isetArr.set(n, set + 1);
        slot(n)->gotoAndStop(set + 1);
    }
    // Gives the player a single item in slot n.
    void holdItem(int item, int n) {
        state().invArr.set(item, 1);
        state().isetArr.set(n, item + 1);
        slot(n)->gotoAndStop(item + 1);
    }
    // From launch through the start and about pages into the first scene.
    void startNewGame() {
        stage().advance(100);
        tap("start_btn");
        tap("play_btn");
    }
    // Taps the hotspots in turn, stopping at the first that is not there to tap.
    ::testing::AssertionResult walk(std::initializer_list<const char*> hotspots) {
        for (const char* h : hotspots)
            if (!tap(h))
                return ::testing::AssertionFailure() << "no " << h << " to tap in " << scene();
        return ::testing::AssertionSuccess();
    }
    // A later launch on what `before` saved, up to its start page.
    void relaunchOn(const PlayingGame& before) {
        store.replaceAll(before.store.all());
        stage().advance(100);
    }
    // The same, and the continue button tapped; false when there was none to tap.
    bool continueFrom(const PlayingGame& before) {
        relaunchOn(before);
        return tap("dead");
    }
};

}  // namespace wrenholt::test
