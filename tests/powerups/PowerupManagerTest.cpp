/*
 * Checks the powerup economy from stored counts and unlocks up to the HUD button and the unlock
 * panel. Changes go through the PowerupManager, which writes settings keys and pushes events; the
 * tests read both ends, the stored values and the channels or widgets that react. Using a powerup
 * either spends one and fires its channel or, with none left, turns to a rewarded video. The last
 * test follows a new unlock through the panel into its practice map.
 */
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Instantiate.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "powerups/PowerupManager.h"
#include "powerups/offers/Powerup.h"
#include "powerups/offers/UnlockPanel.h"
#include "services/MediationAds.h"
#include "shell/UIManager.h"
#include "world/MapController.h"

namespace {
// How often each activation channel fired.
struct Activations {
    int counts[5] = {};
    std::vector<Subscription> subs;
    // The callbacks capture this object's address, so it must stay in place while subscribed and
    // must not be copied or moved. Uses made before it was created are not counted.
    Activations() {
        auto& e = GameEvents::Get();
        // The order has to match the values of TypeOfPowerup, because the tests index the counts
        // with the enum.
        Subject<PowerupUsed>* channels[] = {&e.onUseStrengthPotion, &e.onUseTnt, &e.onUseChillingCloud,
                                            &e.onUseEarthQuake, &e.onUseRain};
        for (int i = 0; i < 5; ++i)
            subs.push_back(channels[i]->Subscribe([this, i](const PowerupUsed&) { ++counts[i]; }));
    }
    int total() const { return counts[0] + counts[1] + counts[2] + counts[3] + counts[4]; }
};

class PowerupManagerTest : public GameFlowFixture {
protected:
    // The desktop ad network plays a rewarded video as an overlay and pays at its end.
    static bool AdShowing() {
        // A missing overlay and an inactive one both mean that no video is playing.
        GameObject* overlay = Engine::Current().scene().FindRoot(LocalAdNetwork::kOverlayName);
        return overlay && overlay->activeInHierarchy();
    }
    PowerupManager& powerups() { return *PowerupManager::Instance(); }
    // A HUD button of that powerup, awake under the canvas.
    Powerup& Button(TypeOfPowerup type) {
        // Created inactive so that its type is set before it wakes; SetActive then starts it as
        // the right powerup.
        GameObject& object = InstantiateInactive(*Resources::Load("UI/Powerup/PowerupButton"),
                                                 &scene().FindRoot("Canvas")->transform());
        Powerup& button = *object.GetComponent<Powerup>();
        button.powerupType = type;
        object.SetActive(true);
        return button;
    }
    // The fallback of -1 tells a key that was never written from a stored 0.
    static int Stored(const std::string& key) { return Settings::Current().GetInt(key, -1); }
};

TEST_F(PowerupManagerTest, CountsAndUnlocksLiveInTheirKeys) {
    struct Case {
        TypeOfPowerup type;
        const char* countKey;
        const char* unlockKey;
    };
    const Case cases[] = {
        {TypeOfPowerup::StrengthPotion, "POWERUP_STRENGTH_POTION", "KEY_UNLOCK_POWERUP_POTION"},
        {TypeOfPowerup::TNT, "POWERUP_TNT", "KEY_UNLOCK_POWERUP_TNT"},
        {TypeOfPowerup::ChillingCloud, "POWERUP_CHILLING_CLOUD", "KEY_UNLOCK_CHILLING_CLOUD"},
        {TypeOfPowerup::EarthQuake, "POWERUP_EARTHQUAKE", "KEY_UNLOCK_EARTHQUAKE"},
        {TypeOfPowerup::Rain, "POWERUP_RAIN", "KEY_UNLOCK_RAIN"},
    };
    int unlocked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countKey);
        std::vector<TypeOfPowerup> changed;
        auto sub =
            GameEvents::Get().onPowerupCountChanged.Subscribe([&](TypeOfPowerup t) { changed.push_back(t); });
        // A count that was never stored reads as 0.
        EXPECT_EQ(powerups().GetPowerupCount(c.type), 0);
        powerups().SetPowerupCount(c.type, 3);
        EXPECT_EQ(Stored(c.countKey), 3);
        // One change sends one event, carrying the type that changed.
        EXPECT_EQ(changed, std::vector<TypeOfPowerup>{c.type});

