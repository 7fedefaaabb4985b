/*
 * Operates the settings screen as a player would and follows a change through its steps: the
 * handle's position, the stored value, the mixer level in decibels, and in the last test the gain
 * of the playing voices. Each row has a handle to drag and a button that toggles between off and
 * full. Values run from 0 to 1 along the slider, and 0 is the -60 dB floor in the mixer. Starting
 * the game comes first, so settings a test wants in place beforehand are stored before Open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "shell/PlayAudioClick.h"
#include "shell/SettingStatus.h"

namespace {

class SettingsScreen : public MenuFixture {
protected:
    void Open() {
        StartGame();
        Click("HomePanel/settingButton");
        ASSERT_TRUE(At("SettingPanel").activeSelf());
    }
    SettingStatus& Row(const std::string& name) {
        return *At("SettingPanel/" + name).GetComponent<SettingStatus>();
    }
    GameObject& Handle(const std::string& row) { return At("SettingPanel/" + row + "/handleButton"); }
    float HandleX(const std::string& row) { return Handle(row).transform().localPosition().x; }
    // Drags a row's handle from where it is by dx screen pixels.
    void DragHandle(const std::string& row, float dx) {
        // Starts from the handle's present centre, so successive drags add up. The 30 pixels
        // upward show that vertical movement does not count.
        const Vector2 from = Centre(Handle(row));
        Drag(from, from + Vector2{dx, 30});
    }
    static float Decibels(const std::string& parameter) {
        // Starts at a level the tests do not expect, so a failed read cannot pass for 0 dB or -60
        // dB.
        float db = 1;
        EXPECT_TRUE(AudioMixer::Load("Audio/GameMixer")->GetFloat(parameter, db));
        return db;
    }
};

TEST_F(SettingsScreen, DraggingTheMusicSliderSetsAndStoresTheVolumeWithinItsEnds) {
    Open();
    SettingStatus& music = Row("music");
    EXPECT_FLOAT_EQ(HandleX("music"), SettingStatus::kSliderLength);
    EXPECT_FALSE(music.offIcon->enabled());

    DragHandle("music", -200);
    // The slider is 500 long: from the right end, -200 leaves the handle at 300, and 300 / 500 =
    // 0.6. In decibels that is 20 * log10(0.6), about -4.4.
    EXPECT_NEAR(Settings::Current().GetFloat("MUSIC", -1), 0.6f, 1e-4);
    EXPECT_NEAR(Decibels("Music"), 20 * std::log10(0.6f), 1e-3);
    EXPECT_NEAR(music.fillImage->fillAmount(), 0.6f, 1e-4);

    DragHandle("music", -900);  // past the left end
    EXPECT_FLOAT_EQ(HandleX("music"), 0);
    EXPECT_FLOAT_EQ(Settings::Current().GetFloat("MUSIC", -1), 0);
    // The logarithm of 0 has no finite value, so silence is expressed as -60 dB.
    EXPECT_NEAR(Decibels("Music"), -60, 1e-4);
    EXPECT_TRUE(music.offIcon->enabled());
    // Letting go outside the slider must still end the drag.
    EXPECT_FALSE(music.dragging);

    // From 0 a movement of 1200 goes well past 500, so both position and value stop at full.
    DragHandle("music", 1200);  // past the right end
    EXPECT_FLOAT_EQ(HandleX("music"), SettingStatus::kSliderLength);
    EXPECT_FLOAT_EQ(Settings::Current().GetFloat("MUSIC", -1), 1);
    EXPECT_NEAR(Decibels("Music"), 0, 1e-4);
    EXPECT_FALSE(music.offIcon->enabled());
    EXPECT_NEAR(Decibels("Sound"), 0, 1e-4);  // the other rows are untouched
}

TEST_F(SettingsScreen, TogglingSwitchesBetweenOffAndFull) {
    Settings::Current().SetFloat("SOUND", 0.3f);
    Open();
    EXPECT_FLOAT_EQ(HandleX("sound"), 0.3f * SettingStatus::kSliderLength);
    // A partly open slider counts as on, so the first press takes 0.3 to 0. The next goes to full
    // and not back to 0.3, and the third to 0 again.
    for (float expected : {0.0f, 1.0f, 0.0f}) {
        Click("SettingPanel/sound/toggleButton");
        EXPECT_FLOAT_EQ(Settings::Current().GetFloat("SOUND", -1), expected);
        EXPECT_NEAR(Decibels("Sound"), expected > 0 ? 0 : -60, 1e-4);
        EXPECT_FLOAT_EQ(HandleX("sound"), expected * SettingStatus::kSliderLength);
        EXPECT_EQ(Row("sound").offIcon->enabled(), expected == 0);
    }
}

TEST_F(SettingsScreen, ValuesSurviveARestart) {
    const std::string dir = MakeTempDir();
    // Points the settings at a fresh folder before the game starts, so what the screen stores goes
    // there.
    Settings::SetCurrent(Settings::Open(dir));
    Open();
    DragHandle("vibration", -300);
    DragHandle("music", -100);
    Click("SettingPanel/closeButton");

    // What the next start reads: the file alone.
    Settings::SetCurrent(Settings::Open(dir));
    // 500 - 300 = 200 on the slider is 0.4, and the music handle at 500 - 100 = 400 is 0.8. Sound
    // was never moved and must come up full.
    EXPECT_NEAR(Settings::Current().GetFloat("VIBRATION", -1), 0.4f, 1e-4);
    // The game itself keeps running; reopening the panel must make its rows read the newly loaded
    // settings.
    Click("HomePanel/settingButton");
    EXPECT_NEAR(HandleX("vibration"), 200, 1e-3);
    EXPECT_NEAR(Row("vibration").fillImage->fillAmount(), 0.4f, 1e-4);
    EXPECT_NEAR(HandleX("music"), 400, 1e-3);
    EXPECT_FLOAT_EQ(HandleX("sound"), SettingStatus::kSliderLength);
}

TEST_F(SettingsScreen, EveryButtonOfTheInterfaceClicks) {
    Open();
    std::vector<std::string> silent;
    // The empty path gives the interface's root, and `true` includes inactive objects, so buttons
    // on closed panels are checked as well.
    for (Button* button : At("").GetComponentsInChildren<Button>(true))
        if (!button->GetComponent<PlayAudioClick>()) silent.push_back(button->gameObject().name());
    EXPECT_TRUE(silent.empty()) << "buttons without a click: " << ::testing::PrintToString(silent);

    // Drops the sounds made on the way here, so that the list must hold exactly one click for one
    // press.
    Audio::recording()->Clear();
    Click("SettingPanel/closeButton");
    std::vector<std::string> clips;
    for (const auto& play : Audio::recording()->plays()) clips.push_back(play.clip);
    EXPECT_EQ(clips, std::vector<std::string>{"Audio/SFX/click"});
}

// What the player hears: the menu music on home, the level music in a map, both under the music setting,
// and every effect under the sound setting.
TEST_F(SettingsScreen, MusicAndSoundsFollowTheScreenAndTheSettings) {
    Open();
    Seconds(1.1);  // the menu mix is in
    RecordingAudioBackend& audio = *Audio::recording();
    // Returns the voice of the clip's latest play, or 0 if it was never played. Since a clip can
    // play many times, call it again after a press to get the new voice.
    auto voiceOf = [&](const std::string& clip) {
        uint64_t voice = 0;
        for (const auto& play : audio.plays())
            if (play.clip == clip) voice = play.voice;
        return voice;
    };
    const uint64_t home = voiceOf("Audio/Music/home"), level = voiceOf("Audio/Music/level");
    ASSERT_NE(home, 0u);
    ASSERT_NE(level, 0u);
    // Both tracks are already playing and the mix decides which is heard, so the level music has a
    // voice but a gain of 0.
    EXPECT_NEAR(audio.GainOf(home), 1, 1e-3);
    EXPECT_NEAR(audio.GainOf(level), 0, 1e-3);

    Click("SettingPanel/music/toggleButton");
    Frames(1);
    // The gain is 10^(-60 / 20) = 0.001, small but not zero.
    EXPECT_NEAR(audio.GainOf(home), 0.001f, 1e-4);  // -60 dB
    Click("SettingPanel/music/toggleButton");
    Frames(1);
    EXPECT_NEAR(audio.GainOf(home), 1, 1e-3);

    Click("SettingPanel/sound/toggleButton");
    Click("SettingPanel/music/toggleButton");  // this press clicks at the new sound level
    Frames(1);
    // The press on the music button is the latest click, so its voice started after sound had been
    // turned off.
    EXPECT_NEAR(audio.GainOf(voiceOf("Audio/SFX/click")), 0.001f, 1e-4);
    Click("SettingPanel/sound/toggleButton");
    Frames(1);
    // The voice read here belongs to the press that turned sound back on; after one frame it too
    // must follow the new level.
    EXPECT_NEAR(audio.GainOf(voiceOf("Audio/SFX/click")), 1, 1e-3);
}

}  // namespace
