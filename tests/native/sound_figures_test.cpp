// The land's sounds as the desktop mixer decodes and plays them, mixed for a phone's speaker: the
// loop joins without a click or a gap and plays a minute before it repeats, at -18 LUFS with less
// than a third of its energy below 250 Hz; every effect stands 2 to 6 dB over it; and what the
// rules start together stays under full scale. Loudness is one channel (a phone's speaker),
// K-weighted after ITU-R BS.1770. The figures are printed, so a change of the sounds shows what it
// did.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "content/loader.hpp"
#include "native/mixer_sound.hpp"
#include "shell/feedback.hpp"
#include "shell/game_root.hpp"
#include "shell/game_state.hpp"

namespace wrenholt {
namespace {

constexpr int kRate = native::MixerSound::kRate;  // and 16-bit stereo, as the game opens the mixer
constexpr double kEffectGain = shell::kEffectVolume;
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
        auto file = land.sounds.find(asset);
        EXPECT_NE(file, land.sounds.end()) << "the land names no sound " << asset;
        if (file == land.sounds.end()) return {};
        const std::string path = land.directory + "/" + file->second;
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

// The effects heard during play and on the start pages, with the feedback sounds.
std::vector<std::string> effectNames() {
    std::vector<std::string> names{"btn", "clickSnd", "clicktake"};
    names.insert(names.end(), shell::kFeedbackSounds.begin(), shell::kFeedbackSounds.end());
    return names;
}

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

Samples scaled(Samples s, double gain) {
    for (double& v : s)
        v *= gain;
    return s;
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

// ---- K-weighted loudness (ITU-R BS.1770) --------------------------------------------------

struct Biquad {
    std::array<double, 3> b, a;
};

// The two stages as the standard publishes them for 48 kHz: the head's high shelf, then the
// revised low-frequency B-curve high-pass.
constexpr std::array<Biquad, 2> kKWeighting48k{{
    {{1.53512485958697, -2.69169618940638, 1.19839281085285},
     {1.0, -1.69065929318241, 0.73248077421585}},
    {{1.0, -2.0, 1.0}, {1.0, -1.99004745483398, 0.99007225036621}},
}};

// The same analogue prototype at another rate: both filters are bilinear images of it, so the
// 48 kHz z is (N z' + M) / (M z' + N) of the new rate's z', with N, M = 1 +- rate / 48000.
Biquad atRate(const Biquad& f, double rate) {
    const double r = rate / 48000.0, n = 1 + r, m = 1 - r;
    auto substitute = [&](const std::array<double, 3>& c) {
        return std::array<double, 3>{c[0] * n * n + c[1] * n * m + c[2] * m * m,
                                     2 * c[0] * n * m + c[1] * (n * n + m * m) + 2 * c[2] * m * n,
                                     c[0] * m * m + c[1] * m * n + c[2] * n * n};
    };
    Biquad out{substitute(f.b), substitute(f.a)};
    const double a0 = out.a[0];
    for (int i = 0; i < 3; ++i) {
        out.b[i] /= a0;
        out.a[i] /= a0;
    }
    return out;
}

Samples filtered(const Samples& in, const Biquad& f) {
    Samples out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double y = f.b[0] * in[i] + f.b[1] * x1 + f.b[2] * x2 - f.a[1] * y1 - f.a[2] * y2;
        x2 = x1;
        x1 = in[i];
        y2 = y1;
        y1 = y;
        out[i] = y;
    }
    return out;
}

Samples kWeighted(Samples s) {
    for (const auto& stage : kKWeighting48k)
        s = filtered(s, atRate(stage, kRate));
    return s;
}

double lufs(double meanSquare) {
    return -0.691 + 10 * std::log10(meanSquare);
}

// Integrated loudness: blocks of 400 ms every 100 ms, those under -70 LUFS left out, then those
// 10 LU under the rest.
double integratedLoudness(const Samples& s) {
    const Samples k = kWeighted(s);
    const auto block = static_cast<std::size_t>(0.4 * kRate), hop = block / 4;
    std::vector<double> sums(k.size() + 1, 0.0);
    for (std::size_t i = 0; i < k.size(); ++i)
        sums[i + 1] = sums[i] + k[i] * k[i];
    std::vector<double> blocks;
    for (std::size_t i = 0; i + block <= k.size(); i += hop)
        if (double z = (sums[i + block] - sums[i]) / block; lufs(z) > -70) blocks.push_back(z);
    auto meanOf = [](const std::vector<double>& v) {
        double t = 0;
        for (double z : v)
            t += z;
        return t / static_cast<double>(v.size());
    };
    if (blocks.empty()) return -70;
    const double gate = lufs(meanOf(blocks)) - 10;
    std::vector<double> kept;
    for (double z : blocks)
        if (lufs(z) > gate) kept.push_back(z);
    return lufs(meanOf(kept));
}

// How loud a short effect sounds, K-weighted: its loudest 50 ms.
double loudestLufs(const Samples& s) {
    const double r = loudest(kWeighted(s));
    return lufs(r * r);
}

// The share of the energy below the frequency, from the spectrum of the whole sound.
double shareBelow(const Samples& s, double hz) {
    std::size_t n = 1;
    while (n < s.size())
        n <<= 1;
    std::vector<std::complex<double>> x(n);
    for (std::size_t i = 0; i < s.size(); ++i)
        x[i] = s[i];
    for (std::size_t i = 1, j = 0; i < n; ++i) {  // the bit-reversed order
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = x[i + k], v = x[i + k + len / 2] * wk;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
            }
        }
    }
    double low = 0, all = 0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double e = std::norm(x[k]);
        all += e;
        if (double(k) * kRate / double(n) < hz) low += e;
    }
    return low / all;
}