        EXPECT_FALSE(powerups().IsPowerupUnlocked(c.type));
        powerups().UnlockPowerup({c.type, 1, -1});
        EXPECT_TRUE(powerups().IsPowerupUnlocked(c.type));
        // An unlocked powerup is stored as 0, not 1, so a missing key must not be read as 0.
        EXPECT_EQ(Stored(c.unlockKey), 0);
        // Incremented before the comparison: the first case expects 1, the last 5, as unlocks from
        // earlier cases remain.
        EXPECT_EQ(powerups().CountUnlockedPowerups(), ++unlocked);
    }
    EXPECT_EQ(PowerupManager::MapUsesKey(TypeOfPowerup::TNT, 12), "MAP12TNT");
}

// Each use spends one, counts for the map and fires the powerup's own channel, nothing else.
TEST_F(PowerupManagerTest, UsingOneSpendsItAndActivatesIt) {
    for (TypeOfPowerup type : EnumTraits<TypeOfPowerup>::values) {
        SCOPED_TRACE(KEnum::Name(type));
        Activations fired;
        powerups().SetPowerupCount(type, 3);
        powerups().UsePowerup(type, 7);
        powerups().UsePowerup(type, 7);
        // Three owned minus two used leaves one, so no video is asked for.
        EXPECT_EQ(powerups().GetPowerupCount(type), 1);
        EXPECT_EQ(fired.counts[static_cast<int>(type)], 2);
        // A total equal to the type's own count shows that no other channel fired.
        EXPECT_EQ(fired.total(), 2);
        EXPECT_EQ(Stored(std::string("MAP7") + KEnum::Name(type)), 2);
        // Uses are kept per map, so map 8 knows nothing of those on map 7.
        EXPECT_EQ(powerups().GetMapPowerupUses(type, 8), 0);
    }
    powerups().ResetMapPowerupUses(7);
    for (TypeOfPowerup type : EnumTraits<TypeOfPowerup>::values)
        EXPECT_EQ(powerups().GetMapPowerupUses(type, 7), 0);
    EXPECT_FALSE(AdShowing());
}

// With none left a press asks for a rewarded video; its reward adds one, which a second press then uses.
TEST_F(PowerupManagerTest, NoneOwnedAsksForAVideoInstead) {
    // The network needs time to load a video. Pressing before it is ready would end in the notice
    // checked further down instead.
    ASSERT_TRUE(RunUntil([] { return MediationAds::Instance()->IsRewardedReady(); }, 5));
    Activations fired;
    powerups().UsePowerup(TypeOfPowerup::TNT, 3);
    EXPECT_TRUE(AdShowing());
    ASSERT_TRUE(RunUntil([&] { return powerups().GetTntCount() == 1; }, 10)) << "the video pays one";
    EXPECT_FALSE(AdShowing());
    // The reward only raises the count; it neither activates the powerup nor counts as a use on
    // the map.
    EXPECT_EQ(fired.total(), 0);
    EXPECT_EQ(powerups().GetMapPowerupUses(TypeOfPowerup::TNT, 3), 0);

    powerups().UsePowerup(TypeOfPowerup::TNT, 3);
    EXPECT_EQ(fired.counts[static_cast<int>(TypeOfPowerup::TNT)], 1);
    EXPECT_EQ(powerups().GetTntCount(), 0);

    // The network is still loading its next video.
    powerups().UsePowerup(TypeOfPowerup::TNT, 3);
    EXPECT_FALSE(AdShowing());
    EXPECT_EQ(powerups().GetTntCount(), 0);
    // Guards the back() call below, which is undefined on an empty list.
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "Video Ads are unvailable at the moment");
    EXPECT_EQ(fired.total(), 1);
}

// The HUD button: hidden while locked, grey with the add badge at none, the count otherwise; pressing it
// spends one for the map being played.
TEST_F(PowerupManagerTest, TheHudButtonShowsTheCount) {
    Powerup& button = Button(TypeOfPowerup::Rain);
    // While locked, the icon, the count and the add badge are all hidden.
    EXPECT_FALSE(button.icon->activeSelf());
    EXPECT_FALSE(button.countBubble->activeSelf());
    EXPECT_FALSE(button.addBadge->activeSelf());

    powerups().UnlockPowerup({TypeOfPowerup::Rain, 40, -4});
    powerups().SetRainCount(0);
    EXPECT_TRUE(button.icon->activeSelf());
    EXPECT_TRUE(button.addBadge->activeSelf());
    EXPECT_EQ(button.images.front()->greyAmount(), 1);
    EXPECT_EQ(button.countText->text(), "0");

    powerups().SetRainCount(2);
    EXPECT_FALSE(button.addBadge->activeSelf());
    EXPECT_EQ(button.images.front()->greyAmount(), 0);
    EXPECT_EQ(button.countText->text(), "2");

    // Rain's own channel switches whether the button can be pressed, independently of the count.
    GameEvents::Get().rainButtonEnabled.Push(false);
    EXPECT_FALSE(button.button->interactable());
    GameEvents::Get().rainButtonEnabled.Push(true);
    EXPECT_TRUE(button.button->interactable());

    Activations fired;
    // Set before the press, because the button books the use on the current map.
    game().currentMap = 9;
    button.Press();
    EXPECT_EQ(fired.counts[static_cast<int>(TypeOfPowerup::Rain)], 1);
    EXPECT_EQ(button.countText->text(), "1");
    EXPECT_EQ(powerups().GetMapPowerupUses(TypeOfPowerup::Rain, 9), 1);
}

