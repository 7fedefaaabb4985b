#include <gtest/gtest.h>

#include <string>

#include "InLevelFixture.h"
#include "animals/TypeBird.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/Image.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "powerups/offers/ButtonWatchAdsClaimPowerup.h"
#include "powerups/PowerupManager.h"
#include "screens/ContinuePanel.h"
#include "screens/GamePlayPanel.h"
#include "screens/PausePanel.h"
#include "screens/TapGuard.h"
#include "screens/TextAddReward.h"
#include "screens/WinPanel.h"
#include "shell/UIManager.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/SkeletonAnimation.h"
#include "world/MapController.h"
#include "world/PhysicImpulse.h"

namespace {

class InLevelLoop : public InLevelFixture {
protected:
    GamePlayPanel& hud() { return *At("GamePlayPanel").GetComponent<GamePlayPanel>(); }
    WinPanel& win() { return *At("WinPanel").GetComponent<WinPanel>(); }
    std::string TextAt(const std::string& path) { return At(path).GetComponent<Text>()->text(); }
    float LocalX(const std::string& path) { return At(path).transform().localPosition().x; }
    int ActiveRewardTexts() {
        int n = 0;
        for (TextAddReward* text : At("WinPanel").GetComponentsInChildren<TextAddReward>()) n += text ? 1 : 0;
        return n;
    }

    // Clears the checkpoint and waits for the win screen's buttons (the bonus count and the stars are done).
    bool WinAndWaitForButtons() {
        ClearCheckpoint();
        return RunUntil([&] { return Open("WinPanel") && Open("WinPanel/window/buttonsGroup"); }, 30);
    }
    // The fast-forward button, then the 15 s of game time until the out-of-animals flow.
    void FastForward() { Click("GamePlayPanel/fastForwardButton"); }
    // A screen that has just opened ignores taps for a moment.
    void PastTheTapGuard() { Seconds(TapGuard::kSeconds + 0.05); }
};

TEST_F(InLevelLoop, HudCountsTheCheckpointAndFillsTheScoreBarToItsStarMarkers) {
    ASSERT_TRUE(Play(1));
    MapController& m = *map();
    GamePlayPanel& h = hud();
    EXPECT_EQ(TextAt("GamePlayPanel/enemyCounter/count"), std::to_string(m.enemies.size()));
    EXPECT_EQ(TextAt("GamePlayPanel/friendCounter/count"), std::to_string(m.friends.size()));
    EXPECT_EQ(TextAt("GamePlayPanel/scoreBar/scoreText"), "0");
    EXPECT_TRUE(game().isGameplayInput);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(h.starScores[i], m.starFractions[i] * static_cast<float>(m.maxScore));
        EXPECT_EQ(h.starMarkers[i]->sprite(), h.starNotReachedMaterial);
    }
    for (int i = 0; i < 2; ++i) {
        const std::string marker = "GamePlayPanel/scoreBar/star" + std::to_string(i);
        EXPECT_NEAR(LocalX(marker), h.starScores[i] / h.starScores[2] * 365 - 175, 1e-3f) << marker;
        EXPECT_NEAR(At(marker).transform().localPosition().y, 98.4f, 1e-3f);
    }
    // A fresh player has no powerup: no handle.
    EXPECT_FALSE(Open("GamePlayPanel/powerupDock/powerupHandle"));

    // A score between the first two star scores fills the bar to its share and reaches the first marker.
    const int points = static_cast<int>((h.starScores[0] + h.starScores[1]) / 2);
    game().AddPoint(points - game().score, 0, 0);
    Seconds(0.3);
    EXPECT_EQ(TextAt("GamePlayPanel/scoreBar/scoreText"), std::to_string(points));
    EXPECT_NEAR(h.scoreFill->fillAmount(), points / h.starScores[2], 1e-3f);
    EXPECT_EQ(h.starMarkers[0]->sprite(), h.starReachedMaterial);
    EXPECT_EQ(h.starMarkers[1]->sprite(), h.starNotReachedMaterial);

    // A defeated enemy leaves the count once it has flown to its counter.
    ASSERT_FALSE(m.enemies.empty());
    const size_t before = m.enemies.size();
    m.enemies.front()->ApplyDamage(PhysicImpulse::kSawDamage);
    EXPECT_TRUE(RunUntil(
        [&] { return TextAt("GamePlayPanel/enemyCounter/count") == std::to_string(before - 1); }, 5));
}

