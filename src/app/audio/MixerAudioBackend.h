#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

struct Mix_Chunk;

// Plays the game's sounds through SDL2_mixer: one mixer channel per sound, clips decoded once per file
// and kept, the gain the platform computes (volume, mute, mixer groups and snapshots) applied per channel.
class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the audio device; null (with the reason logged) when there is none, and the game then
    // keeps the silent recording backend.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    void Play(const AudioPlay& play) override;
    void Stop(uint64_t voice) override;
    void SetGain(uint64_t voice, float gain) override;
    bool IsPlaying(uint64_t voice) const override;
    // A desktop has nothing to vibrate.
    void Vibrate() override {}

private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const std::string& file);
    int FreeChannel();
    // The channel playing a voice now, or -1.
    int ChannelOf(uint64_t voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null for a file that does not decode
    std::vector<uint64_t> channelVoice_;        // voice last started on each channel
};
