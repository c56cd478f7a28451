// The land's sounds as the desktop mixer decodes and plays them: the loop joins without a click or
// a gap, the click sits close to the music, and a click, a pick-up and the loop heard together stay
// under full scale. The figures are printed, so a change of the sounds shows what it did.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "content/loader.hpp"
#include "native/mixer_sound.hpp"
#include "shell/game_state.hpp"

namespace wrenholt {
namespace {

constexpr int kRate = native::MixerSound::kRate;  // and 16-bit stereo, as the game opens the mixer
constexpr double kEffectGain = 3;                 // every effect plays at 3 (GameRoot::playSound)
constexpr double kWindow = 0.05;  // how long a stretch of sound is heard as one loudness

// One channel of a sound as the mixer holds it, in full-scale units.
using Samples = std::vector<double>;

class SoundFigures : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0)
            << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static Samples decode(const std::string& asset) {
        static const content::Land land = content::loadLand(WRENHOLT_LAND_DIR);
        const std::string path = land.directory + "/" + land.sounds.at(asset);
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        Samples out;
        if (!chunk) return out;
        const auto* s = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        for (Uint32 i = 0; i + 1 < chunk->alen / 2; i += 2)
            out.push_back(s[i] / 32768.0);
        Mix_FreeChunk(chunk);
        return out;
    }
};

double peak(const Samples& s) {
    double p = 0;
    for (double v : s)
        p = std::max(p, std::abs(v));
    return p;
}

double rms(const Samples& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// How loud a short effect sounds: the RMS of its loudest 50 ms.
double loudest(const Samples& s) {
    const auto w = static_cast<std::size_t>(kRate * kWindow);
    double best = 0;
    for (std::size_t i = 0; i + w <= s.size(); i += w / 10)
        best = std::max(best, rms(s, i, w));
    return s.size() < w ? rms(s, 0, s.size()) : best;
}

double dB(double ratio) {
    return 20 * std::log10(ratio);
}

TEST_F(SoundFigures, TheLoopJoinsItsEndToItsStartWithoutAStepOrAGap) {
    const Samples loop = decode("bgSnd");
    ASSERT_GT(loop.size(), static_cast<std::size_t>(kRate));
    // The step across the seam is no larger than the steps the music takes anyway.
    std::vector<double> steps;
    for (std::size_t i = 1; i < loop.size(); ++i)
        steps.push_back(std::abs(loop[i] - loop[i - 1]));
    std::sort(steps.begin(), steps.end());
    const double usual = steps[steps.size() * 999 / 1000];
    const double seam = std::abs(loop.front() - loop.back());
    // A decoder that keeps the encoder's padding puts a stretch of near silence at either end.
    const auto w = static_cast<std::size_t>(kRate * 0.02);
    const double whole = rms(loop, 0, loop.size());
    const double head = rms(loop, 0, w), tail = rms(loop, loop.size() - w, w);
    std::cout << "loop: " << loop.size() / double(kRate) << " s, step over the seam " << seam
              << " (99.9% of the steps inside are below " << usual << "), first and last 20 ms at "
              << dB(head / whole) << " and " << dB(tail / whole) << " dB against the whole\n";
    EXPECT_LE(seam, usual);
    EXPECT_GT(head, whole / 4);
    EXPECT_GT(tail, whole / 4);
}

TEST_F(SoundFigures, TheClickIsAtMostSixDecibelsAboveTheMusicAndNothingClipsTogether) {
    const double loopGain = shell::GameState{}.bgTransForm;
    const Samples loop = decode("bgSnd"), click = decode("clickSnd"), take = decode("clicktake"),
                  button = decode("btn");
    ASSERT_FALSE(loop.empty() || click.empty() || take.empty() || button.empty());
    const double music = rms(loop, 0, loop.size()) * loopGain;
    const double clickAbove = dB(loudest(click) * kEffectGain / music);
    const double takeAbove = dB(loudest(take) * kEffectGain / music);
    // At their peaks all at the same instant: the worst a mix of the three can do.
    const double together = kEffectGain * (peak(click) + peak(take)) + loopGain * peak(loop);
    std::cout << "music " << dB(music) << " dBFS; click " << clickAbove << " dB and pick-up "
              << takeAbove << " dB above it; click + pick-up + loop at their peaks " << together
              << " of full scale; button alone " << peak(button) * kEffectGain << "\n";
    EXPECT_LE(clickAbove, 6.0);
    EXPECT_GT(clickAbove, -6.0) << "a click lost under the music";
    EXPECT_LT(together, 1.0);
    EXPECT_LT(peak(button) * kEffectGain, 1.0);
}

}  // namespace
}  // namespace wrenholt
