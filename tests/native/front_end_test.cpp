// The desktop front end's own decisions: which SDL events become stage input and where, its
// command line, where the save lives, and how real time becomes the game's time.
#include <gtest/gtest.h>

#include "native/mixer_sound.hpp"
#include "native/options.hpp"
#include "native/pointer_input.hpp"
#include "native/real_time.hpp"
#include "native/window.hpp"

namespace wrenholt::native {
namespace {

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x, e.button.y = y;
    }
    return e;
}

SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

TEST(PointerInput, MouseAndTouchLandOnTheStretchedStage) {
    PointerTranslator t(1280, 720);
    // A window of another aspect: width and height scale apart.
    auto down = t.translate(mouse(SDL_MOUSEBUTTONDOWN, 320, 300), 640, 600);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, PointerInput::Kind::Down);
    EXPECT_DOUBLE_EQ(down->at.x, 640);
    EXPECT_DOUBLE_EQ(down->at.y, 360);
    auto touch = t.translate(finger(SDL_FINGERDOWN, 0.25f, 0.5f), 640, 600);
    ASSERT_TRUE(touch);
    EXPECT_DOUBLE_EQ(touch->at.x, 320);
    EXPECT_DOUBLE_EQ(touch->at.y, 360);
}

// Kept in proportion, the stage is shown in the middle of the window: a point lands where it is
// drawn, and a band beside the stage lies off it.
TEST(PointerInput, MouseAndTouchLandOnAStageKeptInProportion) {
    const SDL_Rect v = letterboxed(1280, 720, 1000, 800);
    EXPECT_EQ((std::vector<int>{v.x, v.y, v.w, v.h}), (std::vector<int>{0, 118, 1000, 563}));
    const SDL_Rect tall = letterboxed(1280, 720, 2000, 720);
    EXPECT_EQ((std::vector<int>{tall.x, tall.y, tall.w, tall.h}),
              (std::vector<int>{360, 0, 1280, 720}));
    const platform::Rect view{360, 0, 1280, 720};
    const struct {
        SDL_Event e;
        double x, y;
    } cases[] = {
        {mouse(SDL_MOUSEBUTTONDOWN, 1000, 360), 640, 360},
        {mouse(SDL_MOUSEMOTION, 360, 0), 0, 0},
        {mouse(SDL_MOUSEBUTTONUP, 100, 700), -260, 700},
        {finger(SDL_FINGERDOWN, 0.5f, 0.5f), 640, 360},
    };
    for (const auto& c : cases) {
        PointerTranslator t(1280, 720);
        auto at = t.translate(c.e, view, 2000, 720);
        ASSERT_TRUE(at);
        EXPECT_NEAR(at->at.x, c.x, 1e-3);
        EXPECT_NEAR(at->at.y, c.y, 1e-3);
    }
}

TEST(PointerInput, TheCopiesSdlMakesAndOtherButtonsAreDropped) {
    PointerTranslator t(1280, 720);
    EXPECT_FALSE(t.translate(mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), 1280, 720));
    EXPECT_FALSE(t.translate(mouse(SDL_MOUSEMOTION, 5, 5, SDL_TOUCH_MOUSEID), 1280, 720));
    EXPECT_FALSE(t.translate(mouse(SDL_MOUSEBUTTONUP, 5, 5, 0, SDL_BUTTON_RIGHT), 1280, 720));
    EXPECT_FALSE(t.translate(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID), 1280, 720));
    SDL_Event key{};
    key.type = SDL_KEYUP;
    EXPECT_FALSE(t.translate(key, 1280, 720));
}

TEST(PointerInput, TheFirstFingerLeadsUntilItLifts) {
    PointerTranslator t(1280, 720);
    using Kind = PointerInput::Kind;
    ASSERT_TRUE(t.translate(finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1), 1280, 720));
    EXPECT_FALSE(t.translate(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2), 1280, 720));
    EXPECT_FALSE(t.translate(finger(SDL_FINGERMOTION, 0.8f, 0.8f, 2), 1280, 720));
    EXPECT_EQ(t.translate(finger(SDL_FINGERMOTION, 0.2f, 0.2f, 1), 1280, 720)->kind, Kind::Move);
    EXPECT_FALSE(t.translate(finger(SDL_FINGERUP, 0.8f, 0.8f, 2), 1280, 720));
    EXPECT_EQ(t.translate(finger(SDL_FINGERUP, 0.2f, 0.2f, 1), 1280, 720)->kind, Kind::Up);
    EXPECT_EQ(t.translate(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 2), 1280, 720)->kind, Kind::Down);
}

ParsedOptions parse(std::vector<std::string> args) {
    return parseOptions(args, "/land");
}

TEST(Options, TheCommandLine) {
    auto o = parse({"--window", "800x450", "--fullscreen", "--save-dir", "/tmp/s", "/other"});
    ASSERT_TRUE(o.options) << o.message;
    EXPECT_EQ(o.options->windowWidth, 800);
    EXPECT_EQ(o.options->windowHeight, 450);
    EXPECT_TRUE(o.options->fullscreen);
    EXPECT_EQ(o.options->saveDir, "/tmp/s");
    EXPECT_EQ(o.options->contentDir, "/other");
    EXPECT_EQ(parse({}).options->contentDir, "/land");

    auto help = parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.message.find("--save-dir"), std::string::npos);
    auto version = parse({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.message.rfind("wrenholt ", 0), 0u) << version.message;

    for (auto bad : std::vector<std::vector<std::string>>{{"--window", "800"},
                                                          {"--window", "0x450"},
                                                          {"--window", "800x-1"},
                                                          {"--window", "axb"},
                                                          {"--window", "800x450x2"},
                                                          {"--frobnicate"},
                                                          {"a", "b"}}) {
        auto r = parse(bad);
        EXPECT_FALSE(r.options) << bad[0];
        EXPECT_EQ(r.status, 2) << bad[0];
        EXPECT_EQ(r.message.rfind("wrenholt: ", 0), 0u) << r.message;
    }
}

