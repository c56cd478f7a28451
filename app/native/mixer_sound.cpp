#include "mixer_sound.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace wrenholt::native {

void amplify(std::int16_t* samples, int count, float gain) {
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::clamp(samples[i] * gain, -32768.0f, 32767.0f));
}

MixerSound::MixerSound(const content::Land& land, platform::DevLog& log) : land_(land), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
        log_.line(std::string("no sound device, the game plays silent: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerSound::~MixerSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

platform::SoundHandle MixerSound::play(const std::string& asset, double volume, int loops) {
    Mix_Chunk* chunk = load(asset, static_cast<float>(std::max(volume, 0.0)));
    if (!chunk) return 0;
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel))
        ++channel;
    if (channel == kChannels) return 0;  // every channel busy: this sound is dropped
    if (Mix_PlayChannel(channel, chunk, loops) < 0) return 0;
    playing_[channel] = ++lastHandle_;
    return lastHandle_;
}

void MixerSound::stop(platform::SoundHandle h) {
    // A handle names one playback: once it ended, its channel may carry another sound.
    for (int channel = 0; open_ && h > 0 && channel < kChannels; ++channel)
        if (playing_[channel] == h) Mix_HaltChannel(channel);
}

void MixerSound::stopAll() {
    if (open_) Mix_HaltChannel(-1);
}

Mix_Chunk* MixerSound::load(const std::string& asset, float gain) {
    if (!open_) return nullptr;
    if (auto it = chunks_.find({asset, gain}); it != chunks_.end()) return it->second;
    auto file = land_.sounds.find(asset);
    Mix_Chunk* chunk = nullptr;
    if (file != land_.sounds.end()) {
        auto path = (std::filesystem::path(land_.directory) / file->second).string();
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) log_.line("cannot play " + path + ": " + Mix_GetError());
        // Loaded in the device's format, which was opened as signed 16-bit.
        else if (gain != 1)
            amplify(reinterpret_cast<std::int16_t*>(chunk->abuf), static_cast<int>(chunk->alen / 2),
                    gain);
    }
    chunks_[{asset, gain}] = chunk;
    return chunk;
}

}  // namespace wrenholt::native
