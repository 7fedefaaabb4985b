#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "InLevelFixture.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Mode.h"
#include "launcher/Crossbow.h"
#include "launcher/SolutionPlayer.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "screens/TapGuard.h"

namespace {

class SolutionWatch : public InLevelFixture {
protected:
    SolutionPlayer& player() { return *SolutionPlayer::Instance(); }

    // The map played and lost as a player who cannot see the way: every animal into the ground, no
    // animal taken from the chooser.
    bool Lose(int map) {
        if (!Play(map) || !TurnDownOffer() || !RunOutOfAnimals()) return false;
        Click("GamePlayPanel/fastForwardButton");
        if (!RunUntil([&] { return Open("ContinuePanelVer2/window/buttonX"); }, 20)) return false;
        PastTheTapGuard();
        Click("ContinuePanelVer2/window/buttonX");
        if (!Open("LosePanel")) return false;
        PastTheTapGuard();
        return true;
    }
    // A screen that has just opened ignores taps for a moment.
    void PastTheTapGuard() { Seconds(TapGuard::kSeconds + 0.05); }
    // The powerup offer that opens with the HUD on later maps is turned down.
    bool TurnDownOffer() {
        if (!Open("ClaimPowerupPanel")) return true;
        if (!RunUntil([&] { return Open("ClaimPowerupPanel/closeButton"); }, 10)) return false;
        Click("ClaimPowerupPanel/closeButton");
        return true;
    }
    int Count(const std::string& prefix) const {
        const auto& events = fakes.analytics->events;
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
            return e.rfind(prefix, 0) == 0;
        }));
    }
};

struct Band {
    int map;
    Mode mode;
    int width = 1920, height = 1080;  // the window the demonstration is watched in
};

class SolutionWatchBand : public SolutionWatch, public testing::WithParamInterface<Band> {};

// One map of each block of thirty (a theme and a stretch of the difficulty curve each), the modes by
// turns; every other one watched in a window of another shape than the solver's 1920 x 1080.
INSTANTIATE_TEST_SUITE_P(Bands, SolutionWatchBand,
                         testing::Values(Band{1, Mode::Normal}, Band{31, Mode::Hard, 1080, 1920},
                                         Band{61, Mode::Normal}, Band{91, Mode::Hard, 800, 600},
                                         Band{121, Mode::Normal}, Band{151, Mode::Hard, 2960, 1440},
                                         Band{181, Mode::Normal}, Band{211, Mode::Hard, 1080, 1920}),
                         [](const testing::TestParamInfo<Band>& info) {
                             return std::to_string(info.param.map) + (info.param.mode == Mode::Hard ? "Hard" : "Normal");
                         });

TEST_P(SolutionWatchBand, AfterALossShowMeWinsTheMapAndStoresNothing) {
    const Band band = GetParam();
    game().SetCurrentMode(band.mode);
    ASSERT_TRUE(Lose(band.map));
    ASSERT_TRUE(Open("LosePanel/window/showMeButton"));
    const std::string before = Settings::Current().ToJson();
    fakes.analytics->events.clear();
    Screen::SetSize(band.width, band.height);
    Frames(1);

    Click("LosePanel/window/showMeButton");
    EXPECT_FALSE(Open("LosePanel"));
    EXPECT_TRUE(Open("SolutionPanel"));
    ASSERT_TRUE(RunUntil([&] { return player().won(); }, 240)) << "shots fired " << player().shotsFired();
    EXPECT_TRUE(game().isMapWon);
    EXPECT_GE(player().shotsFired(), 1);
    ASSERT_TRUE(RunUntil([&] { return !player().active(); }, 10));

    EXPECT_EQ(Settings::Current().ToJson(), before);
    const std::string mode = band.mode == Mode::Hard ? "Hard" : "Normal";
    char level[8];
    std::snprintf(level, sizeof level, "%03d", band.map);
    EXPECT_EQ(fakes.analytics->events.front(), "Solution_Watch Level=" + std::string(level) + " Mode=" + mode);
    EXPECT_EQ(Count("Solution_Watch"), 1);
    // Nothing of a real play: no start, win, shot or powerup event.
    EXPECT_EQ(Count("Lv_") + Count("InfoAnimal") + Count("UsePowerup"), 0);
    EXPECT_FALSE(Open("SolutionPanel"));

    // Then the map starts again for the player, who aims as before: the try after the loss.
    ASSERT_TRUE(RunUntil([&] { return Open("GamePlayPanel") && launcher() && launcher()->currentAnimal && !Open("InvisiblePanel"); }, 30));
    EXPECT_FALSE(game().isDemonstration);
    EXPECT_EQ(Time::fixedFrameDelta(), 0);
    // The skill reminder a lost map brings at its next try, the offer, then the player's own shot.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Open("TutorialPanel")) Click("TutorialPanel/window/closeButton");
            return !Open("TutorialPanel");
        },
        10));
    ASSERT_TRUE(TurnDownOffer());
    EXPECT_TRUE(FireIntoTheGround());
}

TEST_F(SolutionWatch, FromThePauseScreenAfterAVideoTheLabelTapEndsItAndTheFingerNeverAims) {
    ASSERT_TRUE(Play(2));
    Click("GamePlayPanel/pauseButton");
    ASSERT_TRUE(Open("PausePanel/window/showMeButton"));
    std::vector<std::string> notices;
    auto seen = GameEvents::Get().onNotice.Subscribe([&](const std::string& n) { notices.push_back(n); });

    // No video ready: the usual notice, and the game stays paused.
    Click("PausePanel/window/showMeButton");
    EXPECT_EQ(notices, std::vector<std::string>{"Video Ads are unvailable at the moment"});
    EXPECT_TRUE(Open("PausePanel"));
    EXPECT_FALSE(player().active());

    fakes.ads->rewardedAvailable = true;
    Click("PausePanel/window/showMeButton");
    EXPECT_FALSE(player().active());  // only once the video has paid out
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    ASSERT_TRUE(player().active());
    EXPECT_EQ(Count("Ads_Reward_Earn RewardFor=ShowSolution"), 1);
    EXPECT_EQ(Count("Solution_Watch Level=002 Mode=Normal"), 1);
    ASSERT_TRUE(RunUntil([&] { return !Open("PausePanel") && launcher() && launcher()->currentAnimal; }, 30));

    // The player's finger drags and lets go over the scene: the launcher takes no shot of it.
    ASSERT_TRUE(RunUntil([&] { return player().shotsFired() == 1; }, 30));
    const int launches = launcher()->launchCount;
    Down({700, 700});
    Move({600, 600});
    Up({600, 600});
    Frames(5);
    EXPECT_EQ(launcher()->launchCount, launches);

    Click("SolutionPanel/stopButton");
    EXPECT_FALSE(player().active());
    EXPECT_FALSE(game().isDemonstration);
    EXPECT_FALSE(Open("SolutionPanel"));
    ASSERT_TRUE(RunUntil([&] { return launcher() && launcher()->launchCount == 0 && launcher()->currentAnimal; }, 30));
    EXPECT_TRUE(FireIntoTheGround());
}

TEST_F(SolutionWatch, AMapWithoutAShotListOffersNoDemonstration) {
    EXPECT_TRUE(SolutionPlayer::Available(1, Mode::Hard));
    EXPECT_FALSE(SolutionPlayer::Available(-1, Mode::Normal));  // a practice map
    EXPECT_FALSE(SolutionPlayer::Available(GameManager::MAX_MAP + 1, Mode::Normal));
}

}  // namespace
