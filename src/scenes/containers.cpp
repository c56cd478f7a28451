#include "scenes/containers.hpp"

#include <cstdlib>
#include <string>

#include "scenes/taken_items.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::scenes {

using platform::Clip;

namespace {

struct OpenFrame {
    const char* kind;
    int frame;
};
constexpr OpenFrame kOpenFrames[] = {
    {"DialLockClip", 2},  {"TileExchangeGrid", 2}, {"HolderClip", 2},
    {"HolderClip", 3},    {"HoleClip", 3},         {"KitClip", 2},
    {"TileSwapBoard", 2}, {"DotPathBoard", 2},     {"ButtonSequenceBoard", 2}};
constexpr int kRevealLastFrame = 10, kRevealBlocksFrom = 2, kRevealPlayedAt = 9;
constexpr const char* kWordsSuffix = "_words";  // beside a container: how it is worked

int revealNumber(const Clip& reveal) {
    return std::atoi(reveal.name().c_str() + 2);
}

bool isThing(const std::string& name) {
    return name.rfind("Gobj", 0) == 0 || name.rfind("tobj", 0) == 0;
}

// Hides the pieces and items among the clip's children that were picked up.
void hideTakenChildren(shell::GameRoot& root, Clip& c) {
    for (const auto& child : c.children())
        if (isThing(child->name()) && taken(root, child->name())) child->setVisible(false);
}

void setBlocker(shell::GameRoot& root, bool shown) {
    if (Clip* blocker = root.find("stopAction_mc")) blocker->setVisible(shown);
}

}  // namespace

void registerContainerFrames(shell::GameRoot& root) {
    auto& stage = root.stage();
    for (const auto& [kind, frame] : kOpenFrames) {
        stage.onEnterFrame(kind, frame, [&root](Clip& container) {
            container.stop();
            hideTakenChildren(root, container);
            // How to work it is no more to be read once it is open and shows its prize.
            if (Clip* words = root.find(container.name() + kWordsSuffix)) words->setVisible(false);
            for (const auto& child : container.children())
                if (child->symbol().className == "RevealClip" &&
                    root.state().csk[revealNumber(*child)])
                    child->gotoAndStop(kRevealLastFrame);
        });
    }
    stage.onEnterFrame("RevealClip", kRevealBlocksFrom, [&root](Clip&) { setBlocker(root, true); });
    stage.onEnterFrame("RevealClip", kRevealPlayedAt, [&root](Clip& reveal) {
        root.state().csk[revealNumber(reveal)] = true;
        setBlocker(root, false);
    });
    stage.onEnterFrame("RevealClip", kRevealLastFrame, [&root](Clip& reveal) {
        reveal.stop();
        hideTakenChildren(root, reveal);
        if (reveal.name() == "op32") root.bindExit(reveal);
    });
}

void bindKit(shell::GameRoot& root, int k) {
    Clip* kit = root.find("kit" + std::to_string(k));
    if (!kit) return;
    kit->handCursor = true;
    kit->on(platform::EventType::Tap, "hffokit" + std::to_string(k),
            [&root, k](const platform::Event&) {
                auto& flag = root.state().chk[kFirstKitFlag + k];
                if (flag) return;
                flag = true;
                if (Clip* c = root.find("kit" + std::to_string(k))) c->gotoAndStop(2);
                root.feedback(shell::Feedback::Opening);
            });
    if (root.state().chk[kFirstKitFlag + k]) kit->gotoAndStop(2);
}

}  // namespace wrenholt::scenes
