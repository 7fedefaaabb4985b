/*
 * Checks the path of a sound from AudioSource through the mixer to the recording back end, which
 * notes what was asked for and which voices still play. The fixture writes a mixer file and a
 * short WAV as temporary assets; the tests start sounds, move time with Frames, at 60 to the
 * second unless told otherwise, and ask about a voice by its number. The last test feeds broken
 * mixer texts straight to the parser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "platform/Audio.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/RecordingAudioBackend.h"

namespace {
// A group's volume names the parameter that controls it, and gains multiply down the parent chain:
// Birds plays through Sound, and Sound through Master. The snapshots leave the Sound parameter
// out, so it stays at 0 dB.
const char* kMixer = R"({
  "parameters": {"Music": 0, "Sound": 0, "Ambience": 0},
  "groups": {"Master": {}, "Music": {"parent": "Master", "volume": "Music"},
             "Sound": {"parent": "Master", "volume": "Sound"}, "Birds": {"parent": "Sound", "volume": "Ambience"}},
  "snapshots": {"Menu": {"Ambience": 0, "Music": 0}, "Gameplay": {"Ambience": -20, "Music": -6}}
})";

// A 16-bit mono WAV of that many samples at 8000 Hz (silence).
std::string Wav(int samples) {
    // Writes a number lowest byte first, as WAV headers need: 8000 is 0x1F40, so four bytes come
    // out as 40 1F 00 00.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    // Two bytes a sample, so 4000 samples make 8000 bytes.
    const uint32_t data = static_cast<uint32_t>(samples) * 2;
    // The first size counts what follows it: 36 bytes of header and the data, 8036 for 4000
    // samples. 16000 is the bytes per second, 8000 samples of 2 bytes each.
    return "RIFF" + le(36 + data, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) +
           le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}
}  // namespace

class AudioTest : public EngineFixture {
protected:
    // Written in the constructor, so the files exist before a test body asks for them. Clips are
    // then named without their extension.
    AudioTest() {
        assets.Write("Audio/GameMixer.json", kMixer);
        assets.Write("Audio/Crack.wav", Wav(4000));  // half a second
    }
    RecordingAudioBackend& recorded() { return *Audio::recording(); }
    TempAssets assets;
};

TEST_F(AudioTest, OneShotsAreRecordedAndOverlap) {
    GameObject& o = scene().CreateObject("structureSourceA");
    auto& source = o.AddComponent<AudioSource>();
    source.SetVolume(0.5f);
    source.SetOutputAudioMixerGroup("Audio/GameMixer#Sound");
    source.PlayOneShot("Audio/Crack");
    Frames(6);
    // The scale multiplies the source's volume: 0.5 x 0.5 = 0.25. The Sound group at 0 dB changes
    // nothing.
    source.PlayOneShot("Audio/Crack", 0.5f);
    source.PlayOneShot("");  // no clip: nothing

    auto plays = recorded().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "Audio/Crack");
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(plays[1].gain, 0.25f);
    EXPECT_EQ(plays[0].source, "structureSourceA");
    // Six frames at 60 to the second are 0.1 s.
    EXPECT_NEAR(plays[1].time - plays[0].time, 0.1, 1e-6);
    EXPECT_TRUE(recorded().IsPlaying(plays[0].voice));  // both at once
    EXPECT_TRUE(recorded().IsPlaying(plays[1].voice));

    source.Stop();  // ends the main clip only
    EXPECT_TRUE(recorded().IsPlaying(plays[1].voice));
    // 33 frames after the first shot are 0.55 s, past its half second; the second shot has had
    // only 27, or 0.45 s.
    Frames(27);  // the first one's half second has passed, not yet the second's
    EXPECT_FALSE(recorded().IsPlaying(plays[0].voice));
    EXPECT_TRUE(recorded().IsPlaying(plays[1].voice));
    o.SetActive(false);  // a disabled source goes quiet
    EXPECT_FALSE(recorded().IsPlaying(plays[1].voice));
}

// Headless runs play for hours through this back end: it keeps only the latest calls, and sweeping out
// ended one-shots never drops a sound that is still playing.
TEST_F(AudioTest, TheRecordStaysBoundedAndKeepsLiveSounds) {
    // A back end of its own, so the records hold just the calls made below.
    RecordingAudioBackend backend;
    const size_t kept = RecordingAudioBackend::kKeptRecords;
    AudioPlay loop;
    loop.voice = 1;
    loop.loop = true;
    backend.Play(loop);
    AudioPlay unknownLength;  // no clip file: plays until stopped
    unknownLength.voice = 2;
    unknownLength.oneShot = true;
    backend.Play(unknownLength);
    auto crack = std::make_shared<AudioClip>();
    crack->length = 0.5f;
    // Three times what is kept, so the records of voices 1 and 2 are long gone when the test asks
    // whether they still play.
    const uint64_t last = 3 * kept;
    for (uint64_t voice = 3; voice <= last; ++voice) {
        AudioPlay shot;
        shot.voice = voice;
        shot.clipPath = "Audio/Crack";
        shot.clip = crack;
        shot.oneShot = true;
        backend.Play(shot);
        // A one-second frame outlasts the half-second clip, so each batch of shots is over before
        // the next begins.
        if (voice % 100 == 0) Frames(1, 1.0f);  // the shots so far have ended
    }
    ASSERT_EQ(backend.records().size(), kept);
    EXPECT_EQ(backend.records().front().voice, last - kept + 1);
    EXPECT_EQ(backend.records().back().voice, last);
    EXPECT_TRUE(backend.IsPlaying(1));
    EXPECT_TRUE(backend.IsPlaying(2));
    // Holds only while last is not a multiple of 100, since the loop would then end with a frame
    // that finishes this shot.
    EXPECT_TRUE(backend.IsPlaying(last));
    // Between this shot and the last one the loop has passed a multiple of 100, and with it a full
    // second.
    EXPECT_FALSE(backend.IsPlaying(last - 100));
}

TEST_F(AudioTest, MainClipRestartsAndLoops) {
    // Created inactive, so the clip and the loop flag are set before waking starts the sound.
    GameObject& o = scene().CreateObject("music", nullptr, false);
    auto& source = o.AddComponent<AudioSource>();
    source.SetClip("Audio/Theme");  // no file: still asked for, the backend decides
    source.SetLoop(true);
    o.SetActive(true);  // plays on awake
    source.Play();
    auto plays = recorded().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_FALSE(recorded().IsPlaying(plays[0].voice));  // restarted, not doubled
    EXPECT_TRUE(source.isPlaying());
    // Ten seconds, to show that the loop does not run out.
    Frames(600);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, MixerVolumesInDecibelsReachPlayingSounds) {
    auto mixer = AudioMixer::Load("Audio/GameMixer");
    ASSERT_TRUE(mixer);
    GameObject& o = scene().CreateObject("music");
    auto& source = o.AddComponent<AudioSource>();
    source.SetOutputAudioMixerGroup("Audio/GameMixer#Music");
    source.SetClip("Audio/Theme");
    source.SetLoop(true);
    source.Play();
    const uint64_t voice = recorded().plays().back().voice;
    EXPECT_FLOAT_EQ(recorded().GainOf(voice), 1);

    // The settings screen at 0: 20 x log10(0.001) = -60 dB.
    EXPECT_TRUE(mixer->SetFloat("Music", -60));
    float db = 0;
    EXPECT_TRUE(mixer->GetFloat("Music", db));
    EXPECT_FLOAT_EQ(db, -60);
    // The new volume reaches a sound that is already playing with the next frame.
    Frames(1);
    EXPECT_NEAR(recorded().GainOf(voice), 0.001f, 1e-6f);
    EXPECT_FALSE(mixer->SetFloat("Voices", 0));  // not a parameter of this mixer
    EXPECT_FALSE(mixer->GetFloat("Voices", db));

    // A snapshot moves what the player did not set, over real time, even while the game is paused.
    Time::SetTimeScale(0);
    EXPECT_TRUE(TransitionToSnapshot("Audio/GameMixer#Gameplay", 1));
    // Half of the one-second move: Ambience is halfway from 0 to -20 dB.
    Frames(30);
    EXPECT_TRUE(mixer->GetFloat("Ambience", db));
    EXPECT_NEAR(db, -10, 0.05f);
    EXPECT_TRUE(mixer->GetFloat("Music", db));
    EXPECT_FLOAT_EQ(db, -60);  // the player's setting holds
    // 70 frames in all, so the move is complete.
    Frames(40);
    EXPECT_NEAR(mixer->GroupGain("Birds"), std::pow(10.0f, -20 / 20.0f), 1e-5f);  // through Sound at 0 dB
    // Gives up the player's value, and the snapshot's own -6 dB shows through.
    mixer->ClearFloat("Music");
    EXPECT_TRUE(mixer->GetFloat("Music", db));
    EXPECT_FLOAT_EQ(db, -6);
    EXPECT_FALSE(TransitionToSnapshot("Audio/GameMixer#Night", 1));
}

TEST_F(AudioTest, MuteAndVibration) {
    GameObject& o = scene().CreateObject("click");
    auto& source = o.AddComponent<AudioSource>();
    source.SetMute(true);
    source.PlayOneShot("Audio/Crack");
    // A muted shot is still recorded, just with no gain.
    EXPECT_FLOAT_EQ(recorded().plays().back().gain, 0);
    Handheld::Vibrate();
    Handheld::Vibrate();
    EXPECT_EQ(recorded().vibrations(), 2);
}

TEST(AudioMixerFormat, BadFilesSayWhereAndWhy) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{\"parameters\": {\"Music\": \"loud\"}}", "at /parameters/Music: expected a number of decibels"},
        {"{\"groups\": {\"Music\": {\"parent\": \"Master\"}}}", "at /groups/Music/parent: no group \"Master\""},
        {"{\"groups\": {\"A\": {\"parent\": \"B\"}, \"B\": {\"parent\": \"A\"}}}", "groups form a loop"},
        {"{\"groups\": {\"Music\": {\"volume\": \"Music\"}}}", "at /groups/Music/volume: no parameter \"Music\""},
        {"{\"snapshots\": {\"Menu\": {\"Music\": 0}}}", "at /snapshots/Menu/Music: no such parameter"},
        {"{\"exposed\": []}", "at /exposed: unknown field"},
        {"not json", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Parsed from text, with the name passed in only so that the error can quote it.
        auto parsed = AudioMixer::Parse(c.text, "Audio/Bad");
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().find("\"Audio/Bad\""), std::string::npos) << parsed.error();
        // Looks for the reason as part of the message, so the words around it may change. error()
        // is read only after the assertion above has shown that parsing failed.
        EXPECT_NE(parsed.error().find(c.expected), std::string::npos) << parsed.error();
    }
}