// A defeated enemy and a freed friend fly to their own counters on the HUD; a friend of the second look
// cheers with its own face.
TEST_F(InLevelLoop, DefeatedEnemiesAndFreedFriendsFlyToTheirCounters) {
    ASSERT_TRUE(Play(8));
    Seconds(5);  // the camera's opening move is over
    MapController& m = *map();
    ASSERT_FALSE(m.enemies.empty());
    ASSERT_FALSE(m.friends.empty());
    Enemy& enemy = *m.enemies.front();
    Friend& freed = *m.friends.front();
    freed.variant = 1;
    freed.ShowPiece();
    enemy.ApplyDamage(PhysicImpulse::kSawDamage);
    freed.ApplyDamage(PhysicImpulse::kSawDamage);
    auto& lookB = *freed.variantB->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(lookB.state().GetCurrent(0));
    EXPECT_EQ(lookB.state().GetCurrent(0)->animation(), "freed");
    Seconds(Enemy::kFlightSeconds - 0.05);
    Camera& camera = *Camera::main();
    for (auto [flown, counter] : {std::pair<Component*, const char*>{&enemy, "GamePlayPanel/enemyCounter"},
                                  {&freed, "GamePlayPanel/friendCounter"}}) {
        SCOPED_TRACE(counter);
        const Vector2 seen = camera.WorldToScreenPoint(flown->transform().position()).xy();
        const Vector2 target = At(counter).transform().position().xy();
        EXPECT_LT(Vector2::Distance(seen, target), 40) << seen.x << "," << seen.y << " vs " << target.x << "," << target.y;
    }
}

TEST_F(InLevelLoop, TheHandleSlidesTheUnlockedPowerupsInAndAClearedCheckpointTakesThemAway) {
    Settings::Current().SetInt(PowerupManager::UnlockKey(TypeOfPowerup::TNT), 0);
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(Open("GamePlayPanel/powerupDock/powerupHandle"));
    const float home = hud().handleHomeX;
    const std::string handle = "GamePlayPanel/powerupDock/powerupHandle";
    // Every map starts with the bar out; the handle takes it in and brings it back.
    EXPECT_TRUE(Open(handle + "/powerupBar"));
    EXPECT_FLOAT_EQ(LocalX(handle), home - GamePlayPanel::kBarTravel);
    Click(handle);
    Seconds(1.1);
    EXPECT_FALSE(Open(handle + "/powerupBar"));
    EXPECT_FLOAT_EQ(LocalX(handle), home);
    Click(handle);
    EXPECT_TRUE(Open(handle + "/powerupBar"));
    Seconds(1.1);
    EXPECT_FLOAT_EQ(LocalX(handle), home - GamePlayPanel::kBarTravel);

    // A cleared checkpoint takes the bar in (the win then hides it at once anyway).
    ClearCheckpoint();
    EXPECT_TRUE(RunUntil([&] { return LocalX(handle) == home; }, 5));
    EXPECT_FALSE(Open(handle + "/powerupBar"));
}

TEST_F(InLevelLoop, AWinPaysOneHundredPerNewStarThroughTheFlyingTextThenNextLoadsTheNextMap) {
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(WinAndWaitForButtons());
    EXPECT_FALSE(Open("GamePlayPanel"));
    const int stars = win().Stars();
    ASSERT_GE(stars, 1);
    EXPECT_EQ(game().GetStar(1), stars);  // stored after the panel read the previous best
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Open("WinPanel/window/slot" + std::to_string(k) + "/star"), k < stars) << k;
    Seconds(1);
    EXPECT_EQ(TextAt("WinPanel/window/coinRow/coinText"), "+" + std::to_string(100 * stars));
    EXPECT_EQ(TextAt("WinPanel/window/x3CoinButton/adsCoinText"), "+900");
    // Two maps unlocked (no more than three): no level-list button yet.
    EXPECT_FALSE(Open("WinPanel/window/buttonsGroup/homeButton"));
    EXPECT_EQ(game().GetCoin(), 0);

    Click("WinPanel/window/buttonsGroup/nextButton");
    EXPECT_TRUE(Open("WinPanel"));  // until the coins have landed
    EXPECT_EQ(ActiveRewardTexts(), 1);
    EXPECT_EQ(game().GetCoin(), 0);
    ASSERT_TRUE(RunUntil([&] { return !Open("WinPanel"); }, 6));
    EXPECT_EQ(game().GetCoin(), 100 * stars);
    EXPECT_EQ(TextAt("WinPanel/ButtonCoin/coinText"), std::to_string(100 * stars));
    EXPECT_EQ(game().currentMap, 2);
    EXPECT_TRUE(RunUntil([&] { return Open("GamePlayPanel") && map() && map()->mapId == 2; }, 30));
}

