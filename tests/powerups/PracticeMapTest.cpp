#include <gtest/gtest.h>

#include "InLevelFixture.h"
#include "core/GameEvents.h"
#include "launcher/Crossbow.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "powerups/offers/Powerup.h"
#include "screens/TutorialBlackPanel.h"
#include "shell/UIManager.h"

namespace {

class PracticeMap : public InLevelFixture, public ::testing::WithParamInterface<int> {
protected:
    // Looked for in the whole canvas: a lifted button is not in the HUD.
    Powerup* FreePowerup() {
        for (Powerup* p : At("").GetComponentsInChildren<Powerup>(true))
            if (p->IsFreeInPracticeMap()) return p;
        return nullptr;
    }
};

Subject<PowerupUsed>& Activation(TypeOfPowerup type) {
    GameEvents& e = GameEvents::Get();
    switch (type) {
        case TypeOfPowerup::StrengthPotion: return e.onUseStrengthPotion;
        case TypeOfPowerup::TNT: return e.onUseTnt;
        case TypeOfPowerup::ChillingCloud: return e.onUseChillingCloud;
        case TypeOfPowerup::EarthQuake: return e.onUseEarthQuake;
        case TypeOfPowerup::Rain: break;
    }
    return e.onUseRain;
}

// Each practice map lifts its free powerup above the dark layer; pressing it uses the powerup, puts the
// button back in the bar, and the player can shoot.
TEST_P(PracticeMap, TheFreePowerupIsPressedThenTheShotFollows) {
    {
        ASSERT_TRUE(Play(GetParam()));
        GameObject& dark = At("TutorialBlackPanel");
        Powerup* free = FreePowerup();
        ASSERT_NE(free, nullptr);
        Button& button = *free->button;
        // The button's place in the bar, before it is lifted.
        Transform* home = &At("GamePlayPanel/powerupDock/powerupHandle/powerupBar").transform();
        ASSERT_TRUE(RunUntil([&] { return dark.activeSelf() && button.interactable(); }, 5));
        EXPECT_EQ(button.transform().parent(), &dark.transform());

        int used = 0;
        Subscription s = Activation(free->powerupType).Subscribe([&](const PowerupUsed& e) {
            EXPECT_EQ(e.powerup, free->powerupType);
            ++used;
        });
        Click(button.gameObject());
        EXPECT_EQ(used, 1);
        EXPECT_FALSE(dark.activeSelf());
        EXPECT_EQ(button.transform().parent(), home);
        EXPECT_TRUE(FireIntoTheGround());
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, PracticeMap, ::testing::Values(-1, -2, -3, -4, -5));

}  // namespace
