// The way out and the score: the exit opens in the last scene, the ending picture shows for a
// second, then the score from the play clock; and the three outside links.
#include <cmath>
#include <string>

#include "shell/game_root.hpp"
#include "shell/root_frames.hpp"
#include "shell/settings.hpp"

namespace wrenholt::shell {

using platform::Clip;
using platform::EventType;

namespace {

constexpr platform::Millis kExitMs = 500, kEndingMs = 1000;
constexpr std::int32_t kLowestScore = 100;
// With no maker's site the logo opens the game's own page about itself, shipped beside the game
// as the walkthrough is: the page's own site's home would be a second game on the same save.
constexpr const char* kOwnAboutPage = "/about/wrenholt";

std::string makerHomePage() {
    const std::string host = settings::kMakerHost;
    return host.empty() ? kOwnAboutPage : host + "/";
}

}  // namespace

std::int32_t scoreFor(std::int32_t seconds) {
    if (seconds <= 0) return kLowestScore;
    double score = std::floor(60.0 / seconds * 100000.0 + 0.5);
    return score < kLowestScore ? kLowestScore : static_cast<std::int32_t>(score);
}

void GameRoot::registerEndingFrames() {
    const std::string& root = stage_.land().rootSymbol;
    stage_.onEnterFrame(root, kEndingFrame, [this](Clip& c) {
        c.stop();
        stage_.delay(kEndingMs, [this] { gotoLabel("gameover"); });  // goverfun
    });
    stage_.onEnterFrame(root, kScoreFrame, [this](Clip& c) {
        c.stop();
        if (Clip* again = find("pAgain_btn"))
            again->on(EventType::Press, "onFun2",
                      [this](const platform::Event&) { gotoLabel("startPage"); });
        services_.store->remove("savedValue");
        stopClock();
        if (services_.sound) services_.sound->stopAll();
        state_.bgChannel = 0;
        state_.gameScore = scoreFor(state_.tim);
        if (Clip* text = find("score_txt")) text->setText(std::to_string(state_.gameScore));
    });
    stage_.onEnterFrame("LogoLinkClip", 1, [this](Clip& link) {
        Clip* logo = link.child("logo_mc");
        if (!logo) return;
        logo->handCursor = true;
        logo->on(EventType::Press, "logoLink", [this](const platform::Event&) {
            if (services_.browser) services_.browser->open(makerHomePage(), "_blank");
        });
    });
    stage_.onEnterFrame("StoreLinkClip", 1, [this](Clip& link) {
        link.stop();
        if (Clip* store = link.child("android_btn"))
            store->on(EventType::Press, "storeLink", [this](const platform::Event&) {
                if (services_.browser)
                    services_.browser->open(
                        std::string(settings::kStoreHost) + "/store/apps/developer?id=Quillmarsh",
                        "");
            });
    });
}

void GameRoot::bindExit(Clip& reveal) {
    Clip* exit = reveal.child(kExitControl);
    if (!exit) return;
    exit->handCursor = true;
    exit->on(EventType::Press, "funkhit6", [this](const platform::Event&) {
        exitPressed_ = true;
        stage_.delay(kExitMs, [this] {
            clearList();
            gotoLabel("fin");
        });
    });
}

// The game is over from the press on the exit: the clock runs out its last half second, but
// nothing pauses, mutes, saves or starts again until the start page.
bool GameRoot::inPlay() const {
    const int frame = stage_.root().currentFrame();
    return !exitPressed_ && frame >= kFirstScene && frame < kEndingFrame;
}

void GameRoot::walkfun() {
    if (services_.browser)
        services_.browser->open(std::string(settings::kMakerHost) + "/walkthrough/wrenholt/12702",
                                "");
}

}  // namespace wrenholt::shell
