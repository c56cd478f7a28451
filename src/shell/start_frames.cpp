// Root frames 1 to 3, from launch through the start and about pages, and the one-time set-up
// of the game screen that the first scene's entry action runs once per game.
#include <algorithm>

#include "shell/game_root.hpp"
#include "shell/root_frames.hpp"

namespace wrenholt::shell {

using platform::Clip;
using platform::EventType;

void GameRoot::registerStartFrames() {
    const std::string& root = stage_.land().rootSymbol;
    stage_.onEnterFrame(root, kBootFrame, [this](Clip&) { enterBootFrame(); });
    stage_.onEnterFrame(root, kStartPage, [this](Clip& c) { enterStartPage(c); });
    stage_.onEnterFrame(root, kAboutPage, [this](Clip& c) { enterAboutPage(c); });
}

void GameRoot::enterStartPage(Clip& root) {
    exitPressed_ = false;
    bool canContinue = savedScene().has_value();
    if (auto saved = services_.store->get("savedValue"); saved && !canContinue && services_.log)
        services_.log->line("the saved game names no scene of this land (\"" +
                            platform::toText(*saved) + "\"); it cannot be continued");
    if (canContinue) {
        if (Clip* dead = find("dead")) {
            dead->gotoAndStop(2);
            dead->on(EventType::Press, "okLL", [this](const platform::Event&) {
                if (Clip* d = find("dead"); d && d->currentFrame() == 2) gotoLabel(kFirstSceneLabel);
            });
        }
    }
    root.stop();
    state_.resetToDefaults();
    state_.lastEffect = 0;
    if (Clip* start = find("start_btn")) {
        start->on(EventType::Press, "onclickstart_btn", [this](const platform::Event&) {
            playSound("btn");
            services_.store->remove("savedValue");
            gotoLabel("aboutpage");
        });
    }
}

void GameRoot::enterAboutPage(Clip&) {
    if (Clip* play = find("play_btn")) {
        play->on(EventType::Press, "onclickplay_btn", [this](const platform::Event&) {
            playSound("btn");
            gotoLabel(kFirstSceneLabel);
        });
    }
}

void GameRoot::oneTimeSetUp() {
    if (Clip* pause = find("pauseBg")) {
        pause->setAlpha(1);
        pause->setVisible(false);
    }
    if (Clip* blocker = find("stopAction_mc")) blocker->setVisible(false);
    state_.gameStart = true;
    if (Clip* clock = find("time_txt")) {
        clock->setText("00:00");
        clock->mouseEnabled = false;
    }
    startClock();
    for (const char* zone : {"rhit1", "rhit2", "rhit3"})
        if (Clip* z = find(zone)) z->mouseEnabled = false;
    startBackgroundLoop();
    state_.invObj = stage_.create("objclass", "invObj");
    computeSlotPositions();
    if (savedScene())
        restoreSavedGame();
    else
        firstSave();
    for (int i = 1; i <= kSlots; ++i)
        if (Clip* slot = find("panel_mc.obj" + std::to_string(i)))
            slot->gotoAndStop(std::max(1, state_.isetArr.intAt(i)));
}

// The six pages share the on-screen places of page 1: the panel scrolls each page into them.
void GameRoot::computeSlotPositions() {
    Clip* panel = find("panel_mc");
    for (int i = 1; i <= 9; ++i) {
        Clip* slot = panel ? panel->child("obj" + std::to_string(i)) : nullptr;
        platform::Point p = slot ? panel->localToGlobal({slot->x(), slot->y()}) : platform::Point{};
        state_.posx.set(i, p.x);
        state_.posy.set(i, p.y);
    }
    for (int i = 10; i <= kSlots; ++i) {
        state_.posx.set(i, state_.posx.at((i - 1) % 9 + 1));
        state_.posy.set(i, state_.posy.at((i - 1) % 9 + 1));
    }
}

}  // namespace wrenholt::shell
