/*
 * Turns the stored player settings into mixer levels and plays the game's sounds through a few
 * sources. Start reads each setting, storing 1 where none exists, and applies the music and sound
 * values; SetSetting later stores a value, applies it at once if it is a volume, and saves. Both
 * ways end in SetMixerVolume, which converts the 0..1 value to decibels. Apart from the click, a
 * sound either replaces the effect source's clip or goes out as a one-shot on a given source.
 */
#include "services/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/Settings.h"

void AudioManager::Fields(FieldVisitor& v) {
    v.Asset("mixer", mixer);
    v.Field("effectSource", effectSource);
    v.Field("clickSource", clickSource);
    v.Field("structureSourceA", structureSourceA);
    v.Field("structureSourceB", structureSourceB);
    v.Field("structureSourceC", structureSourceC);
    v.Field("voiceSource", voiceSource);
    v.Asset("launchClip", launchClip);
    v.Asset("explosionClip", explosionClip);
    v.Asset("crackClips", crackClips);
    v.Asset("breakClips", breakClips);
    v.Asset("strengthPotionClip", strengthPotionClip);
    v.Asset("earthQuakeClip", earthQuakeClip);
    v.Asset("snowHitClip", snowHitClip);
    v.Asset("rainClip", rainClip);
}

float AudioManager::StoredOrDefault(AudioSettingType type, const char* key) {
    if (Settings::Current().HasKey(key)) return Settings::Current().GetFloat(key, 1);
    SetSetting(type, 1);
    return 1;
}

void AudioManager::Start() {
    SetMusicVolume(StoredOrDefault(AudioSettingType::Music, kMusicKey));
    SetSoundVolume(StoredOrDefault(AudioSettingType::Sound, kSoundKey));
    Settings::Current().SetFloat(kVibrationKey, StoredOrDefault(AudioSettingType::Vibration, kVibrationKey));
}

void AudioManager::SetSetting(AudioSettingType type, float value) {
    Settings& store = Settings::Current();
    switch (type) {
        case AudioSettingType::Vibration:
            store.SetFloat(kVibrationKey, value);
            break;
        case AudioSettingType::Sound:
            store.SetFloat(kSoundKey, value);
            SetSoundVolume(value);
            break;
        case AudioSettingType::Music:
            store.SetFloat(kMusicKey, value);
            SetMusicVolume(value);
            break;
        // An unknown type returns before the save, so nothing is written.
        default:
            return;
    }
    store.Save();
}

float AudioManager::GetSetting(AudioSettingType type) const {
    // Whatever is neither Music nor Sound reads the vibration key. Without a stored value the
    // answer is 1, the same default that StoredOrDefault writes.
    const char* key = type == AudioSettingType::Music   ? kMusicKey
                      : type == AudioSettingType::Sound ? kSoundKey
                                                        : kVibrationKey;
    return Settings::Current().GetFloat(key, 1);
}

// The lower clamp keeps log10 away from 0, where it is minus infinity. A linear 0.5 gives 20 *
// log10(0.5), about -6 dB.
float AudioManager::ToDecibels(float linear) { return 20 * std::log10(std::clamp(linear, kMinimumLinear, 1.0f)); }

void AudioManager::SetMixerVolume(const std::string& parameter, float linear) {
    auto loaded = AudioMixer::Load(mixer);
    if (!loaded) return;  // the reason is logged by the loader
    if (!loaded->SetFloat(parameter, ToDecibels(linear)))
        Log::Error("mixer " + mixer + " has no parameter " + parameter);
}

void AudioManager::PlayClick() {
    if (clickSource) clickSource->Play();
}

void AudioManager::PlaySfx(const std::string& clip) {
    if (!effectSource) return;
    effectSource->SetClip(clip);
    effectSource->Play();
}

void AudioManager::PlayOneShotUI(const std::string& clip) { OneShot(structureSourceB, clip); }

// Returns a reference, so the empty fallback is a static that outlives the call. With two clips in
// the list, material 2 yields it and OneShot then plays nothing.
const std::string& AudioManager::Clip(const std::vector<std::string>& clips, size_t material) {
    static const std::string none;
    return material < clips.size() ? clips[material] : none;
}

void AudioManager::OneShot(const Ref<AudioSource>& source, const std::string& clip) {
    if (source && !clip.empty()) source->PlayOneShot(clip);
}
