/*
 * Checks the sound player against a recording backend and the real mixer parameters. The fixture
 * builds the player by hand, with one named source for each kind of sound. The tests then cover
 * stored settings turning into decibels and which source each clip plays on. Settings that matter
 * at start have to be stored before the player is made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/Settings.h"
#include "services/AudioManager.h"

namespace {

// The sound player as the managers' template makes it, alone.
class Sound : public GameFixture {
protected:
    AudioManager& Make() {
        // Created inactive, so that the sources and clips are all in place before SetActive and
        // the following frame start the player.
        GameObject& object = scene().CreateObject("AudioManager", nullptr, false);
        AudioManager& audio = object.AddComponent<AudioManager>();
        audio.mixer = "Audio/GameMixer";
        // The name given to each object is also what the recorder reports as the source of a play.
        for (auto [name, ref] : {std::pair{"effectSource", &audio.effectSource}, {"clickSource", &audio.clickSource},
                                 {"structureSourceA", &audio.structureSourceA},
                                 {"structureSourceB", &audio.structureSourceB},
                                 {"structureSourceC", &audio.structureSourceC}, {"voiceSource", &audio.voiceSource}}) {
            AudioSource& source = scene().CreateObject(name, &object.transform()).AddComponent<AudioSource>();
            // Otherwise activating the object could start a source by itself and add a play no
            // test asked for.
            source.SetPlayOnAwake(false);
            *ref = &source;
        }
        audio.clickSource->SetClip("Audio/SFX/click");
        audio.launchClip = "Audio/SFX/launch";
        audio.crackClips = {"Audio/Structure/wood_crack", "Audio/Structure/stone_crack", "Audio/Structure/glass_crack"};
        audio.breakClips = {"Audio/Structure/wood_break", "Audio/Structure/stone_break", "Audio/Structure/glass_break"};
        object.SetActive(true);
        Frames(1);
        return audio;
    }
    float Parameter(const std::string& name) const {
        // Starts at a value that no test expects, so a failed read cannot pass for a real volume.
        float db = 1;
        EXPECT_TRUE(AudioMixer::Load("Audio/GameMixer")->GetFloat(name, db));
        return db;
    }
    // (clip, source) of every play since the last call.
    std::vector<std::pair<std::string, std::string>> Plays() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& r : Audio::recording()->plays()) out.emplace_back(r.clip, r.source);
        // Emptied after copying, so the next call returns only newer plays.
        Audio::recording()->Clear();
        return out;
    }
    Settings& store = Settings::Current();
};

TEST_F(Sound, StartAppliesStoredVolumesAndStoresMissingOnes) {
    store.SetFloat("MUSIC", 0.3f);
    store.SetFloat("VIBRATION", 0);
    Make();
    // A stored 0.3 becomes about -10.46 dB. Sound was not stored, so it takes the default 1, which
    // is 0 dB, and that 1 is written back.
    EXPECT_NEAR(Parameter("Music"), 20 * std::log10(0.3f), 1e-4);
    EXPECT_NEAR(Parameter("Sound"), 0, 1e-6);
    EXPECT_EQ(store.GetFloat("SOUND", -1), 1);
    // A stored 0 is a real choice and must not be replaced by the default as if it were missing.
    EXPECT_EQ(store.GetFloat("VIBRATION", -1), 0);
    EXPECT_EQ(store.GetFloat("MUSIC", -1), 0.3f);
}

TEST_F(Sound, VolumesInDecibels) {
    AudioManager& audio = Make();
    struct Case {
        float linear, db;
    };
    // Volume is 20 * log10 of the setting, held between -60 and 0 dB: 0.1 gives -20, 0 and -3 give
    // -60, and 2 gives 0.
    for (Case c : {Case{1, 0}, Case{0, -60}, Case{0.1f, -20}, Case{-3, -60}, Case{2, 0}}) {
        audio.SetSetting(AudioSettingType::Music, c.linear);
        EXPECT_NEAR(Parameter("Music"), c.db, 1e-4) << c.linear;
        // Only the decibels are limited; the setting itself reads back as given, even -3 or 2.
        EXPECT_EQ(audio.GetSetting(AudioSettingType::Music), c.linear);
    }
    audio.SetSetting(AudioSettingType::Vibration, 0.4f);
    EXPECT_NEAR(Parameter("Sound"), 0, 1e-6);  // vibration touches no volume
    EXPECT_EQ(audio.GetSetting(AudioSettingType::Vibration), 0.4f);
    audio.SetSetting(static_cast<AudioSettingType>(7), 0.5f);  // not a setting: nothing
    EXPECT_EQ(audio.GetSetting(AudioSettingType::Sound), 1);
}

TEST_F(Sound, EachSoundOnItsSource) {
    AudioManager& audio = Make();
    // Throws away anything recorded while the player was starting.
    Plays();
    audio.PlayClick();
    audio.PlayShoot();
    audio.PlayCrack1();
    audio.PlayBreak2();
    audio.PlayCrack0();
    audio.PlayAnimalVoice("");
    audio.PlayAnimalVoice("Audio/Voice/Hog");
    // The number in the method name picks the clip, and the source letter does not follow it in
    // order: 0 plays on A, 1 on C and 2 on B.
    EXPECT_EQ(Plays(), (std::vector<std::pair<std::string, std::string>>{
                           {"Audio/SFX/click", "clickSource"},
                           {"Audio/SFX/launch", "effectSource"},
                           {"Audio/Structure/stone_crack", "structureSourceC"},
                           {"Audio/Structure/glass_break", "structureSourceB"},
                           {"Audio/Structure/wood_crack", "structureSourceA"},
                           {"Audio/Voice/Hog", "voiceSource"}}));
    // The effect source plays one clip at a time: a new one replaces it.
    audio.PlaySfx("Audio/SFX/win");
    EXPECT_EQ(audio.effectSource->clip(), "Audio/SFX/win");
    EXPECT_TRUE(audio.effectSource->isPlaying());
}

}  // namespace
