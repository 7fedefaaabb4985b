#include <gtest/gtest.h>

#include "PowerupTestScene.h"
#include "animals/Bird.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "launcher/AnimalStart.h"
#include "launcher/Crossbow.h"
#include "platform/Collision2D.h"
#include "platform/FieldVisitor.h"
#include "platform/Rigidbody2D.h"
#include "powerups/PowerupStrengthPotion.h"
#include "powerups/SnowBall.h"
#include "powerups/TNTPowerup.h"
#include "world/PhysicSpriteGameobj.h"

namespace {
// The largest normal impulse a piece has been hit with.
struct ImpulseProbe final : Component {
    COMPONENT_TYPE(ImpulseProbe)
    float largest = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        for (int i = 0; i < c.contactCount(); ++i) largest = std::max(largest, c.GetContact(i).normalImpulse);
    }
};

struct Channels {
    int potion = 0, tnt = 0, cloud = 0;
    std::vector<Subscription> subs;
    Channels() {
        auto& e = GameEvents::Get();
        subs.push_back(e.strengthPotionButtonEnabled.Subscribe([this](bool on) { potion += on ? 0 : 1; }));
        subs.push_back(e.tntButtonEnabled.Subscribe([this](bool on) { tnt += on ? 0 : 1; }));
        subs.push_back(e.chillingCloudButtonEnabled.Subscribe([this](bool on) { cloud += on ? 0 : 1; }));
    }
};

class LaunchPowerupsTest : public PowerupTestScene {
protected:
    // A free-floating piece in the flight of a shot fired straight from the template's barrel (30
    // degrees, 16 units/s from (-6, 0.75)): it crosses x = 0 at about y = 3.4.
    PhysicSpriteGameobj& Target(PhysicTriggerGroup group, std::vector<float> thresholds) {
        tower = &Structure();
        PhysicSpriteGameobj& piece = Piece(*tower, "Pieces/WoodBlock", "WoodBlock", {0.5f, 3.3f});
        piece.group = group;
        piece.thresholds = std::move(thresholds);
        return piece;
    }
    LoadObjControl* tower = nullptr;
    void Fire() {
        Press({0, 0});
        Release({0, 0});
    }
    // The piece's structure builds itself up before anything may damage it.
    void Ready(PhysicSpriteGameobj& piece) {
        WaitPlaced(*tower);
        piece.body->SetGravityScale(0);
        gm->isTowerLoading = false;
    }
};

// TNT and the snowball take the loaded animal's place; the launch consumes that animal's queue entry and
// no other, so the next animal to load is the second of the map.
TEST_F(LaunchPowerupsTest, AProjectileReplacesTheLoadedAnimalAndConsumesItsEntry) {
    struct Case {
        const char* name;
        bool tnt;
    };
    for (const Case& c : {Case{"TNT", true}, Case{"snowball", false}}) {
        SCOPED_TRACE(c.name);
        Ground(0);
        PhysicSpriteGameobj& target = Target(PhysicTriggerGroup::Wood, {60});
        Ref<GameObject> targetObject(&target.gameObject());
        // Beyond the target, out of the flight: only a blast reaches it.
        PhysicSpriteGameobj& bystander = Piece(*tower, "Pieces/WoodBlock", "WoodBlock", {2.6f, 3.3f});
        bystander.thresholds = {60};
        Ref<GameObject> bystanderObject(&bystander.gameObject());
        Crossbow& launcher = MakeLauncher({TypeBird::Monkey, TypeBird::Hog, TypeBird::Rabbit});
        LoadFirstAnimal(launcher);
        Ready(target);
        bystander.body->SetGravityScale(0);
        Ref<Bird> monkey(LoadedAnimal(launcher));
        ASSERT_TRUE(monkey);
        Channels channels;
        int bursts = 0;
        auto burst = GameEvents::Get().onChillingCloudBurst.Subscribe([&](const CloudBurst&) { ++bursts; });

        (c.tnt ? GameEvents::Get().onUseTnt : GameEvents::Get().onUseChillingCloud).Push({});
        Frames(1);
        EXPECT_FALSE(monkey);
        ASSERT_TRUE(launcher.currentAnimal);
        GameObject& loaded = launcher.currentAnimal->gameObject();
        EXPECT_EQ(loaded.name(), c.tnt ? "TntProjectile" : "Snowball");
        EXPECT_EQ(loaded.transform().parent(), &mapRoot->transform());  // re-parented with the map
        EXPECT_TRUE(launcher.isProjectileLoaded);
        EXPECT_EQ(launcher.animalQueue.size(), 3u);
        EXPECT_EQ(channels.potion, 1);
        EXPECT_EQ(channels.tnt, 1);
        EXPECT_EQ(channels.cloud, 1);
        Ref<GameObject> projectile(&loaded);

        Fire();
        EXPECT_FALSE(launcher.lastLaunched);
        ASSERT_EQ(launcher.animalQueue.size(), 2u);
        EXPECT_EQ(launcher.animalQueue.front()->bird->typeBird, TypeBird::Hog);
        for (int i = 0; i < 120 && projectile; ++i) Frames(1);
        EXPECT_FALSE(projectile) << "gone on its first touch";
        EXPECT_EQ(!bystanderObject, c.tnt) << "only the TNT explodes";
        EXPECT_EQ(bursts, c.tnt ? 0 : 1);
        for (int i = 0;
             i < 400 && (!LoadedAnimal(launcher) || LoadedAnimal(launcher)->typeBird != TypeBird::Hog); ++i)
            Frames(1);
        ASSERT_TRUE(LoadedAnimal(launcher));
        EXPECT_EQ(LoadedAnimal(launcher)->typeBird, TypeBird::Hog);
        EXPECT_EQ(launcher.animalQueue.size(), 2u);
        ClearLevel();
    }
}