TEST(Options, TheSaveFolder) {
    struct Case {
        const char *chosen, *xdg, *home, *account, *folder;
    };
    const Case cases[] = {
        {"/chosen", "/xdg", "/home/p", "/home/a", "/chosen"},
        {"", "/xdg", "/home/p", "/home/a", "/xdg/wrenholt"},
        {"", "", "/home/p", "/home/a", "/home/p/.local/share/wrenholt"},
        {"", nullptr, "/home/p", "/home/a", "/home/p/.local/share/wrenholt"},
        {"", "relative", "/home/p", "/home/a", "/home/p/.local/share/wrenholt"},
        // HOME unset, empty or relative: the account's home, never the folder started from.
        {"", nullptr, nullptr, "/home/a", "/home/a/.local/share/wrenholt"},
        {"", nullptr, "", "/home/a", "/home/a/.local/share/wrenholt"},
        {"", nullptr, "here", "/home/a", "/home/a/.local/share/wrenholt"},
        {"", nullptr, "", nullptr, ""},
        {"", nullptr, nullptr, "", ""},
        {"", nullptr, nullptr, "relative", ""},
        {"here", nullptr, nullptr, nullptr, "here"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveFolder(c.chosen, c.xdg, c.home, c.account), c.folder)
            << (c.home ? c.home : "(no HOME)") << " " << (c.account ? c.account : "(no account)");
}

TEST(RealTime, ALongStallCountsAsOneShortStep) {
    RealTime t(1000);
    EXPECT_EQ(t.step(1041), 41);
    EXPECT_EQ(t.step(1041), 0);
    EXPECT_EQ(t.step(1041 + 3'600'000), RealTime::kLongestStep);  // an hour suspended
    EXPECT_EQ(t.step(1041 + 3'600'000 + 16), 16);
    EXPECT_EQ(t.step(5), 0) << "a clock that goes back adds nothing";
}

// The loop sleeps up to a second to the play clock's next tick: that sleep is time that
// passed, or the clock would tick once in four wakes, every 2.5 s.
TEST(RealTime, ASleepToTheNextTimerCountsWhole) {
    RealTime t(0);
    EXPECT_EQ(t.step(1003, 1000), 1003) << "woken a little late";
    EXPECT_EQ(t.step(1503, 500), 500);
    EXPECT_EQ(t.step(1503 + 3'600'000, 1000), 1000 + RealTime::kLongestStep)
        << "suspended during the sleep";
    EXPECT_EQ(t.step(1503 + 3'600'000 + 400, 0), RealTime::kLongestStep)
        << "a stall with no sleep asked for";
}

TEST(Window, TheFirstWindowHasTheStagesAspectAndFitsTheScreen) {
    int w = 0, h = 0;
    struct Case {
        int screenW, screenH, w, h;
    };
    // As large as fits 90% of the screen, larger than the stage itself too.
    for (auto c : {Case{1920, 1080, 1728, 972}, Case{1366, 700, 1120, 630},
                   Case{3840, 2160, 3456, 1944}, Case{1280, 1024, 1152, 648}}) {
        fittedWindowSize(1280, 720, c.screenW, c.screenH, w, h);
        EXPECT_EQ(w, c.w) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(h, c.h) << c.screenW << "x" << c.screenH;
    }
}

TEST(Window, F11AndAltEnterAreTheFullscreenKeysAndNothingElse) {
    auto key = [](SDL_Keycode sym, Uint16 mod) {
        SDL_Keysym k{};
        k.sym = sym;
        k.mod = mod;
        return k;
    };
    EXPECT_TRUE(isFullscreenKey(key(SDLK_F11, KMOD_NONE)));
    EXPECT_TRUE(isFullscreenKey(key(SDLK_F11, KMOD_NUM)));
    EXPECT_TRUE(isFullscreenKey(key(SDLK_RETURN, KMOD_LALT)));
    EXPECT_TRUE(isFullscreenKey(key(SDLK_KP_ENTER, KMOD_RALT)));
    EXPECT_FALSE(isFullscreenKey(key(SDLK_RETURN, KMOD_NONE)));
    EXPECT_FALSE(isFullscreenKey(key(SDLK_F11, KMOD_LCTRL)));
    EXPECT_FALSE(isFullscreenKey(key(SDLK_p, KMOD_LALT)));
    EXPECT_FALSE(isFullscreenKey(key(SDLK_m, KMOD_NONE)));
}

TEST(Sound, VolumeIsALinearGainThatClipsRatherThanWraps) {
    std::int16_t samples[] = {1000, -1000, 20000, -20000, 0};
    amplify(samples, 5, 3);
    EXPECT_EQ(samples[0], 3000);
    EXPECT_EQ(samples[1], -3000);
    EXPECT_EQ(samples[2], 32767);
    EXPECT_EQ(samples[3], -32768);
    EXPECT_EQ(samples[4], 0);
    amplify(samples, 2, 0.5f);
    EXPECT_EQ(samples[0], 1500);
}

}  // namespace
}  // namespace wrenholt::native
