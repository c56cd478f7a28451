#include "game/first_scene.hpp"

#include "scenes/containers.hpp"
#include "shell/root_frames.hpp"

namespace wrenholt::game {

using platform::Clip;
using shell::kFirstScene;

namespace {

void enterFirstScene(shell::GameRoot& root, navigation::Dispatcher& dispatcher,
                     inventory::Inventory& inventory, Clip& frame) {
    auto& s = root.state();
    s.backFrame.clear();
    dispatcher.install();
    frame.stop();
    root.registerNotices();
    if (!s.gameStart) {
        root.oneTimeSetUp();
        inventory.attachSlots();
    }
    inventory.attachArrows();
    root.registerPlayControls();
    s.AddAARR = shell::List::of({"", 300, 600, 900, 1200, 1500, 1800});
    root.changeFrame();

    // The first scene's own clips, only while it is the scene shown (a resume may have moved on).
    if (frame.currentFrame() != kFirstScene) return;
    if (Clip* piece = root.find("Gobj21"); piece && s.bArr[1].intAt(1) == 1)
        piece->setVisible(false);
    scenes::bindKit(root, 1);
    if (Clip* lock = root.find("drw1"); lock && s.chk[1]) lock->gotoAndStop(2);
    if (Clip* lock = root.find("drw2"); lock && s.chk[2]) lock->gotoAndStop(2);
}

}  // namespace

void registerFirstScene(shell::GameRoot& root, navigation::Dispatcher& dispatcher,
                        inventory::Inventory& inventory) {
    root.stage().onEnterFrame(root.stage().land().rootSymbol, kFirstScene,
                              [&root, &dispatcher, &inventory](Clip& frame) {
                                  enterFirstScene(root, dispatcher, inventory, frame);
                              });
}

}  // namespace wrenholt::game
