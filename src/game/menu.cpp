#include "game/menu.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

#include "game/hint_words.hpp"
#include "game/thing_names.hpp"
#include "inventory/inventory.hpp"

namespace wrenholt::game {

using platform::Clip;
using platform::EventType;

namespace {

constexpr const char* kOverlay = "pauseBg";
constexpr const char* kMenuLabel = "menu";
constexpr std::array<const char*, 4> kPages{"hint", "journal", "map", "settings"};
constexpr int kHintLevels = 3;
constexpr const char* kMapPrefix = "map_";
constexpr int kVolumeStep = 25;
constexpr const char* kJournalClue = "JournalClue";  // its frames: the views' clues, by view label
constexpr const char* kForPrefix = "for_";
constexpr const char* kCarriedLabel = "carried";
constexpr const char* kThingPrefix = "journal_thing";
constexpr const char* kLook = "journal_look";

void onPress(Clip* c, const char* id, std::function<void()> fn) {
    if (!c) return;
    c->handCursor = true;
    c->on(EventType::Press, id, [fn = std::move(fn)](const platform::Event&) { fn(); });
}

}  // namespace

Menu::Menu(shell::GameRoot& root, navigation::Dispatcher& dispatcher)
    : root_(root), dispatcher_(dispatcher) {
    for (int n = 1; n <= shell::kJournal; ++n)
        journalKeys_[static_cast<size_t>(n)] = "journal" + std::to_string(n);
}

void Menu::readLand() {
    const content::Land& land = root_.stage().land();
    hints_.emplace(land, gameRules());
    if (const auto* pic = land.find(kJournalClue))
        for (const auto& [view, frame] : pic->labels)
            for (const auto& copy : pic->children)
                if (copy.span.covers(frame) && copy.name.rfind(kForPrefix, 0) == 0)
                    clueViews_[view].push_back(copy.name.substr(std::string_view(kForPrefix).size()));
    const auto* symbol = land.find("pMsg");
    const int frames = symbol ? symbol->frameCount : 1;
    for (int f = 1; f <= frames; ++f)
        root_.stage().onEnterFrame("pMsg", f, [this](Clip& overlay) { bind(overlay); });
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
    if (overlay.currentLabel() == "hint") {
        showHint(overlay, 1);
        onPress(overlay.find("hint_more"), "moreHint", [this] {
            if (Clip* o = root_.find(kOverlay)) showHint(*o, std::min(hintLevel_ + 1, kHintLevels));
        });
    }
    if (overlay.currentLabel() == "map") showMap(overlay);
    if (overlay.currentLabel() == "journal") {
        journalPage_ = 0;
        showJournal(overlay);
        onPress(overlay.find("journal_more"), "morePage", [this] {
            ++journalPage_;
            if (Clip* o = root_.find(kOverlay)) showJournal(*o);
        });
        onPress(overlay.find("journal_carried"), "openPage", [this] { open(kCarriedLabel); });
    }
    if (overlay.currentLabel() == kCarriedLabel) {
        showCarried(overlay);
        onPress(overlay.find("journal_clues"), "openPage", [this] { open("journal"); });
        for (int n = 1; Clip* cell = overlay.find(kThingPrefix + std::to_string(n)); ++n)
            onPress(cell, "lookAtThing", [this, n] { lookAt(n); });
        onPress(overlay.find(kLook), "closeLook", [this] { lookAt(0); });
    }
    if (overlay.currentLabel() == "settings") {
        showSettings(overlay);
        auto step = [](int& v, int by) { v = std::clamp(v + by, 0, 100); };
        onPress(overlay.find("music_down"), "settingStep",
                [=, this] { changeSettings([&](auto& p) { step(p.music, -kVolumeStep); }); });
        onPress(overlay.find("music_up"), "settingStep",
                [=, this] { changeSettings([&](auto& p) { step(p.music, kVolumeStep); }); });
        onPress(overlay.find("effects_down"), "settingStep",
                [=, this] { changeSettings([&](auto& p) { step(p.effects, -kVolumeStep); }); });
        onPress(overlay.find("effects_up"), "settingStep",
                [=, this] { changeSettings([&](auto& p) { step(p.effects, kVolumeStep); }); });
        onPress(overlay.find("idle_btn"), "settingStep",
                [this] { changeSettings([](auto& p) { p.idlePause = !p.idlePause; }); });
        onPress(overlay.find("vibrate_btn"), "settingStep",
                [this] { changeSettings([](auto& p) { p.vibration = !p.vibration; }); });
        onPress(overlay.find("stage_btn"), "settingStep", [this] {
            changeSettings([](auto& p) { p.keepProportions = !p.keepProportions; });
        });
    }
    // every press on the overlay bubbles here, after its control had its say
    overlay.on(EventType::Press, "pressOnOverlay", [this](const platform::Event&) {
        if (invisible()) root_.resumeGame();
    });
}

void Menu::showMap(Clip& overlay) {
    const auto& s = root_.state();
    const std::string here = root_.currentLabel();
    const std::string standing = overlay.find(kMapPrefix + here) ? here : s.pFrame;
    for (const auto& child : overlay.children()) {
        const std::string& name = child->name();
        if (name.rfind(kMapPrefix, 0) != 0) continue;
        const std::string label = name.substr(std::string_view(kMapPrefix).size());
        const auto n = static_cast<size_t>(std::atoi(label.c_str() + 1));
        child->setVisible(n >= 1 && n < s.visited.size() && s.visited[n]);
        child->gotoAndStop(label == standing ? 2 : 1);
        onPress(child.get(), "mapJump", [this, label] { jump(label); });
    }
}

void Menu::jump(const std::string& label) {
    const bool seen = !invisible();  // after a deactivate the press only resumes
    root_.resumeGame();
    if (seen && root_.isSceneLabel(label) && label != root_.currentLabel())
        dispatcher_.walkTo(label);
}

std::vector<int> Menu::journal() const {
    const auto& s = root_.state();
    std::vector<int> order;
    auto seen = [&](int f) {
        if (std::find(order.begin(), order.end(), f) != order.end()) return false;
        if (f >= 1 && f <= shell::kHints) return bool(s.hint[static_cast<size_t>(f)]);
        const int view = f - shell::kHints;
        const std::string label = "s" + std::to_string(view);
        if (view < 1 || view > shell::kViews || !s.visited[static_cast<size_t>(view)] ||
            !clueViews_.count(label))
            return false;
        for (int g = 1; g <= shell::kHints; ++g)  // a clue scene is listed by its flag
            if (hints_->clueView("hint" + std::to_string(g)) == label) return false;
        return true;
    };
    if (auto* store = root_.services().store)
        for (int n = 1; n <= shell::kJournal; ++n)
            if (auto v = store->get(journalKeys_[static_cast<size_t>(n)]))
                if (int f = platform::toInt(*v); seen(f)) order.push_back(f);
    for (int f = 1; f <= shell::kHints; ++f)
        if (seen(f)) order.push_back(f);
    for (int view = 1; view <= shell::kViews; ++view)
        if (seen(shell::kHints + view)) order.push_back(shell::kHints + view);
    if (order.size() > shell::kJournal) order.resize(shell::kJournal);
    return order;
}

std::pair<std::string, std::vector<std::string>> Menu::entry(int n) const {
    const std::string view = n <= shell::kHints ? hints_->clueView("hint" + std::to_string(n))
                                                : "s" + std::to_string(n - shell::kHints);
    auto it = clueViews_.find(view);
    return {view, it == clueViews_.end() ? std::vector<std::string>{} : it->second};
}

void Menu::noteClues() {
    auto* store = root_.services().store;
    if (!store) return;
    const auto order = journal();
    for (size_t n = 1; n <= shell::kJournal; ++n) {
        const auto& key = journalKeys_[n];
        if (n <= order.size()) {
            const platform::Value v(order[n - 1]);
            if (store->get(key) != v) store->set(key, v);
        } else if (store->get(key)) {
            store->remove(key);
        }
    }
}

void Menu::showJournal(Clip& overlay) {
    constexpr double kUsedAlpha = 0.35;  // a used clue's copy fades, beside the words that say so
    const auto& s = root_.state();
    std::vector<std::pair<std::string, std::string>> rows;  // a view and a lock or board
    for (int f : journal())
        for (const auto& [view, fors] = entry(f); const auto& what : fors) rows.emplace_back(view, what);
    size_t perPage = 0;
    while (overlay.find("journal_txt" + std::to_string(perPage + 1))) ++perPage;
    if (perPage == 0) return;
    const size_t pages = std::max<size_t>(1, (rows.size() + perPage - 1) / perPage);
    const size_t first = static_cast<size_t>(journalPage_) % pages * perPage;
    if (Clip* more = overlay.find("journal_more")) more->setVisible(pages > 1);
    for (size_t n = 1; n <= perPage; ++n) {
        const size_t i = first + n - 1;
        const bool shown = i < rows.size();
        if (Clip* row = overlay.find("journal_txt" + std::to_string(n)))
            row->setText(shown ? std::to_string(i + 1) + ". " +
                                     hints_->journalLine(s, rows[i].first, rows[i].second)
                               : std::string(i == 0 ? say("journal.empty") : ""));
        if (Clip* pic = overlay.find("journal_pic" + std::to_string(n))) {
            pic->setVisible(shown);
            if (!shown) continue;
            pic->gotoAndStop(rows[i].first);
            pic->setAlpha(hints_->used(s, rows[i].second) ? kUsedAlpha : 1.0);
        }
    }
}

std::vector<int> Menu::carried() const {
    const auto& s = root_.state();
    std::vector<int> codes;
    for (int slot = 1; slot <= shell::kSlots; ++slot)
        if (const int code = s.isetArr.intAt(slot); !carriedName(code).empty())
            codes.push_back(code);
    return codes;
}

std::string Menu::carriedName(int code, bool look) const {
    const int k = code - inventory::kCodeOffset;
    std::string name;
    if (k >= 1 && k <= shell::kSetsInPlay) {
        const int have = root_.state().tNo[static_cast<size_t>(k)];
        name = say(look ? "carried.look" : "carried.set",
                   {{"things", std::string(setName(k, true))},
                    {"have", std::to_string(have)},
                    {"count", std::to_string(shell::kPiecesInSet[static_cast<size_t>(k)])}});
    } else if (!itemName(k).empty()) {
        name = say("carried.item", {{"thing", std::string(itemName(k))}});
    }
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void Menu::showCarried(Clip& overlay) {
    const auto codes = carried();
    for (int n = 1; Clip* cell = overlay.find(kThingPrefix + std::to_string(n)); ++n) {
        const bool shown = static_cast<size_t>(n) <= codes.size();
        cell->setVisible(shown);
        if (shown) cell->gotoAndStop(codes[static_cast<size_t>(n - 1)]);
        const int code = shown ? codes[static_cast<size_t>(n - 1)] : inventory::kEmptyCode;
        if (Clip* name = overlay.find(kThingPrefix + std::string("_txt") + std::to_string(n)))
            name->setText(shown ? carriedName(code)
                                : std::string(n == 1 ? say("carried.none") : ""));
        if (Clip* count = overlay.find(kThingPrefix + std::string("_count") + std::to_string(n))) {
            const int set = code - inventory::kCodeOffset;
            const bool isSet = set >= 1 && set <= shell::kSetsInPlay;
            count->setVisible(isSet);
            if (isSet) count->setText(std::to_string(root_.state().tNo[static_cast<size_t>(set)]));
        }
    }
    if (Clip* look = overlay.find(kLook)) look->setVisible(false);
}

void Menu::lookAt(int n) {
    if (invisible()) {
        root_.resumeGame();
        return;
    }
    Clip* overlay = root_.find(kOverlay);
    Clip* look = overlay ? overlay->find(kLook) : nullptr;
    if (!look) return;
    const auto codes = carried();
    const bool shown = n >= 1 && static_cast<size_t>(n) <= codes.size();
    look->setVisible(shown);
    if (!shown) return;
    const int code = codes[static_cast<size_t>(n - 1)];
    if (Clip* pic = look->find("journal_look_pic")) pic->gotoAndStop(code);
    if (Clip* name = look->find("journal_look_txt")) name->setText(carriedName(code, true));
}

void Menu::showSettings(Clip& overlay) {
    const auto p = root_.playerSettings();
    auto show = [&](const char* name, const std::string& text) {
        if (Clip* field = overlay.find(name)) field->setText(text);
    };
    auto percent = [](int v) { return v == 0 ? std::string("off") : std::to_string(v) + "%"; };
    show("music_txt", "Music: " + percent(p.music));
    show("effects_txt", "Effects: " + percent(p.effects));
    show("idle_txt", std::string("Pause when left idle: ") + (p.idlePause ? "on" : "off"));
    show("vibrate_txt", std::string("Vibrate on phones: ") + (p.vibration ? "on" : "off"));
    show("stage_txt",
         std::string("Web page: ") + (p.keepProportions ? "keep proportions" : "fill the screen"));
}

void Menu::changeSettings(const std::function<void(shell::PlayerSettings&)>& change) {
    if (invisible()) {
        root_.resumeGame();
        return;
    }
    auto p = root_.playerSettings();
    change(p);
    root_.setPlayerSettings(p);
    if (Clip* overlay = root_.find(kOverlay)) showSettings(*overlay);
}

void Menu::showHint(Clip& overlay, int level) {
    hintLevel_ = level;
    Clip* field = overlay.find("hint_txt");
    if (!field) return;
    auto step = hints_->next(root_.state(), root_.currentLabel());
    field->setText(step ? hints_->text(*step, level) : say("none"));
}

}  // namespace wrenholt::game
