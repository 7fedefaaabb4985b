/*
 * Keeps two tables: decoded clips by file name, and the voice id last started on each mixer
 * channel. Playing a sound finds or decodes its clip, takes an idle channel and writes the voice
 * into that channel's slot. Stop, gain changes and playing queries search the slots for the voice.
 * Slots are not cleared when a sound ends, so a match counts only while SDL_mixer reports the
 * channel as playing.
 */
#include "audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace {
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;

// Maps a gain to SDL_mixer's scale of 0 to 128, clamping first: 0.5 gives 64 and 1.7 gives 128.
int Volume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("sound: cannot open the audio device (") + Mix_GetError() +
                     "); playing silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop before their chunks are freed, and the chunks go while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("sound: cannot decode " + file + ": " + Mix_GetError());
    // A failure is stored as null too, so a bad file is tried and logged once, not at every play.
    chunks_[file] = chunk;
    return chunk;
}

int MixerAudioBackend::FreeChannel() {
    for (size_t c = 0; c < channelVoice_.size(); ++c)
        if (!Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    if (channelVoice_.size() >= static_cast<size_t>(kMaxChannels)) return -1;
    size_t first = channelVoice_.size();
    // Doubles the channels (32, 64, 128, 256) and sizes the table by the count the mixer returns.
    // The old size is the index of the first new channel.
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))), 0);
    return channelVoice_.size() > first ? static_cast<int>(first) : -1;
}

int MixerAudioBackend::ChannelOf(uint64_t voice) const {
    // Zero marks a slot that has not played yet, so it cannot name a voice.
    if (voice == 0) return -1;
    for (size_t c = 0; c < channelVoice_.size(); ++c)
        if (channelVoice_[c] == voice) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    return -1;
}

void MixerAudioBackend::Play(const AudioPlay& play) {
    if (!play.clip) return;  // the platform has logged the missing clip
    Mix_Chunk* chunk = Chunk(play.clip->file);
    if (!chunk) return;
    int channel = FreeChannel();
    if (channel < 0) return;  // every channel busy: the sound is dropped, as a phone would
    // Set before the start, as the channel may still have the volume of its previous sound.
    Mix_Volume(channel, Volume(play.gain));
    if (Mix_PlayChannel(channel, chunk, play.loop ? -1 : 0) < 0) return;
    channelVoice_[static_cast<size_t>(channel)] = play.voice;
}

void MixerAudioBackend::Stop(uint64_t voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetGain(uint64_t voice, float gain) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, Volume(gain));
}

bool MixerAudioBackend::IsPlaying(uint64_t voice) const {
    return ChannelOf(voice) >= 0;
}