// A powerup unlocked by the win announces itself once; the panel's try button takes the player to the
// powerup's practice map, where its HUD button costs nothing.
TEST_F(PowerupManagerTest, ANewUnlockOpensThePanelOnceAndLeadsToThePracticeMap) {
    UIManager& ui = *UIManager::Instance();
    ASSERT_TRUE(ui.unlockPanel);
    UnlockPanel& panel = *ui.unlockPanel->GetComponent<UnlockPanel>();
    EXPECT_FALSE(ui.unlockPanel->activeSelf());

    // The potion is the table's first row, and the first to open.
    ASSERT_FALSE(powerups().dataUnlockPowerups.empty());
    // A copy of the row, so its level stays at hand through the calls that follow.
    const DataUnlockPowerup first = powerups().dataUnlockPowerups.front();
    ASSERT_EQ(first.typeOfPowerup, TypeOfPowerup::StrengthPotion);
    // The limit is strict: with an unlock level of L, passing L opens nothing and L + 1 opens the
    // powerup.
    powerups().UnlockPowerupsBelowLevel(first.levelUnlock);
    EXPECT_FALSE(ui.unlockPanel->activeSelf()) << "not below its own level";
    powerups().UnlockPowerupsBelowLevel(first.levelUnlock + 1);
    EXPECT_TRUE(ui.unlockPanel->activeSelf());
    EXPECT_EQ(panel.row.typeOfPowerup, TypeOfPowerup::StrengthPotion);
    EXPECT_EQ(panel.row.practiceMapId, -1);
    ASSERT_EQ(panel.icons.size(), 5u);
    // One icon for each powerup, with only the potion's, the first, showing.
    for (size_t i = 0; i < panel.icons.size(); ++i) EXPECT_EQ(panel.icons[i]->activeSelf(), i == 0) << i;
    EXPECT_TRUE(panel.tryButton->gameObject().activeSelf());

    panel.closeButton->onClick.Invoke();
    EXPECT_FALSE(ui.unlockPanel->activeSelf());
    powerups().UnlockPowerupsBelowLevel(first.levelUnlock + 1);
    EXPECT_FALSE(ui.unlockPanel->activeSelf()) << "already unlocked: no second announcement";

    // Opened by hand, since no second announcement will do it. The panel still holds the potion's
    // row, which tells the try button where to go.
    ui.unlockPanel->SetActive(true);
    panel.tryButton->onClick.Invoke();
    EXPECT_FALSE(ui.unlockPanel->activeSelf());
    // The map loads over several frames, so this waits up to 30 seconds for its checkpoint before
    // looking at it.
    ASSERT_TRUE(RunUntil([&] { return checkpointReadyCount > 0; }, 30));
    EXPECT_EQ(game().currentMap, -1);
    ASSERT_TRUE(map());
    EXPECT_EQ(map()->mapId, -1);

    struct Case {
        TypeOfPowerup type;
        bool free;
    };
    // The practice map is free only for the powerup it was made for; TNT is still locked here.
    for (const Case& c : {Case{TypeOfPowerup::StrengthPotion, true}, Case{TypeOfPowerup::TNT, false}}) {
        SCOPED_TRACE(KEnum::Name(c.type));
        Powerup& button = Button(c.type);
        EXPECT_EQ(button.IsFreeInPracticeMap(), c.free);
        EXPECT_EQ(button.countBubble->activeSelf(), c.free);
        // The 99 is for display only; the stored count is 0 before and after the press.
        if (c.free) EXPECT_EQ(button.countText->text(), "99");
        Activations fired;
        button.Press();
        EXPECT_EQ(fired.total(), c.free ? 1 : 0) << "a locked one does nothing, not even offer a video";
        EXPECT_EQ(powerups().GetPowerupCount(c.type), 0);
    }
    EXPECT_FALSE(AdShowing());
}
}  // namespace