// The win screen's coin counter shows the player's coins all the while it is up, the paid reward included.
TEST_F(InLevelLoop, TheWinScreensCoinCounterShowsThePlayersCoins) {
    game().SetCoin(450);
    ASSERT_TRUE(Play(1));
    ClearCheckpoint();
    ASSERT_TRUE(RunUntil([&] { return Open("WinPanel"); }, 30));
    EXPECT_EQ(TextAt("WinPanel/ButtonCoin/coinText"), "450");
    ASSERT_TRUE(RunUntil([&] { return Open("WinPanel/window/buttonsGroup"); }, 30));
    EXPECT_EQ(TextAt("WinPanel/ButtonCoin/coinText"), "450");
    const int stars = win().Stars();
    Click("WinPanel/window/buttonsGroup/nextButton");
    // The reward counts in on the counter, never past the new balance; the screen closes as it lands.
    int shown = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Open("WinPanel")) return true;
            const int now = std::stoi(TextAt("WinPanel/ButtonCoin/coinText"));
            EXPECT_GE(now, shown);
            shown = now;
            return false;
        },
        6));
    EXPECT_GT(shown, 450);
    EXPECT_EQ(game().GetCoin(), 450 + 100 * stars);
    EXPECT_EQ(TextAt("WinPanel/ButtonCoin/coinText"), std::to_string(450 + 100 * stars));
}

TEST_F(InLevelLoop, AReplayWithoutABetterResultPaysNothingUnlessTheVideoIsWatched) {
    Settings::Current().SetInt("KEY_DATA_STAR_IN_MAP1", 3);
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(WinAndWaitForButtons());
    EXPECT_EQ(win().coinReward, 0);

    fakes.ads->rewardedAvailable = true;
    Click("WinPanel/window/x3CoinButton");
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Seconds(1.1);
    EXPECT_FALSE(Open("WinPanel/window/x3CoinButton"));
    EXPECT_EQ(win().coinReward, 900);
    EXPECT_EQ(TextAt("WinPanel/window/coinRow/coinText"), "+900");

    Click("WinPanel/window/buttonsGroup/replayButton");
    ASSERT_TRUE(RunUntil([&] { return !Open("WinPanel"); }, 6));
    EXPECT_EQ(game().GetCoin(), 900);
    EXPECT_EQ(game().currentMap, 1);
    EXPECT_TRUE(RunUntil([&] { return Open("GamePlayPanel") && map() && map()->mapId == 1; }, 30));
}

TEST_F(InLevelLoop, PastTheFirstMapsTheWinScreenLeadsToTheLevelList) {
    Settings::Current().SetInt("KEY_DATA_MAP", 5);
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(WinAndWaitForButtons());
    // Past the first maps a claimable quest (the day's login) opens the quest panel over the win screen.
    ASSERT_TRUE(RunUntil([&] { return Open("QuestPanel"); }, 2));
    Click("QuestPanel/window/closeButton");
    ASSERT_TRUE(Open("WinPanel/window/buttonsGroup/homeButton"));
    Click("WinPanel/window/buttonsGroup/homeButton");
    ASSERT_TRUE(RunUntil([&] { return !Open("WinPanel"); }, 6));
    EXPECT_TRUE(Open("SelectLevelPanel"));
    EXPECT_FALSE(Open("HomePanel"));
    EXPECT_EQ(game().GetMapNormal(), 5);  // a map below the highest unlocked one opens nothing
}

