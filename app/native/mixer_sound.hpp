// Sound through SDL_mixer: asset class names map to the land's WAV files, loaded on first use.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "content/model.hpp"
#include "platform/services.hpp"

namespace wrenholt::native {

// Sound through SDL_mixer; without a sound device the game carries on silent.
class MixerSound : public platform::SoundService {
  public:
    MixerSound(const content::Land& land, platform::DevLog& log) : land_(land) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log.line(std::string("no sound: ") + Mix_GetError());
            return;
        }
        Mix_AllocateChannels(16);
        open_ = true;
    }
    ~MixerSound() override {
        for (auto& [name, chunk] : chunks_)
            Mix_FreeChunk(chunk);
        if (open_) Mix_CloseAudio();
    }
    platform::SoundHandle play(const std::string& asset, double volume, int loops) override {
        Mix_Chunk* chunk = load(asset);
        if (!chunk) return 0;
        int channel = Mix_PlayChannel(-1, chunk, loops);
        if (channel < 0) return 0;
        // The gain above 1 of the rules is heard as full volume.
        Mix_Volume(channel, static_cast<int>(std::min(1.0, volume / 3.0) * MIX_MAX_VOLUME));
        return channel + 1;
    }
    void stop(platform::SoundHandle h) override {
        if (open_ && h > 0) Mix_HaltChannel(h - 1);
    }
    void stopAll() override {
        if (open_) Mix_HaltChannel(-1);
    }

  private:
    Mix_Chunk* load(const std::string& asset) {
        if (!open_) return nullptr;
        if (auto it = chunks_.find(asset); it != chunks_.end()) return it->second;
        auto file = land_.sounds.find(asset);
        Mix_Chunk* chunk = nullptr;
        if (file != land_.sounds.end())
            chunk = Mix_LoadWAV(
                (std::filesystem::path(land_.directory) / file->second).string().c_str());
        chunks_[asset] = chunk;
        return chunk;
    }

    const content::Land& land_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace wrenholt::native
