// The game in the browser: the page feeds it the land's documents, pointer, keys and time, and
// draws the list it hands back with Canvas 2D. Every export is one call from the page (page/).
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "content/art_near.hpp"
#include "content/loader.hpp"
#include "draw_list_json.hpp"
#include "game/feedback.hpp"
#include "game/game.hpp"
#include "game/inspect.hpp"
#include "game/json_text.hpp"
#include "render/damage_rules.hpp"
#include "render/motion.hpp"
#include "web_services.hpp"

namespace {

using namespace wrenholt;

struct Web {
    content::Land land;
    web::WebStore store;
    web::WebSound sound;
    web::WebVibrate vibrate;
    web::WebBrowser browser;
    web::ConsoleLog log;
    platform::NoAdverts adverts;
    platform::AppNotices notices;
    std::unique_ptr<game::Game> game;
    std::unique_ptr<game::Feedback> feedback;
    render::DrawList list;
    render::Motion motion;
    platform::MotionCues cues;
    web::DrawListText listText;
    bool landFinished = false;  // every document read and checked (wh_finish_land)
    int artShownFor = 0;  // the root frame whose nearby art the page was last told of
    std::string answer;   // the last text handed to the page; valid until the next call
};

Web& page() {
    static Web w;
    return w;
}

const char* answer(std::string text) {
    page().answer = std::move(text);
    return page().answer.c_str();
}

}  // namespace

