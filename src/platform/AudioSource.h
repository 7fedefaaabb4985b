#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

class AudioMixer;

// Plays sounds for its object: one main clip (Play restarts it, Stop ends it) and any number of
// overlapping one-shots, all through an optional mixer group. Volume, mute and the group's gain apply
// to what is playing as they change. Disabling or destroying the source silences it.
class AudioSource final : public Behaviour {
public:
    COMPONENT_TYPE(AudioSource)

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Resource path of the main clip; empty for none.
    const std::string& clip() const { return clip_; }
    void SetClip(std::string path) { clip_ = std::move(path); }
    // The mixer group, as "<mixer path>#<group>" ("Audio/GameMixer#Sound"); empty plays unmixed.
    const std::string& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::string reference) { group_ = std::move(reference); }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool v) { mute_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    // Starts the main clip from the beginning (nothing without a clip).
    void Play();
    void Stop();
    bool isPlaying() const;
    // An overlapping play of a clip at volume x volumeScale; Stop does not end it.
    void PlayOneShot(const std::string& clipPath, float volumeScale = 1);

private:
    // Linear gain now: volume, mute and the mixer group.
    float Gain();
    uint64_t Start(const std::string& clipPath, bool loop, bool oneShot, float gain);
    struct Voice {
        uint64_t id;
        float scale;
        float gain;  // last sent
    };
    std::string clip_;
    std::string group_;
    // group_ resolved, redone when group_ changes (Gain runs every frame a sound plays).
    std::string resolvedGroup_;
    std::shared_ptr<AudioMixer> mixer_;
    std::string mixerGroup_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = true;
    Voice main_{0, 1, 0};
    std::vector<Voice> oneShots_;
};
