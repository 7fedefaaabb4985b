/*
 * Tests the lucky spin from the choice of a slot to the granted prize. The SpinChoice and
 * SpinCountdown tests call the static functions directly; the fixture tests play through the menu
 * with fake ads and analytics. There, settings are written first, Start launches the game on them,
 * and OpenFromHome finds the panel, wheel and popup that the helpers rely on. A spin runs for the
 * wheel's duration, then its callback leads to the popup, which grants the prize. Frame time moves
 * with Frames and Seconds, while the wall clock behind the daily free spin is moved separately
 * with Clock::AdvanceSeconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ServiceFakes.h"
#include "core/GameManager.h"
#include "data/DataEnums.h"
#include "data/DataManager.h"
#include "meta/ClaimNewCannonSkin.h"
#include "meta/DataFuture.h"
#include "meta/PopupRewardInSpinPanel.h"
#include "meta/RewardSpinChild.h"
#include "meta/SpinPanel.h"
#include "meta/WheelOfFuture.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "powerups/PowerupManager.h"
#include "shell/UIManager.h"

namespace {

// Brings an angle into one turn from 0 to 360. fmod keeps the sign of its input, so -90 stays -90
// and needs the extra turn to become 270, while 1845 gives 45 at once.
float Wrapped(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

// The game at its home screen, the lucky spin one click away.
class Spin : public MenuFixture {
protected:
    // Puts the fakes and the saved map in place before the game starts. Starting is left to Start,
    // so a test can write further settings in between.
    void SetUp() override {
        fakes = InstallServiceFakes();
        Settings::Current().SetInt("KEY_DATA_MAP", 5);
    }
    void Start() {
        StartGame();
        game = GameManager::Instance();
        data = DataManager::Instance();
    }
    void OpenFromHome() {
        // Works for a second visit too: the click counts as a new one and all three pointers are
        // fetched again.
        Click("HomePanel/ButtonSpinUI");
        Frames(2);
        panel = At("SpinPanel").GetComponent<SpinPanel>();
        ASSERT_TRUE(panel && panel->gameObject().activeSelf());
        wheel = At("SpinPanel/wheelArea/wheel").GetComponent<WheelOfFuture>();
        popup = At("SpinPanel/PopupRewardInSpinPanel").GetComponent<PopupRewardInSpinPanel>();
    }
    // Uses up today's free spin an hour ago.
    void FreeSpinUsed(TimeSpan ago = TimeSpan::FromHours(1)) {
        // Uses the text form the game itself stores after a free spin. With the wait of 24 hours,
        // the default of one hour leaves 23 to go. Called before Start, so the game finds the
        // stamp already saved.
        Settings::Current().SetString("KEY_FREE_SPIN_DAILY_GRUMVEL", (Clock::Now() - ago).ToBinaryText());
    }
    // The extra 0.2 s carries the frames past the end of the turn, so the callback has run by the
    // time this returns. Needs OpenFromHome first, as wheel is null until then.
    void WaitForTheWheel() { Seconds(wheel->spinDuration + 0.2); }
    bool PopupOpen() { return At("SpinPanel/PopupRewardInSpinPanel").activeSelf(); }
    bool Shown(const std::string& path) { return At(path).activeSelf(); }
    int Powerups(TypeOfPowerup type) { return PowerupManager::Instance()->GetPowerupCount(type); }

    ServiceFakes fakes{};
    GameManager* game = nullptr;
    DataManager* data = nullptr;
    SpinPanel* panel = nullptr;
    WheelOfFuture* wheel = nullptr;
    PopupRewardInSpinPanel* popup = nullptr;
};

TEST(SpinChoice, MysticComesUpAtItsPercentOnlyWhileItsLauncherIsNotOwned) {
    // A fixed seed makes the draws repeat from run to run, so the tolerances below cannot fail by
    // chance now and then.
    Random::Seed(7);
    constexpr int kDraws = 4000;
    std::vector<int> hits(8, 0);
    // Eight slots, with Mystic in slot 7 at 10 percent and its launcher not owned. About 400 of
    // the 4000 draws should land there, give or take 80; the other seven share the remaining 90
    // percent, roughly 514 each.
    for (int i = 0; i < kDraws; ++i) ++hits[DataFuture::ChooseSlot(8, 7, 10, false)];
    EXPECT_NEAR(hits[7] / double(kDraws), 0.10, 0.02);
    for (int slot = 0; slot < 7; ++slot) EXPECT_NEAR(hits[slot] / double(kDraws), 0.90 / 7, 0.03) << slot;

    // Once the launcher is owned, even 100 percent must not bring up slot 7.
    for (int i = 0; i < kDraws; ++i) ASSERT_NE(DataFuture::ChooseSlot(8, 7, 100, true), 7);
}

TEST(SpinChoice, TablesWithoutAnOrdinarySlotStillGiveAValidResult) {
    struct Case {
        int slots, mystic, percent;
        // The marker is -2 because -1 is a real result: it stands for a table without slots.
        int only;  // the one possible result, or -2 for "any slot in range"
    } cases[] = {
        {8, -1, 100, -2},  // no Mystic slot: a percentage has nothing to land on
        {1, 0, 0, 0},      // nothing but the Mystic slot: no endless redraw
        {1, 0, 100, 0},
        {0, -1, 50, -1},   // no table at all
        {1, -1, 0, 0},
    };
    Random::Seed(3);
    for (const Case& c : cases)
        for (int i = 0; i < 200; ++i) {
            // Repeated because the choice is random; a wrong result may turn up only in some of
            // the draws.
            const int result = DataFuture::ChooseSlot(c.slots, c.mystic, c.percent, false);
            if (c.only == -2) {
                ASSERT_GE(result, 0);
                ASSERT_LT(result, c.slots);
            } else {
                ASSERT_EQ(result, c.only) << c.slots << " slots, mystic " << c.mystic;
            }
        }
}

TEST(SpinCountdown, ShowsHoursMinutesSecondsWithoutLeadingZeros) {
    // Builds the wait from its parts, so each expected text can be read against its three numbers.
    const auto span = [](int h, int m, int s) {
        return TimeSpan::FromHours(h) + TimeSpan::FromMinutes(m) + TimeSpan::FromSeconds(s);
    };
    EXPECT_EQ(SpinPanel::FormatCountdown(span(5, 3, 9)), "5:3:9");
    EXPECT_EQ(SpinPanel::FormatCountdown(span(23, 59, 59)), "23:59:59");
    EXPECT_EQ(SpinPanel::FormatCountdown(span(30, 0, 1)), "30:0:1");  // a longer remote wait keeps its days
    // A wait that is already over shows as zero instead of a negative time.
    EXPECT_EQ(SpinPanel::FormatCountdown(-span(0, 0, 5)), "0:0:0");
}

TEST_F(Spin, SlotLabelsFollowTheTableAndTheWheelBringsTheChosenSlotToThePointer) {
    Start();
    OpenFromHome();
    ASSERT_EQ(wheel->slotCount, static_cast<int>(data->dataSpins.size()));
    // Row i of the table belongs to label slot i. The amount text is compared on every slot, even
    // the Mystic one, where it is filled in but hidden.
    for (size_t i = 0; i < data->dataSpins.size(); ++i) {
        const DataSpin& row = data->dataSpins[i];
        const std::string label = "SpinPanel/wheelArea/wheelOverlay/slot" + std::to_string(i) + "/content/";
        EXPECT_EQ(Shown(label + "mysticIcon"), row.typeOfGift == TypeOfGiftSpin::Mystic) << i;
        EXPECT_EQ(Shown(label + "coinIcon"), row.typeOfGift == TypeOfGiftSpin::Coin) << i;
        EXPECT_EQ(Shown(label + "snowballIcon"), row.typeOfGift == TypeOfGiftSpin::Snowball) << i;
        EXPECT_EQ(Shown(label + "amountText"), row.typeOfGift != TypeOfGiftSpin::Mystic) << i;
        EXPECT_EQ(At(label + "amountText").GetComponent<Text>()->text(), "+" + std::to_string(row.numberGift));
    }

    const Vector2 centre = Centre(At("SpinPanel/wheelArea"));
    // The label's place on screen is checked as well as the angles, because an overlay turned the
    // wrong way would carry the wrong label to the pointer.
    const auto labelOf = [&](int slot) {
        return Centre(At("SpinPanel/wheelArea/wheelOverlay/slot" + std::to_string(slot) + "/content"));
    };
    int calls = 0;
    // Set here so that the final angle can be worked out in advance.
    wheel->fullTurns = 5;
    wheel->Spin(3, [&] { ++calls; });
    Seconds(wheel->spinDuration / 2);
    // Halfway through, the callback must not have run yet; the popup would otherwise come up over
    // a turning wheel.
    EXPECT_EQ(calls, 0);
    const auto& plays = Audio::recording()->plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const auto& play) {
        return play.clip == "Audio/SFX/spin" && play.source == "effectSource";
    }));
    WaitForTheWheel();
    EXPECT_EQ(calls, 1);
    // Slots are 45 degrees apart, so slot 3 rests at 3 x 45 = 135, and five full turns before it
    // make 1935 in all. The overlay with the labels has to turn by the same amount.
    EXPECT_NEAR(wheel->totalAngle, 5 * 360 + 135, 1e-3);
    EXPECT_NEAR(wheel->transform().rotation(), 5 * 360 + 135, 1e-3);
    EXPECT_NEAR(At("SpinPanel/wheelArea/wheelOverlay").transform().rotation(), 5 * 360 + 135, 1e-3);
    EXPECT_NEAR(labelOf(3).x, centre.x, 1);
    // The pointer is at the top: the label is centred sideways and well above the wheel's middle.
    EXPECT_GT(labelOf(3).y, centre.y + 100);

    // The next spin starts where this one rested and still turns its full turns before slot 1.
    wheel->Spin(1, [&] { ++calls; });
    WaitForTheWheel();
    EXPECT_EQ(calls, 2);
    // totalAngle covers this spin alone. From rest at 135 to slot 1 at 45 it is 1800 + 45 - 135 =
    // 1710, and 135 + 1710 = 1845 wraps to 45.
    EXPECT_NEAR(wheel->totalAngle, 5 * 360 + 45 - 135, 1e-3);
    EXPECT_NEAR(Wrapped(wheel->transform().rotation()), 45, 1e-2);
    EXPECT_NEAR(labelOf(1).x, centre.x, 1);
    EXPECT_GT(labelOf(1).y, centre.y + 100);
}

TEST_F(Spin, TheMenuButtonCountsClicksAndItsBadgeFollowsTheSpinsLeft) {
    Start();
    EXPECT_TRUE(Shown("HomePanel/ButtonSpinUI/badge"));  // the first free spin is waiting
    OpenFromHome();
    EXPECT_EQ(game->GetTotalSpinClick(), 1);
    const auto& events = fakes.analytics->events;
    EXPECT_NE(std::find(events.begin(), events.end(), "LogTrackTotalSpinClick TotalClickSpin=1"), events.end());

    Click("SpinPanel/spinButton");  // the free spin, and nothing left after it
    EXPECT_FALSE(Shown("HomePanel/ButtonSpinUI/badge"));
    WaitForTheWheel();
    // Put away without claiming, so no prize is granted and the spins left stay as they are.
    popup->gameObject().SetActive(false);
    Click("SpinPanel/closeButton");
    EXPECT_FALSE(At("SpinPanel").activeSelf());

    game->AddSpinInGame(1);
    // Switching the home panel off and on makes the button work out its badge again from the new
    // count.
    At("HomePanel").SetActive(false);
    At("HomePanel").SetActive(true);
    EXPECT_TRUE(Shown("HomePanel/ButtonSpinUI/badge"));
    OpenFromHome();
    EXPECT_EQ(game->GetTotalSpinClick(), 2);
}

TEST_F(Spin, AFreeSpinStampsTheClockABankedSpinDoesNot) {
    Start();
    OpenFromHome();
    Button& spin = *At("SpinPanel/spinButton").GetComponent<Button>();
    EXPECT_FALSE(At("SpinPanel/spinButton/adIcon").GetComponent<Image>()->enabled());

    // A banked spin goes first and leaves the free spin waiting.
    game->SetSpinInGame(1);
    Click("SpinPanel/spinButton");
    EXPECT_EQ(game->GetSpinInGame(), 0);
    // No stamp in the settings means that the daily free spin has not been touched.
    EXPECT_FALSE(Settings::Current().HasKey("KEY_FREE_SPIN_DAILY_GRUMVEL"));
    EXPECT_TRUE(game->IsFreeSpinReady());
    WaitForTheWheel();
    popup->gameObject().SetActive(false);

    Click("SpinPanel/spinButton");
    // An exact comparison works because the test clock stands still between the click and this
    // line.
    EXPECT_EQ(Settings::Current().GetString("KEY_FREE_SPIN_DAILY_GRUMVEL", ""), Clock::Now().ToBinaryText());
    // While the wheel turns, both the button and the invisible panel hold off a second spin; both
    // have to be released when it stops.
    EXPECT_FALSE(spin.interactable());
    EXPECT_TRUE(ui->GetInvisiblePanel()->activeSelf());
    WaitForTheWheel();
    EXPECT_TRUE(spin.interactable());
    EXPECT_FALSE(ui->GetInvisiblePanel()->activeSelf());
    ASSERT_TRUE(PopupOpen());
    // The popup has to show the row the wheel stopped at, not a prize drawn a second time.
    EXPECT_EQ(popup->slot.typeOfGift, data->dataSpins[static_cast<size_t>(wheel->targetSlot)].typeOfGift);
    popup->gameObject().SetActive(false);

    // Now the wait shows, and the button asks for a video.
    EXPECT_TRUE(Shown("SpinPanel/countdownText"));
    // Still the full 24 hours, although the wheel has turned for seconds: running frames does not
    // move the wall clock.
    EXPECT_EQ(At("SpinPanel/countdownText").GetComponent<Text>()->text(), "24:0:0");
    EXPECT_TRUE(At("SpinPanel/spinButton/adIcon").GetComponent<Image>()->enabled());
    EXPECT_EQ(At("SpinPanel/spinButton/spinLabel").GetComponent<Text>()->alignment(), TextAnchor::MiddleCenter);

    const std::string stamp = Settings::Current().GetString("KEY_FREE_SPIN_DAILY_GRUMVEL", "");
    game->SetSpinInGame(2);
    // A minute passes so that a stamp written by the next spin would differ from the saved one.
    Clock::AdvanceSeconds(60);
    Click("SpinPanel/spinButton");
    EXPECT_EQ(game->GetSpinInGame(), 1);
    EXPECT_EQ(Settings::Current().GetString("KEY_FREE_SPIN_DAILY_GRUMVEL", ""), stamp);
    EXPECT_TRUE(wheel->IsSpinning());
    // One of the two banked spins is left, so the button offers it without a video: no ad icon,
    // the label back on the left, and no countdown.
    EXPECT_FALSE(At("SpinPanel/spinButton/adIcon").GetComponent<Image>()->enabled());
    EXPECT_EQ(At("SpinPanel/spinButton/spinLabel").GetComponent<Text>()->alignment(), TextAnchor::MiddleLeft);
    EXPECT_FALSE(Shown("SpinPanel/countdownText"));
}

TEST_F(Spin, WithoutASpinItTakesAVideoAndWithoutAVideoNothingTurns) {
    // The free spin was used 24:00:00 - 5:03:09 = 18:56:51 ago, which leaves 5:3:9 to wait.
    FreeSpinUsed(TimeSpan::FromHours(24) - (TimeSpan::FromHours(5) + TimeSpan::FromMinutes(3) +
                                             TimeSpan::FromSeconds(9)));
    Start();
    OpenFromHome();
    EXPECT_EQ(At("SpinPanel/countdownText").GetComponent<Text>()->text(), "5:3:9");
    Clock::AdvanceSeconds(2);
    // Only the two seconds added to the clock count down, from 9 to 7. The frames run here just
    // give the text time to refresh.
    Seconds(1.05);
    EXPECT_EQ(At("SpinPanel/countdownText").GetComponent<Text>()->text(), "5:3:7");

    Click("SpinPanel/spinButton");
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "Video Ads are unvailable at the moment");
    EXPECT_FALSE(wheel->IsSpinning());
    // Waits longer than a whole turn, so a popup that came late would still be caught.
    Seconds(wheel->spinDuration + 0.5);
    EXPECT_FALSE(PopupOpen());

    fakes.ads->rewardedAvailable = true;
    Click("SpinPanel/spinButton");
    EXPECT_FALSE(wheel->IsSpinning());
    // The click alone does not turn the wheel; the spin starts with the reward event, once the
    // frames after it have run.
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(2);
    EXPECT_TRUE(wheel->IsSpinning());
    WaitForTheWheel();
    EXPECT_TRUE(PopupOpen());
}

TEST_F(Spin, PrizesAreGrantedAsTheTableSaysAndDoubledForAVideo) {
    Start();
    OpenFromHome();
    // Each row gives a prize, whether it is doubled, and the gain expected in coins and in one
    // powerup. Coin rows name TNT with 0 to show that coins bring no powerup with them; the Potion
    // row doubles 1 to 2.
    struct Case {
        DataSpin prize;
        bool doubled;
        int coins;
        TypeOfPowerup powerup;
        int powerups;
    } cases[] = {
        {{TypeOfGiftSpin::Coin, 50}, true, 100, TypeOfPowerup::TNT, 0},
        {{TypeOfGiftSpin::Coin, 50}, false, 50, TypeOfPowerup::TNT, 0},
        {{TypeOfGiftSpin::Snowball, 2}, false, 0, TypeOfPowerup::ChillingCloud, 2},
        {{TypeOfGiftSpin::Potion, 1}, true, 0, TypeOfPowerup::StrengthPotion, 2},
        {{TypeOfGiftSpin::Rain, 3}, false, 0, TypeOfPowerup::Rain, 3},
    };
    for (const Case& c : cases) {
        // The rows run in the same game and their gains add up, so each one is measured against
        // the counts just before it.
        const int coinsBefore = game->GetCoin();
        const int powerupsBefore = Powerups(c.powerup);
        popup->gameObject().SetActive(true);
        popup->Show(c.prize);
        EXPECT_TRUE(Shown("SpinPanel/PopupRewardInSpinPanel/normalGroup"));
        EXPECT_FALSE(Shown("SpinPanel/PopupRewardInSpinPanel/mysticGroup"));
        EXPECT_EQ(popup->amountText->text(), "+" + std::to_string(c.prize.numberGift));
        EXPECT_TRUE(Shown("SpinPanel/PopupRewardInSpinPanel/doubleButton"));
        EXPECT_FALSE(Shown("SpinPanel/PopupRewardInSpinPanel/claimButton"));
        // Doubling is offered at once, while the plain claim appears only after the delay.
        Seconds(PopupRewardInSpinPanel::kClaimDelay + 0.1);
        ASSERT_TRUE(Shown("SpinPanel/PopupRewardInSpinPanel/claimButton"));
        if (c.doubled) {
            fakes.ads->rewardedAvailable = true;
            Click("SpinPanel/PopupRewardInSpinPanel/doubleButton");
            fakes.ads->Push(AdEventKind::RewardedRewarded);
        } else {
            Click("SpinPanel/PopupRewardInSpinPanel/claimButton");
        }
        Frames(2);
        EXPECT_FALSE(PopupOpen());
        // A late second claim (a video reward arriving after the plain claim) gives nothing more.
        popup->ClaimReward(true);
        // Leaves time for a delayed credit to arrive before the gain is measured, so a second
        // grant could not slip in after the check.
        Seconds(4);
        EXPECT_EQ(game->GetCoin() - coinsBefore, c.coins) << static_cast<int>(c.prize.typeOfGift);
        EXPECT_EQ(Powerups(c.powerup) - powerupsBefore, c.powerups) << static_cast<int>(c.prize.typeOfGift);
    }
}

TEST_F(Spin, TheMysticPrizeIsTheSpinLauncherSkin) {
    Start();
    OpenFromHome();
    const int row = data->GetSpinCannonSkinIndex();
    // Checked before the cast below, which would turn a negative index into a huge one.
    ASSERT_GE(row, 0);
    // The id comes from the row and is not the row's index; ownership is asked for by id.
    const int idSkin = data->dataSkinCannons[static_cast<size_t>(row)].idSkin;
    ASSERT_FALSE(game->IsCannonSkinOwned(idSkin));

    popup->gameObject().SetActive(true);
    // Handed straight to the popup, because a Mystic result from the wheel would depend on the
    // draw.
    popup->Show({TypeOfGiftSpin::Mystic, 1});
    EXPECT_FALSE(Shown("SpinPanel/PopupRewardInSpinPanel/normalGroup"));
    EXPECT_TRUE(Shown("SpinPanel/PopupRewardInSpinPanel/mysticGroup"));
    // No video offer here: a skin is owned or not, so there is nothing to double.
    EXPECT_FALSE(Shown("SpinPanel/PopupRewardInSpinPanel/doubleButton"));
    Click("SpinPanel/PopupRewardInSpinPanel/mysticClaimButton");
    EXPECT_TRUE(game->IsCannonSkinOwned(idSkin));
    EXPECT_FALSE(PopupOpen());
    ASSERT_TRUE(At("ClaimNewCannonSkin").activeSelf());
    EXPECT_EQ(At("ClaimNewCannonSkin").GetComponent<ClaimNewCannonSkin>()->idSkin, idSkin);
}

TEST_F(Spin, ClosingThePanelMidTurnLeavesTheNextVisitAbleToSpin) {
    game = nullptr;
    Start();
    OpenFromHome();
    game->SetSpinInGame(1);
    Click("SpinPanel/spinButton");
    Seconds(0.5);
    // Switched off while the wheel is still turning, so the normal end of the spin does not get to
    // release the button. The next visit has to do that.
    At("SpinPanel").SetActive(false);  // as the 10 s blocker's end might
    // Takes the input blocker away, so the click on the home button can get through again.
    ui->SetActiveInvisiblePanel(false, 0);
    OpenFromHome();
    EXPECT_TRUE(At("SpinPanel/spinButton").GetComponent<Button>()->interactable());
}

}  // namespace