extern "C" {

// Adds one document of the land, `length` bytes the page wrote into memory it took with malloc
// (a string argument would be copied onto the stack, which a large land overflows); returns the
// error line, or "" when it was read.
EMSCRIPTEN_KEEPALIVE const char* wh_add_document(const char* file, const char* text, int length) {
    try {
        content::readDocument(page().land, std::string(file),
                              std::string(text, static_cast<std::size_t>(length)));
        return answer("");
    } catch (const content::LoadError& e) {
        return answer(e.what());
    } catch (const std::bad_alloc&) {
        return answer(std::string(file) +
                      ": too large for the memory this browser leaves the page");
    }
}

// Every document is in: the checks of the whole land, then, for a game launched on its start
// frames, what the game reads of the whole of it. Returns the error line, or "".
EMSCRIPTEN_KEEPALIVE const char* wh_finish_land() {
    auto& w = page();
    try {
        content::finishLand(w.land, "land");
    } catch (const content::LoadError& e) {
        return answer(e.what());
    } catch (const std::bad_alloc&) {
        return answer("land: too large for the memory this browser leaves the page");
    }
    w.landFinished = true;
    if (w.game) {
        w.game->readWholeLand();
        w.artShownFor = 0;  // the views near the one shown may be among the rest
    }
    return answer("");
}

// Launches the game on what local storage holds of it (a JSON object of its keys to their
// texts): on the whole land when wh_finish_land was called, else on the documents of its start
// frames, the rest to follow. Answers {"error": …} for a land that cannot be played, else what
// was found: {"found": "nothing" | "game" | "damaged", "why": …}.
EMSCRIPTEN_KEEPALIVE const char* wh_launch(const char* storedJson) {
    auto& w = page();
    if (!w.land.find(w.land.rootSymbol))
        return answer(nlohmann::json{{"error", "land: no symbol \"" + w.land.rootSymbol +
                                                   "\" for the root in its first documents"}}
                          .dump());
    web::Entries stored;
    auto parsed = game::parseJsonText(storedJson);
    if (parsed.value.is_object())
        for (const auto& [key, text] : parsed.value.items())
            if (text.is_string()) stored[key] = text.get<std::string>();
    auto loaded = w.store.load(stored);
    const char* found = loaded.found == web::WebStore::Found::Game      ? "game"
                        : loaded.found == web::WebStore::Found::Damaged ? "damaged"
                                                                        : "nothing";
    if (loaded.found == web::WebStore::Found::Damaged)
        w.log.line("the saved game cannot be played from (" + loaded.why +
                   "); it is kept aside and a new game starts");
    w.game = std::make_unique<game::Game>(
        w.land,
        platform::Services{&w.store, &w.sound, &w.adverts, &w.browser, &w.log, &w.notices,
                           &w.vibrate},
        w.landFinished ? game::LandRead::Whole : game::LandRead::StartFrames);
    w.feedback = std::make_unique<game::Feedback>(*w.game);
    return answer(nlohmann::json{{"found", found}, {"why", loaded.why}}.dump());
}

// Milliseconds until the game next needs time to pass (a frame while something moves, else its
// next timer), or -1 when nothing waits.
EMSCRIPTEN_KEEPALIVE double wh_next_wake() {
    auto& stage = page().game->stage();
    auto due = stage.nextWakeTime();
    return due ? static_cast<double>(std::max<platform::Millis>(*due - stage.now(), 0)) : -1;
}

EMSCRIPTEN_KEEPALIVE void wh_advance(double ms) {
    page().game->stage().advance(static_cast<platform::Millis>(ms));
}

// kind: 0 down, 1 move, 2 up; stage coordinates. The game hears no input before its land is
// whole (the page holds it until then).
EMSCRIPTEN_KEEPALIVE void wh_pointer(int kind, double x, double y) {
    if (!page().landFinished) return;
    auto& stage = page().game->stage();
    if (kind == 0)
        stage.pointerDown({x, y});
    else if (kind == 2)
        stage.pointerUp({x, y});
    else
        stage.pointerMove({x, y});
}

EMSCRIPTEN_KEEPALIVE void wh_key(int code) {
    if (!page().landFinished) return;
    page().game->stage().keyUp(code);
}

// kind: 0 idle, 1 deactivate, 2 activate.
EMSCRIPTEN_KEEPALIVE void wh_notice(int kind) {
    if (!page().landFinished) return;
    using K = platform::AppNotices::Kind;
    page().notices.raise(kind == 0 ? K::Idle : kind == 1 ? K::Deactivate : K::Activate);
    page().game->stage().drain();
}

EMSCRIPTEN_KEEPALIVE int wh_idle_seconds() {
    return page().notices.idleThresholdSeconds();
}

// What changed in the draw list since the last call (see DrawListText), with the motion of the
// page's time `now` (ms) on it, or "" when the picture did not change.
EMSCRIPTEN_KEEPALIVE const char* wh_draw_list(double now) {
    auto& w = page();
    const bool changed = w.list.update(w.game->stage());
    w.feedback->collect(w.cues);
    const render::DrawList& shown = w.motion.step(now, w.list, changed, w.game->stage(), w.cues);
    return answer(w.motion.changed() ? w.listText.change(shown) : "");
}

// Milliseconds from the page's time `now` until the motion next moves, or -1 when it waits for
// nothing.
EMSCRIPTEN_KEEPALIVE double wh_motion_wake(double now) {
    auto next = page().motion.nextStep(now);
    return next ? *next : -1;
}

// Motion off: every picture is the stage's own (a player who asks for less motion, a test that
// asks for still frames).
EMSCRIPTEN_KEEPALIVE void wh_set_motion(int on) {
    page().motion.setEnabled(on != 0);
}

// 1 when a long press of a finger starting at the stage point asks to be shown what can be
// tapped; the page asks as the press starts, before wh_pointer.
EMSCRIPTEN_KEEPALIVE int wh_hint_control(double x, double y) {
    return page().feedback->hintControlAt({x, y});
}

// The finger stayed long enough: the next picture rings what can be tapped.
EMSCRIPTEN_KEEPALIVE void wh_show_tappable() {
    page().feedback->showTappable();
}

// When the view changed since the last call, {"files": the SVG files of the view shown and of
// the views one hotspot away, "views": [file, x, y, w, h, sx, sy, tx, ty] of the pictures those
// views show where the land places them, their backdrops first (content::picturesNear)}; else "".
EMSCRIPTEN_KEEPALIVE const char* wh_art_near() {
    auto& w = page();
    int frame = w.game->stage().root().currentFrame();
    if (frame == w.artShownFor) return answer("");
    w.artShownFor = frame;
    nlohmann::json views = nlohmann::json::array();
    for (const content::PlacedPicture& p : content::picturesNear(w.land, frame)) {
        const auto &box = p.art->box, &t = p.transform;
        views.push_back({p.art->file, box[0], box[1], box[2], box[3], t[0], t[1], t[2], t[3]});
    }
    return answer(
        nlohmann::json{{"files", content::artNear(w.land, frame)}, {"views", views}}.dump());
}

EMSCRIPTEN_KEEPALIVE int wh_hand_cursor(double x, double y) {
    return page().game->stage().handCursorAt({x, y});
}

// What to write to local storage now, as a JSON array of [key, text] (text null: remove the
// key), in order; "" when nothing waits. The page answers with wh_store_written.
EMSCRIPTEN_KEEPALIVE const char* wh_store_writes() {
    auto writes = page().store.writes();
    if (writes.empty()) return answer("");
    nlohmann::json list = nlohmann::json::array();
    for (auto& [key, text] : writes)
        list.push_back({key, text ? nlohmann::json(*text) : nlohmann::json(nullptr)});
    return answer(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// How many of those writes went through; the others wait for the next flush.
EMSCRIPTEN_KEEPALIVE void wh_store_written(int done) {
    page().store.written(static_cast<std::size_t>(std::max(done, 0)));
}

EMSCRIPTEN_KEEPALIVE const char* wh_scene() {
    return answer(page().game->stage().root().currentLabel());
}

// An element as the headless driver shows it, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* wh_element(const char* name) {
    platform::Clip* c = game::findElement(page().game->stage(), name);
    return answer(c ? game::elementJson(*c).dump() : "");
}

// The land's colour beyond the stage, as CSS: the page's background and the browser's chrome.
EMSCRIPTEN_KEEPALIVE const char* wh_background() {
    const auto& c = page().land.background;
    auto byte = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return answer(css);
}

// The player's choice of stage on the page: 1 letterboxed in proportion, 0 stretched to fill.
EMSCRIPTEN_KEEPALIVE int wh_keep_proportions() {
    return page().game->root().playerSettings().keepProportions ? 1 : 0;
}

// How the page finds what to repaint, as the native painter does (see render::DamageRules).
EMSCRIPTEN_KEEPALIVE const char* wh_damage_rules() {
    using R = render::DamageRules;
    return answer(nlohmann::json{{"margin", R::kMargin},
                                 {"lookAhead", R::kLookAhead},
                                 {"mostRects", R::kMostRects},
                                 {"mostlyChanged", R::kMostlyChanged}}
                      .dump());
}

EMSCRIPTEN_KEEPALIVE int wh_stage_width() {
    return page().land.width;
}
EMSCRIPTEN_KEEPALIVE int wh_stage_height() {
    return page().land.height;
}
}