// Out of animals with the chooser (the default): fast-forward, then the choose-an-animal offer under
// its countdown; a bought animal plays on; the next time the lose screen follows at once.
TEST_F(InLevelLoop, OutOfAnimalsTheChooserOffersOneAnimalOnceThenTheMapIsLost) {
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(RunOutOfAnimals());
    FastForward();
    EXPECT_FLOAT_EQ(Time::timeScale(), 5);
    Seconds(14.5 / 5);
    EXPECT_FALSE(Open("ContinuePanelVer2"));
    ASSERT_TRUE(RunUntil([&] { return Open("ContinuePanelVer2"); }, 1));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);

    // The countdown runs on real time while the game stands still; the cross shows at 6.
    EXPECT_EQ(TextAt("ContinuePanelVer2/window/countdown/textCountDown"), "9");
    EXPECT_FALSE(Open("ContinuePanelVer2/window/buttonX"));
    Seconds(2.05);
    EXPECT_EQ(TextAt("ContinuePanelVer2/window/countdown/textCountDown"), "7");
    EXPECT_FALSE(Open("ContinuePanelVer2/window/buttonX"));
    Seconds(1);
    EXPECT_EQ(TextAt("ContinuePanelVer2/window/countdown/textCountDown"), "6");
    EXPECT_TRUE(Open("ContinuePanelVer2/window/buttonX"));
    PastTheTapGuard();

    // Too few coins: refused, the shop is offered, the countdown goes on.
    Click("ContinuePanelVer2/window/gorillaOffer/offerButton");
    EXPECT_EQ(notices.back(), "Not enough coin !");
    EXPECT_TRUE(Open("ContinuePanelVer2"));
    ASSERT_TRUE(Open("ShopPanel"));
    Click("ShopPanel/closeButton");
    EXPECT_FALSE(Open("ShopPanel"));
    game().SetCoin(600);
    Click("ContinuePanelVer2/window/gorillaOffer/offerButton");
    EXPECT_FALSE(Open("ContinuePanelVer2"));
    EXPECT_EQ(game().GetCoin(), 100);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(map()->animals, std::vector<TypeBird>{TypeBird::Gorillaaa});

    // The gorilla flies without its slam; out again, the lose screen.
    ASSERT_TRUE(RunOutOfAnimals());
    FastForward();
    ASSERT_TRUE(RunUntil([&] { return Open("LosePanel"); }, 16.0 / 5));
    EXPECT_FALSE(Open("ContinuePanelVer2"));
    EXPECT_EQ(TextAt("LosePanel/window/ribbon/titleText"), "Level 1 failed ...");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(game().GetLastLevelFail(), 1);
    EXPECT_EQ(game().GetLastAnimalNotUseSkill(), static_cast<int>(TypeBird::Gorillaaa));

    PastTheTapGuard();
    Click("LosePanel/window/homeButton");
    EXPECT_FALSE(Open("LosePanel"));
    EXPECT_FALSE(Open("GamePlayPanel"));
    EXPECT_TRUE(Open("HomePanel"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Frames(1);
    EXPECT_FALSE(game().mapObject);
}

// Without the chooser: the coin offer first, the video offer second, the lose screen third.
TEST_F(InLevelLoop, OutOfAnimalsWithoutTheChooserOffersCoinsThenAVideoThenLoses) {
    game().SetCanSelectCharIfLose(0);
    ASSERT_TRUE(Play(1));
    // Light animals, so that the shots into the ground cannot roll on into the tower.
    ContinuePanel& offer = *At("ContinuePanel").GetComponent<ContinuePanel>();
    offer.coinVariantAnimal = offer.adVariantAnimal = TypeBird::Monkey;
    offer.coinVariantCount = offer.adVariantCount = 1;

    ASSERT_TRUE(RunOutOfAnimals());
    FastForward();
    ASSERT_TRUE(RunUntil([&] { return Open("ContinuePanel"); }, 16.0 / 5));
    EXPECT_TRUE(Open("ContinuePanel/window/coinButton"));
    EXPECT_TRUE(Open("ContinuePanel/window/coinVariantDecor"));
    EXPECT_FALSE(Open("ContinuePanel/window/adVariantDecor"));
    EXPECT_EQ(TextAt("ContinuePanel/window/coinButton/priceText"), "1000");
    game().SetCoin(1000);
    PastTheTapGuard();
    Click("ContinuePanel/window/coinButton");
    EXPECT_FALSE(Open("ContinuePanel"));
    EXPECT_EQ(game().GetCoin(), 0);
    EXPECT_EQ(map()->animals, std::vector<TypeBird>(offer.coinVariantCount, offer.coinVariantAnimal));

    ASSERT_TRUE(RunOutOfAnimals());
    FastForward();
    ASSERT_TRUE(RunUntil([&] { return Open("ContinuePanel"); }, 16.0 / 5));
    EXPECT_FALSE(Open("ContinuePanel/window/coinButton"));
    EXPECT_TRUE(Open("ContinuePanel/window/adVariantDecor"));
    fakes.ads->rewardedAvailable = true;
    PastTheTapGuard();
    Click("ContinuePanel/window/adButton");
    EXPECT_TRUE(Open("ContinuePanel"));  // not before the reward
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    EXPECT_FALSE(Open("ContinuePanel"));
    EXPECT_EQ(map()->animals, std::vector<TypeBird>(offer.adVariantCount, offer.adVariantAnimal));

    ASSERT_TRUE(RunOutOfAnimals());
    FastForward();
    ASSERT_TRUE(RunUntil([&] { return Open("LosePanel"); }, 16.0 / 5));
    EXPECT_FALSE(Open("ContinuePanel"));
}

TEST_F(InLevelLoop, ACountdownRunOutShowsTheLoseScreen) {
    game().SetCanSelectCharIfLose(0);
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(RunOutOfAnimals());
    FastForward();
    ASSERT_TRUE(RunUntil([&] { return Open("ContinuePanel"); }, 16.0 / 5));
    Seconds(8.9);
    EXPECT_TRUE(Open("ContinuePanel"));
    EXPECT_TRUE(Open("ContinuePanel/window/closeButton"));
    Seconds(0.2);
    EXPECT_FALSE(Open("ContinuePanel"));
    EXPECT_TRUE(Open("LosePanel"));
}

// A screen that opens by itself (the continue offer as the animals run out, the lose screen as its
// countdown ends) ignores taps for half a second: a tap meant for what stood there is no choice on it.
TEST_F(InLevelLoop, AJustOpenedEndScreenIgnoresTapsForHalfASecond) {
    struct EndScreen {
        const char* panel;
        const char* button;
        void (*open)(UIManager&);
    };
    const EndScreen screens[] = {
        {"LosePanel", "LosePanel/window/homeButton", [](UIManager& u) { u.ShowLose(); }},
        {"ContinuePanel", "ContinuePanel/window/coinButton", [](UIManager& u) { u.ShowContinue(true); }},
        {"ContinuePanelVer2", "ContinuePanelVer2/window/gorillaOffer/offerButton",
         [](UIManager& u) { u.SetActiveContinueVer2(true); }},
    };
    for (const EndScreen& screen : screens) {
        SCOPED_TRACE(screen.panel);
        ASSERT_TRUE(Play(1));
        game().SetCoin(5000);
        screen.open(*ui);
        Frames(1);
        ASSERT_TRUE(Open(screen.panel));
        Click(screen.button);
        Seconds(TapGuard::kSeconds - 0.1);
        Click(screen.button);
        EXPECT_TRUE(Open(screen.panel));
        EXPECT_EQ(game().GetCoin(), 5000);
        Seconds(0.15);
        Click(screen.button);
        EXPECT_FALSE(Open(screen.panel));
        if (Open("ShopPanel")) Click("ShopPanel/closeButton");
        if (Open("QuestPanel")) At("QuestPanel").SetActive(false);
        ui->SetActiveHome(false);
    }
}

// The continue countdown runs out under a finger about to buy: the lose screen takes that tap as nothing.
TEST_F(InLevelLoop, ATapAsTheCountdownEndsDoesNotLeaveTheMap) {
    game().SetCanSelectCharIfLose(0);
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(RunOutOfAnimals());
    FastForward();
    ASSERT_TRUE(RunUntil([&] { return Open("ContinuePanel"); }, 16.0 / 5));
    ASSERT_TRUE(RunUntil([&] { return Open("LosePanel"); }, 10));
    Click("LosePanel/window/homeButton");
    EXPECT_TRUE(Open("LosePanel"));
    EXPECT_FALSE(Open("HomePanel"));
}

TEST_F(InLevelLoop, PauseStopsTheClockAndResumeGivesTheLauncherItsInputBack) {
    EXPECT_EQ(PausePanel::Title(-2), "Level Training");
    EXPECT_EQ(PausePanel::Title(0), "Level Training");
    ASSERT_TRUE(Play(1));
    Click("GamePlayPanel/pauseButton");
    ASSERT_TRUE(Open("PausePanel"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(game().isGameplayInput);
    EXPECT_EQ(TextAt("PausePanel/window/ribbon/titleText"), "Level 1 paused");
    const double before = Time::time();
    Seconds(1);
    EXPECT_EQ(Time::time(), before);

    Click("PausePanel/window/resumeButton");
    EXPECT_FALSE(Open("PausePanel"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(game().isGameplayInput);
    EXPECT_TRUE(FireIntoTheGround());

    // Leaving for the level list takes the map away.
    Click("GamePlayPanel/pauseButton");
    Click("PausePanel/window/levelListButton");
    EXPECT_FALSE(Open("PausePanel"));
    EXPECT_FALSE(Open("GamePlayPanel"));
    EXPECT_TRUE(Open("SelectLevelPanel"));
    Frames(1);
    EXPECT_FALSE(game().mapObject);
}

TEST_F(InLevelLoop, ASkipByVideoCountsAsAWin) {
    ASSERT_TRUE(Play(1));
    fakes.ads->rewardedAvailable = true;
    Click("GamePlayPanel/pauseButton");
    Click("PausePanel/window/skipButton");
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    Frames(1);
    EXPECT_FALSE(Open("PausePanel"));
    EXPECT_TRUE(game().isMapWon);
    EXPECT_TRUE(RunUntil([&] { return Open("WinPanel"); }, 30));
    EXPECT_EQ(game().GetMapNormal(), 2);

    // Nothing was hit: the animals' bonus alone earns no star. The screen is still a win with its video
    // offer, and pays no coins for stars that were not earned.
    ASSERT_TRUE(RunUntil([&] { return Open("WinPanel/window/buttonsGroup"); }, 10));
    EXPECT_EQ(win().Stars(), 0);
    EXPECT_EQ(game().GetStar(1), 0);
    EXPECT_EQ(TextAt("WinPanel/decor/ribbon/title"), "Level Complete!");
    for (const char* star : {"WinPanel/window/slot0/star", "WinPanel/window/slot1/star", "WinPanel/window/slot2/star"})
        EXPECT_FALSE(Open(star)) << star;
    EXPECT_EQ(win().coinReward, 0);
    EXPECT_EQ(TextAt("WinPanel/window/coinRow/coinText"), "+0");
    EXPECT_TRUE(Open("WinPanel/window/x3CoinButton"));
    EXPECT_EQ(TextAt("WinPanel/window/x3CoinButton/adsCoinText"), "+900");
}

// The powerup offer comes with the HUD from map 6 on, also while every card in it is still locked (the
// player sees what is to come); before map 6 it stays shut.
TEST_F(InLevelLoop, ThePowerupOfferOpensFromMapSixAlsoWithEveryCardLocked) {
    for (TypeOfPowerup t : EnumTraits<TypeOfPowerup>::values) ASSERT_FALSE(PowerupManager::Instance()->IsPowerupUnlocked(t));
    for (int mapId : {5, 6}) {
        SCOPED_TRACE(mapId);
        ASSERT_TRUE(Play(mapId));
        ASSERT_EQ(Open("ClaimPowerupPanel"), mapId >= 6);
    }
    for (TypeOfPowerup t : EnumTraits<TypeOfPowerup>::values) {
        const std::string card = std::string("ClaimPowerupPanel/") + KEnum::Name(t);
        SCOPED_TRACE(card);
        const auto& offer = *At(card).GetComponent<ButtonWatchAdsClaimPowerup>();
        EXPECT_TRUE(offer.lockedDecor && offer.lockedDecor->activeSelf());
        EXPECT_FALSE(offer.adButton && offer.adButton->gameObject().activeSelf());
        EXPECT_FALSE(offer.freeButton && offer.freeButton->gameObject().activeSelf());
    }
    // It can be closed after its first moment, and the launcher is free again.
    ASSERT_TRUE(RunUntil([&] { return Open("ClaimPowerupPanel/closeButton"); }, 4));
    Click("ClaimPowerupPanel/closeButton");
    EXPECT_FALSE(Open("ClaimPowerupPanel"));
    EXPECT_FALSE(game().isOverlayOpen);
}

}  // namespace
