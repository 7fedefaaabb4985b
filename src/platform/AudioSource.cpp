/*
 * Keeps one main voice and a list of one-shot voices on the audio backend, and holds their gain in
 * step with volume, mute and mixer group. Play and PlayOneShot take their level from Gain and hand
 * it to Start, which issues the backend play under a new voice id. LateUpdate then forgets
 * finished one-shots and sends a gain only where it differs from the last one sent.
 */
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/AudioBackend.h"
#include "platform/AudioMixer.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void AudioSource::Fields(FieldVisitor& visitor) {
    visitor.Field("clip", clip_);
    visitor.Field("outputAudioMixerGroup", group_);
    visitor.Field("loop", loop_);
    visitor.Field("volume", volume_);
    visitor.Field("mute", mute_);
    visitor.Field("playOnAwake", playOnAwake_);
    // The visitor may have written volume_ directly, so it goes through the setter again to be
    // clamped to 0..1.
    SetVolume(volume_);
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

float AudioSource::Gain() {
    if (mute_) return 0;
    if (group_ != resolvedGroup_) {
        // Remembered before the lookup, so a reference that fails is not parsed and logged again
        // every frame; the source then plays at its plain volume.
        resolvedGroup_ = group_;
        AudioMixerRef ref = group_.empty() ? AudioMixerRef{} : AudioMixerRef::Parse(group_);
        if (ref && !ref.mixer->HasGroup(ref.name)) {
            Log::Warning("Audio mixer \"" + ref.mixer->path() + "\" has no group \"" + ref.name + "\"");
            ref = {};
        }
        mixer_ = ref.mixer;
        mixerGroup_ = ref.name;
    }
    return mixer_ ? volume_ * mixer_->GroupGain(mixerGroup_) : volume_;
}

uint64_t AudioSource::Start(const std::string& clipPath, bool loop, bool oneShot, float gain) {
    AudioPlay play;
    play.voice = Audio::NewVoice();
    play.clipPath = clipPath;
    play.clip = AudioClip::Load(clipPath);
    play.loop = loop;
    play.oneShot = oneShot;
    play.gain = gain;
    play.source = gameObject().name();
    play.group = group_;
    Audio::backend().Play(play);
    return play.voice;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && !clip_.empty()) Play();
}

void AudioSource::OnDisable() {
    Stop();
    for (const Voice& v : oneShots_) Audio::backend().Stop(v.id);
    oneShots_.clear();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || clip_.empty()) return;
    // Ends the previous main voice first; overwriting its id would leave it sounding with nothing
    // to stop it.
    Stop();
    const float gain = Gain();
    main_ = {Start(clip_, loop_, false, gain), 1, gain};
}

void AudioSource::Stop() {
    if (main_.id) Audio::backend().Stop(main_.id);
    main_ = {0, 1, 0};
}

bool AudioSource::isPlaying() const { return main_.id && Audio::backend().IsPlaying(main_.id); }

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    if (!isActiveAndEnabled() || clipPath.empty()) return;
    // Negative scales become 0, but there is no upper limit: volume 0.5, group gain 1 and scale 3
    // give 1.5.
    const float gain = Gain() * std::max(0.0f, volumeScale);
    oneShots_.push_back({Start(clipPath, false, true, gain), volumeScale, gain});
}

void AudioSource::LateUpdate() {
    AudioBackend& backend = Audio::backend();
    std::erase_if(oneShots_, [&](const Voice& v) { return !backend.IsPlaying(v.id); });
    if (main_.id == 0 && oneShots_.empty()) return;
    const float gain = Gain();
    if (main_.id && main_.gain != gain) {
        backend.SetGain(main_.id, gain);
        main_.gain = gain;
    }
    for (Voice& v : oneShots_) {
        const float g = gain * std::max(0.0f, v.scale);
        if (v.gain != g) {
            backend.SetGain(v.id, g);
            v.gain = g;
        }
    }
}