Samples sine(double hz, double seconds, double amplitude = 1) {
    Samples s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / kRate);
    return s;
}

TEST(LoudnessMeter, ReadsTheStandardsTonesAndGates) {
    // A full-scale 997 Hz sine in one channel reads -3.01 LUFS (the standard's own check).
    EXPECT_NEAR(integratedLoudness(sine(997, 5)), -3.01, 0.05);
    // The head's shelf lifts the treble by about 4 dB, the high-pass takes the deep bass away.
    EXPECT_NEAR(integratedLoudness(sine(4000, 5)) - integratedLoudness(sine(997, 5)), 3.3, 0.3);
    EXPECT_NEAR(integratedLoudness(sine(30, 5)) - integratedLoudness(sine(997, 5)), -9.0, 0.4);
    // Silence and a stretch 30 dB down are gated out: the loud part alone is measured.
    Samples gated = sine(997, 4, 0.5);
    gated.resize(gated.size() * 2, 0.0);
    const Samples quiet = sine(997, 4, 0.5 / 31.6);
    gated.insert(gated.end(), quiet.begin(), quiet.end());
    EXPECT_NEAR(integratedLoudness(gated), integratedLoudness(sine(997, 4, 0.5)), 0.2);
    // The band share: a 100 Hz and a 1 kHz tone of one level share the energy half and half.
    Samples two = sine(100, 2, 0.5);
    const Samples high = sine(1000, 2, 0.5);
    for (std::size_t i = 0; i < two.size(); ++i)
        two[i] += high[i];
    EXPECT_NEAR(shareBelow(two, 250), 0.5, 0.01);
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
    EXPECT_GE(loop.size(), static_cast<std::size_t>(60 * kRate)) << "a minute before it repeats";
}

TEST_F(SoundFigures, TheLoopIsAboutMinus18LufsAtItsGainWithLittleBelow250Hz) {
    const Samples loop = decode("bgSnd");
    ASSERT_FALSE(loop.empty());
    const double loudness = integratedLoudness(scaled(loop, shell::GameState{}.bgTransForm));
    const double low = shareBelow(loop, 250);
    std::cout << "loop: " << loudness << " LUFS at its gain, " << 100 * low
              << "% of its energy below 250 Hz\n";
    EXPECT_NEAR(loudness, -18.0, 1.0);
    EXPECT_LT(low, 1.0 / 3);
}

