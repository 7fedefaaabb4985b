#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AudioClip.h"

// One sound started by an AudioSource.
struct AudioPlay {
    uint64_t voice = 0;        // names this sound in later calls
    std::string clipPath;      // as the game named it
    std::shared_ptr<const AudioClip> clip;  // null when no file exists for clipPath
    bool loop = false;
    bool oneShot = false;      // an overlapping play that Stop does not end
    float gain = 1;            // linear: source volume x one-shot scale x mixer group gain; 0 when muted
    std::string source;        // the playing object's name
    std::string group;         // the mixer group reference ("Audio/GameMixer#Sound"), empty for none
};

// The device's sound and haptics output. The desktop front end plays through its audio library; headless
// runs and tests use RecordingAudioBackend.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlay& play) = 0;
    virtual void Stop(uint64_t voice) = 0;
    // New linear gain of a playing sound (volume, mute or mixer changed).
    virtual void SetGain(uint64_t voice, float gain) = 0;
    virtual bool IsPlaying(uint64_t voice) const = 0;
    // A short device vibration.
    virtual void Vibrate() = 0;
};
