/*
 * Checks the two places that offer powerups: buttons on the home screen, each holding a different
 * unlocked powerup, and a claim panel with one card per powerup. The tests write unlock keys into
 * settings, start the game on fake services and then click through the menu objects. A claim is
 * paid either free, on the first show of an unlocked card, or after the fake ad service pushes its
 * reward event. Results are read from the powerup counts and from which objects are active.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ServiceFakes.h"
#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Button.h"
#include "platform/Instantiate.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "powerups/offers/ButtonClaimPowerup.h"
#include "powerups/offers/ButtonWatchAdsClaimPowerup.h"
#include "powerups/offers/ClaimPowerupPanel.h"
#include "powerups/PowerupManager.h"
#include "shell/UIManager.h"

namespace {

class PowerupOffer : public MenuFixture {
protected:
    // The unlock keys are written before the game starts, so the offers made during startup
    // already see them. Pass an empty list for a player with nothing unlocked.
    void Open(std::vector<TypeOfPowerup> unlocked) {
        fakes = InstallServiceFakes();
        for (TypeOfPowerup t : unlocked) Settings::Current().SetInt(PowerupManager::UnlockKey(t), 1);
        StartGame();
        powerups = PowerupManager::Instance();
    }
    bool Shown(const std::string& path) { return At(path).activeSelf(); }
    // Cards are found by the enum's name, so renaming a card object or an enum value breaks these
    // paths.
    std::string Card(TypeOfPowerup t) { return std::string("ClaimPowerupPanel/") + KEnum::Name(t); }

    ServiceFakes fakes{};
    PowerupManager* powerups = nullptr;
};

TEST_F(PowerupOffer, HomeButtonsOfferDistinctUnlockedPowerupsAndASpareOneHides) {
    Open({TypeOfPowerup::TNT, TypeOfPowerup::Rain});
    GameObject& home = At("HomePanel");
    auto* first = At("HomePanel/ButtonClaimPowerup").GetComponent<ButtonClaimPowerup>();
    ASSERT_TRUE(first->offering());
    // Two powerups are unlocked and the home screen already has one button, so the second copy
    // gets the remaining powerup and the third is left with nothing.
    GameObject& second = Instantiate(*Resources::Load("UI/Shop/ButtonClaimPowerup"), &home.transform());
    GameObject& third = Instantiate(*Resources::Load("UI/Shop/ButtonClaimPowerup"), &home.transform());
    Frames(1);
    auto* b2 = second.GetComponent<ButtonClaimPowerup>();
    auto* b3 = third.GetComponent<ButtonClaimPowerup>();
    EXPECT_TRUE(b2->offering());
    EXPECT_FALSE(b3->offering());
    // Compared as a set, because which button gets which powerup is not fixed; what matters is
    // that the two differ and cover both.
    EXPECT_EQ((std::set<TypeOfPowerup>{first->offeredType, b2->offeredType}),
              (std::set<TypeOfPowerup>{TypeOfPowerup::TNT, TypeOfPowerup::Rain}));
    EXPECT_FALSE(third.Find("button")->activeSelf());
    EXPECT_FALSE(third.Find("decor")->activeSelf());
    EXPECT_TRUE(second.Find(std::string("button/icons/") + KEnum::Name(b2->offeredType))->activeSelf());

    // A button that goes frees its powerup for the next one.
    const TypeOfPowerup freed = b2->offeredType;
    // The order matters: the second button must let go of its powerup before the third is switched
    // off and on, which makes the third look for an offer again. The first button still holds its
    // own, so the freed powerup is the one choice left.
    second.SetActive(false);
    third.SetActive(false);
    third.SetActive(true);
    EXPECT_TRUE(b3->offering());
    EXPECT_EQ(b3->offeredType, freed);

    // The video grants one of the offered powerup.
    fakes.ads->rewardedAvailable = true;
    Click(*third.Find("button"));
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    // The reward takes a moment to arrive, so the count is read after a wait.
    Seconds(3);
    EXPECT_EQ(powerups->GetPowerupCount(freed), 1);
}

TEST_F(PowerupOffer, NothingUnlockedHidesTheHomeOffer) {
    Open({});
    EXPECT_FALSE(Shown("HomePanel/ButtonClaimPowerup/button"));
    EXPECT_FALSE(Shown("HomePanel/ButtonClaimPowerup/decor"));
}

TEST_F(PowerupOffer, TheClaimPanelHoldsTheLauncherAndCannotCloseForItsFirstMoment) {
    Open({});
    GameManager& game = *GameManager::Instance();
    At("ClaimPowerupPanel").SetActive(true);
    auto* panel = At("ClaimPowerupPanel").GetComponent<ClaimPowerupPanel>();
    EXPECT_TRUE(game.isOverlayOpen);
    EXPECT_FALSE(Shown("ClaimPowerupPanel/closeButton"));
    // The panel refuses to close both right after opening and 2.3 seconds later, even when Close
    // is called directly and not through the hidden button. Between 2.3 and 2.6 seconds the button
    // appears and closing works, so these waits bracket the panel's delay and must move with it.
    panel->Close();
    Seconds(2.3);
    panel->Close();
    EXPECT_TRUE(Shown("ClaimPowerupPanel"));
    Seconds(0.3);
    ASSERT_TRUE(Shown("ClaimPowerupPanel/closeButton"));
    Click("ClaimPowerupPanel/closeButton");
    EXPECT_FALSE(Shown("ClaimPowerupPanel"));
    // The overlay flag has to drop again with the panel, otherwise the launcher would stay held.
    EXPECT_FALSE(game.isOverlayOpen);
}

TEST_F(PowerupOffer, FirstShowOfAnUnlockedPowerupIsFreeThenItTakesAVideo) {
    Open({TypeOfPowerup::StrengthPotion});
    const std::string potion = Card(TypeOfPowerup::StrengthPotion);
    const std::string tnt = Card(TypeOfPowerup::TNT);
    GameObject& panel = At("ClaimPowerupPanel");
    panel.SetActive(true);
    Frames(1);
    // The locked one is grey with its lock; the unlocked one offers its free button, lifted for the lesson.
    EXPECT_FLOAT_EQ(At(tnt + "/icon").GetComponent<Image>()->greyAmount(), 1.f);
    EXPECT_TRUE(Shown(tnt + "/lockedDecor"));
    EXPECT_FALSE(Shown(tnt + "/adButton"));
    EXPECT_FLOAT_EQ(At(potion + "/icon").GetComponent<Image>()->greyAmount(), 0.f);
    auto* card = At(potion).GetComponent<ButtonWatchAdsClaimPowerup>();
    ASSERT_TRUE(card->inFirstClaim);
    // The key is already there before the free button is pressed: showing the offer is what uses
    // up the first time.
    EXPECT_TRUE(Settings::Current().HasKey("KEY_DATA_FIRST_CLAIM_THISStrengthPotion"));
    // The button is reached through the card's reference and not by its path, because the lesson
    // has lifted it above the dark layer.
    ASSERT_TRUE(card->freeButton && card->freeButton->gameObject().activeSelf());
    EXPECT_FALSE(card->adButton->gameObject().activeSelf());
    EXPECT_TRUE(Shown("TutorialBlackPanel"));

    Click(card->freeButton->gameObject());
    EXPECT_EQ(powerups->GetPowerupCount(TypeOfPowerup::StrengthPotion), 1);
    EXPECT_EQ(At(potion + "/count/countText").GetComponent<Text>()->text(), "1");
    EXPECT_FALSE(Shown("TutorialBlackPanel"));
    EXPECT_FALSE(card->inFirstClaim);
    EXPECT_TRUE(Shown(potion + "/adButton"));
    // This asks by path again, so the button must be back under its card after the claim, and
    // hidden.
    EXPECT_FALSE(Shown(potion + "/freeButton"));

    // Next time only the video.
    panel.SetActive(false);
    // Switching the panel off and on makes the card choose its button anew, now with the first
    // claim behind it.
    panel.SetActive(true);
    EXPECT_TRUE(Shown(potion + "/adButton"));
    EXPECT_FALSE(Shown(potion + "/freeButton"));
    fakes.ads->rewardedAvailable = true;
    Click(potion + "/adButton");
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(2);
    EXPECT_EQ(powerups->GetPowerupCount(TypeOfPowerup::StrengthPotion), 2);
}

// Two powerups unlocked and never claimed: the first is taught above the dark layer, the second offers its
// free claim in place, and each gives one.
TEST_F(PowerupOffer, TwoNeverClaimedPowerupsAreBothClaimedFree) {
    Open({TypeOfPowerup::StrengthPotion, TypeOfPowerup::TNT});
    GameObject& panel = At("ClaimPowerupPanel");
    panel.SetActive(true);
    Frames(1);
    // The order follows the lesson: the potion is taught first, and its claim must end before the
    // second card is tried. A free button left under the dark layer, or lost after the first
    // claim, would fail on the second round.
    for (TypeOfPowerup type : {TypeOfPowerup::StrengthPotion, TypeOfPowerup::TNT}) {
        SCOPED_TRACE(KEnum::Name(type));
        auto* card = At(Card(type)).GetComponent<ButtonWatchAdsClaimPowerup>();
        ASSERT_TRUE(card->freeButton);
        GameObject& free = card->freeButton->gameObject();
        // Checks the parents too, since a button that is active itself but sits under a hidden
        // object could not be pressed.
        ASSERT_TRUE(free.activeInHierarchy());
        Click(free);
        EXPECT_EQ(powerups->GetPowerupCount(type), 1);
        EXPECT_FALSE(card->inFirstClaim);
        EXPECT_TRUE(Shown(Card(type) + "/adButton"));
        EXPECT_FALSE(Shown(Card(type) + "/freeButton"));
    }
    // The second free claim must not leave or bring back the dark layer.
    EXPECT_FALSE(Shown("TutorialBlackPanel"));
}

}  // namespace
