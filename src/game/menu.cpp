#include "game/menu.hpp"

#include <array>
#include <functional>

namespace wrenholt::game {

using platform::Clip;
using platform::EventType;

namespace {

constexpr const char* kOverlay = "pauseBg";
constexpr const char* kMenuLabel = "menu";
constexpr std::array<const char*, 4> kPages{"hint", "journal", "map", "settings"};

void onPress(Clip* c, const char* id, std::function<void()> fn) {
    if (!c) return;
    c->handCursor = true;
    c->on(EventType::Press, id, [fn = std::move(fn)](const platform::Event&) { fn(); });
}

}  // namespace

Menu::Menu(shell::GameRoot& root) : root_(root) {
    const auto* symbol = root.stage().land().find("pMsg");
    const int frames = symbol ? symbol->frameCount : 1;
    for (int f = 1; f <= frames; ++f)
        root.stage().onEnterFrame("pMsg", f, [this](Clip& overlay) { bind(overlay); });
}

void Menu::afterResume() {
    if (Clip* overlay = root_.find(kOverlay)) overlay->gotoAndStop(kMenuLabel);
}

bool Menu::invisible() {
    Clip* overlay = root_.find(kOverlay);
    return overlay && overlay->alpha() == 0;
}

void Menu::open(const std::string& page) {
    if (invisible()) {
        root_.resumeGame();
        return;
    }
    if (Clip* overlay = root_.find(kOverlay)) overlay->gotoAndStop(page);
}

// Each frame of the overlay makes its own controls afresh, so each entry binds what it shows.
void Menu::bind(Clip& overlay) {
    overlay.stop();
    for (const char* page : kPages)
        onPress(overlay.find(std::string("menu_") + page), "openPage",
                [this, page] { open(page); });
    onPress(overlay.find("menu_back"), "backToMenu", [this] { open(kMenuLabel); });
    if (Clip* backdrop = overlay.find("menu_page"))
        backdrop->on(EventType::Press, "pressOnPage", [this](const platform::Event&) {
            if (invisible()) root_.resumeGame();
        });
}

}  // namespace wrenholt::game