// The snowball bursts into the cloud on whatever it meets first in its flight, and flies on through the
// devices of the snow layer.
TEST_F(LaunchPowerupsTest, TheSnowballBurstsOnTheFirstThingItMeets) {
    struct Case {
        const char* what;
        int layer;
        bool bursts;
    };
    for (const Case& c : {Case{"piece", 8, true}, Case{"enemy or friend", 0, true}, Case{"ground", 6, true},
                          Case{"snow layer", 11, true}, Case{"snow device", 12, false}}) {
        SCOPED_TRACE(c.what);
        Ground(-20);
        PhysicSpriteGameobj& target = Target(PhysicTriggerGroup::Wood, {1e9f});
        target.gameObject().SetLayer(c.layer);
        Crossbow& launcher = MakeLauncher({TypeBird::Monkey, TypeBird::Hog});
        LoadFirstAnimal(launcher);
        Ready(target);
        int bursts = 0;
        auto burst = GameEvents::Get().onChillingCloudBurst.Subscribe([&](const CloudBurst&) { ++bursts; });
        GameEvents::Get().onUseChillingCloud.Push({});
        Frames(1);
        ASSERT_TRUE(launcher.currentAnimal);
        Ref<GameObject> snowball(&launcher.currentAnimal->gameObject());
        Fire();
        // Past the target (x = 0.5) within about half a second.
        for (int i = 0; i < 40 && snowball; ++i) Frames(1);
        EXPECT_EQ(bursts, c.bursts ? 1 : 0);
        EXPECT_EQ(!snowball, c.bursts);
        ClearLevel();
    }
}

// The potion doubles the animal's hits on wood, stone and glass (not on the other groups), and an armed
// animal breaking through a piece keeps all its speed.
TEST_F(LaunchPowerupsTest, ThePotionDoublesHitsAndKeepsFullSpeedThroughABreak) {
    // The impulse of the plain shot, measured once: the same shot hits the same way every time.
    float impulse = 0;
    {
        Ground(-20);
        PhysicSpriteGameobj& target = Target(PhysicTriggerGroup::Wood, {1e9f});
        auto& probe = target.gameObject().AddComponent<ImpulseProbe>();
        Crossbow& launcher = MakeLauncher({TypeBird::Monkey});
        LoadFirstAnimal(launcher);
        Ready(target);
        Fire();
        for (int i = 0; i < 60 && probe.largest == 0; ++i) Steps(1);
        impulse = probe.largest;
        ClearLevel();
    }
    ASSERT_GT(impulse, 0.5f);

    struct Case {
        const char* name;
        PhysicTriggerGroup group;
        bool potion;
        bool breaks;
    };
    const Case cases[] = {
        {"wood, plain", PhysicTriggerGroup::Wood, false, false},
        {"wood, potion", PhysicTriggerGroup::Wood, true, true},
        {"stone, potion", PhysicTriggerGroup::Stone, true, true},
        {"glass, potion", PhysicTriggerGroup::Glass, true, true},
        {"group 3, potion", PhysicTriggerGroup::Group3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground(-20);
        PhysicSpriteGameobj& target = Target(c.group, {impulse * 1.5f});
        Ref<GameObject> targetObject(&target.gameObject());
        Crossbow& launcher = MakeLauncher({TypeBird::Monkey});
        LoadFirstAnimal(launcher);
        Ready(target);
        Bird* monkey = LoadedAnimal(launcher);
        ASSERT_TRUE(monkey);
        Channels channels;
        if (c.potion) {
            GameEvents::Get().onUseStrengthPotion.Push({});
            EXPECT_TRUE(monkey->GetComponent<PowerupStrengthPotion>());
            EXPECT_TRUE(monkey->CarriesStrengthPotion());
            EXPECT_EQ(channels.potion + channels.tnt + channels.cloud, 3);
            // A second press cannot arm it twice.
            GameEvents::Get().onUseStrengthPotion.Push({});
            EXPECT_EQ(monkey->gameObject().GetComponents<PowerupStrengthPotion>().size(), 1u);
        }
        Fire();
        for (int steps = 0; targetObject && monkey->isFlying && steps < 60; ++steps) Steps(1);
        EXPECT_EQ(!targetObject, c.breaks);
        if (c.breaks) {
            // Put back where it was before the contact, at the speed it had there.
            const Vector2 v = monkey->GetBody()->velocity();
            EXPECT_FLOAT_EQ(v.x, monkey->lastVelocity.x);
            EXPECT_FLOAT_EQ(v.y, monkey->lastVelocity.y);
        }
        ClearLevel();
    }
}

// The launcher's scene flag keeps the potion off its animals.
TEST_F(LaunchPowerupsTest, ABlockedLauncherTakesNoPotion) {
    Crossbow& launcher = MakeLauncher({TypeBird::Monkey});
    launcher.potionBlocked = true;
    LoadFirstAnimal(launcher);
    GameEvents::Get().onUseStrengthPotion.Push({});
    ASSERT_TRUE(LoadedAnimal(launcher));
    EXPECT_FALSE(LoadedAnimal(launcher)->CarriesStrengthPotion());
}
}  // namespace
