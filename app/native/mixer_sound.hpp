// Sound through SDL_mixer: asset class names map to the land's WAV files, loaded on first use.
// Volume is a linear gain (1 is the file's own level, above 1 louder), applied to the samples
// once, when a sound is first played at that volume: the mixer's own volume only goes down, and
// an effect would redo the work in every buffer. Without a sound device the game plays silent.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "content/model.hpp"
#include "platform/services.hpp"

namespace wrenholt::native {

// Multiplies 16-bit samples by a gain, clipping at the limits rather than wrapping round.
void amplify(std::int16_t* samples, int count, float gain);

class MixerSound : public platform::SoundService {
  public:
    MixerSound(const content::Land& land, platform::DevLog& log);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    // The land's sounds are made at this rate: the mixer converts a sound of another rate when it
    // loads it, and that conversion drops the last few milliseconds, which a loop would skip.
    static constexpr int kRate = 22050;
    // Samples mixed at each wake-up of the sound thread, whose wake-ups were most of what a game
    // left standing costs: 2048 at 22050 Hz is 10.8 a second (1024 was 21.5). An effect waits
    // for the buffer that plays and the one mixed next: 186 ms at most, 93 ms a buffer.
    static constexpr int kBufferSamples = 2048;

    platform::SoundHandle play(const std::string& asset, double volume, int loops) override;
    void stop(platform::SoundHandle h) override;
    void stopAll() override;

  private:
    static constexpr int kChannels = 16;
    Mix_Chunk* load(const std::string& asset, float gain);

    const content::Land& land_;
    platform::DevLog& log_;
    bool open_ = false;
    std::map<std::pair<std::string, float>, Mix_Chunk*> chunks_;  // by sound and gain
    std::array<platform::SoundHandle, kChannels> playing_{};
    platform::SoundHandle lastHandle_ = 0;
};

}  // namespace wrenholt::native