TEST_F(SoundFigures, EveryEffectStandsTwoToSixDecibelsOverTheLoop) {
    const double music =
        integratedLoudness(scaled(decode("bgSnd"), shell::GameState{}.bgTransForm));
    for (const auto& name : effectNames()) {
        const Samples s = decode(name);
        ASSERT_FALSE(s.empty()) << name;
        const double over = loudestLufs(scaled(s, kEffectGain)) - music;
        std::cout << name << ": " << s.size() / double(kRate) << " s, loudest 50 ms " << over
                  << " dB over the loop, peak " << peak(s) * kEffectGain << "\n";
        EXPECT_GE(over, 2.0) << name;
        EXPECT_LE(over, 6.0) << name;
        EXPECT_LT(peak(s) * kEffectGain, 1.0) << name;
    }
}

// A pause stops a feedback sound only while it may still be heard.
TEST_F(SoundFigures, NoFeedbackSoundOutlastsWhatAPauseStops) {
    for (const char* name : shell::kFeedbackSounds)
        EXPECT_LE(decode(name).size() * 1000, std::size_t(shell::kFeedbackLongestMs) * kRate)
            << name;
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

// What the rules can start together, with when each starts (ms): a press plays the click and, on
// a slot, an item or a page arrow, the pick-up or the page sound; a kit opens at its tap; a
// button or dot board is solved at a tap; a holder's last piece places and solves it, and it
// opens half a second later, as the next press may come; a socket opens 400 ms after its item.
// A drop is refused or placed, never both, and no pick-up starts while the refused item flies
// back. Mixed sample by sample over the loop at its loudest.
TEST_F(SoundFigures, WhatTheRulesStartTogetherStaysUnderFullScale) {
    using Start = std::pair<const char*, int>;
    const std::vector<std::pair<const char*, std::vector<Start>>> together{
        {"the play button", {{"btn", 0}}},
        {"a pick-up", {{"clickSnd", 0}, {"clicktake", 0}}},
        {"a page turn", {{"clickSnd", 0}, {"pageSnd", 0}}},
        {"a kit opened", {{"clickSnd", 0}, {"openSnd", 0}}},
        {"a board solved by a tap", {{"clickSnd", 0}, {"solveSnd", 0}}},
        {"a holder completed, and a pick-up as it opens",
         {{"placeSnd", 0},
          {"solveSnd", 0},
          {"openSnd", 500},
          {"clickSnd", 500},
          {"clicktake", 500}}},
        {"a socket filled, and a page turn as it opens",
         {{"placeSnd", 0}, {"openSnd", 400}, {"clickSnd", 400}, {"pageSnd", 400}}},
        {"a refused drop, and a page turn at once",
         {{"refuseSnd", 0}, {"clickSnd", 20}, {"pageSnd", 20}}},
        {"a lock opening, and a page turn",
         {{"clickSnd", 0}, {"openSnd", 500}, {"clickSnd", 500}, {"pageSnd", 500}}},
    };
    const double loopPeak = peak(decode("bgSnd")) * shell::GameState{}.bgTransForm;
    for (const auto& [what, starts] : together) {
        Samples mix;
        for (const auto& [name, ms] : starts) {
            const Samples s = decode(name);
            const auto at = static_cast<std::size_t>(ms) * kRate / 1000;
            mix.resize(std::max(mix.size(), at + s.size()), 0.0);
            for (std::size_t i = 0; i < s.size(); ++i)
                mix[at + i] += kEffectGain * s[i];
        }
        const double reach = peak(mix) + loopPeak;
        std::cout << what << ": " << reach << " of full scale\n";
        EXPECT_LT(reach, 1.0) << what;
    }
}

}  // namespace
}  // namespace wrenholt
