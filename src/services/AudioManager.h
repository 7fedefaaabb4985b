#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/KEnum.h"
#include "core/SingletonDontDestroy.h"
#include "platform/Ref.h"

class AudioSource;

// The three player settings of the settings screen.
enum class AudioSettingType : int { Music = 0, Sound = 1, Vibration = 2 };

template <>
struct EnumTraits<AudioSettingType> {
    static constexpr std::array values{AudioSettingType::Music, AudioSettingType::Sound, AudioSettingType::Vibration};
    static constexpr std::array<const char*, 3> names{"Music", "Sound", "Vibration"};
};

// The game's one sound player: a mixer with the "Music" and "Sound" volumes and a few sources, with one
// operation per game sound, so gameplay code never touches clips or sources. The player's volume settings
// (stored floats 0..1) are applied when it starts and whenever they change.
class AudioManager final : public SingletonDontDestroy<AudioManager> {
public:
    COMPONENT_TYPE(AudioManager)

    static constexpr const char* kMusicKey = "MUSIC";
    static constexpr const char* kSoundKey = "SOUND";
    static constexpr const char* kVibrationKey = "VIBRATION";
    static constexpr float kMinimumLinear = 0.001f;  // -60 dB, the quietest setting

    // Resource path of the mixer ("Audio/GameMixer").
    std::string mixer;
    Ref<AudioSource> effectSource;  // the main effect source; swaps its clip per sound
    Ref<AudioSource> clickSource;
    Ref<AudioSource> structureSourceA;
    Ref<AudioSource> structureSourceB;
    Ref<AudioSource> structureSourceC;
    Ref<AudioSource> voiceSource;
    // Clips by resource path; crack and break clips per structure material 0, 1, 2.
    std::string launchClip;
    std::string explosionClip;
    std::vector<std::string> crackClips;
    std::vector<std::string> breakClips;
    std::string strengthPotionClip;
    std::string earthQuakeClip;
    std::string snowHitClip;
    std::string rainClip;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;

    void SetSetting(AudioSettingType type, float value);
    float GetSetting(AudioSettingType type) const;
    // 20 log10 of linear, clamped to 0.001..1, so 1 is 0 dB and 0 is -60 dB.
    void SetMixerVolume(const std::string& parameter, float linear);
    void SetMusicVolume(float value) { SetMixerVolume("Music", value); }
    void SetSoundVolume(float value) { SetMixerVolume("Sound", value); }

    void PlayClick();
    void PlayShoot() { PlaySfx(launchClip); }
    // Swaps the main effect clip and plays it from the start.
    void PlaySfx(const std::string& clip);
    void PlayOneShotUI(const std::string& clip);
    void PlayCrack0() { OneShot(structureSourceA, Clip(crackClips, 0)); }
    void PlayCrack1() { OneShot(structureSourceC, Clip(crackClips, 1)); }
    void PlayCrack2() { OneShot(structureSourceB, Clip(crackClips, 2)); }
    void PlayBreak0() { OneShot(structureSourceA, Clip(breakClips, 0)); }
    void PlayBreak1() { OneShot(structureSourceC, Clip(breakClips, 1)); }
    void PlayBreak2() { OneShot(structureSourceB, Clip(breakClips, 2)); }
    // Nothing without a clip.
    void PlayAnimalVoice(const std::string& clip) { OneShot(voiceSource, clip); }
    void PlayStrengthPotion() { OneShot(effectSource, strengthPotionClip); }
    void PlayEarthQuake() { OneShot(effectSource, earthQuakeClip); }
    void PlaySnowHit() { OneShot(effectSource, snowHitClip); }
    void PlayRain() { OneShot(effectSource, rainClip); }
    void PlayExplosion() { PlaySfx(explosionClip); }

    static float ToDecibels(float linear);

private:
    static const std::string& Clip(const std::vector<std::string>& clips, size_t material);
    static void OneShot(const Ref<AudioSource>& source, const std::string& clip);
    // Applies a stored setting, storing the default 1 first when there is none.
    float StoredOrDefault(AudioSettingType type, const char* key);
};
