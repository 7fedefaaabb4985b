// The launcher's share of the launch-changing powerups: arming the loaded animal with the strength
// potion, and loading the TNT or the snowball in its place.
#include "animals/AnimalInterfaces.h"
#include "animals/Bird.h"
#include "core/CreateGameobject.h"
#include "core/GameEvents.h"
#include "launcher/Crossbow.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "powerups/PowerupStrengthPotion.h"

// Every handler drops the event's payload and calls one of the methods below, which decide for
// themselves whether the powerup can take effect.
void Crossbow::SubscribePowerups() {
    auto& events = GameEvents::Get();
    events.onUseStrengthPotion.Subscribe([this](const PowerupUsed&) { ApplyStrengthPotion(); })
        .AddTo(gameObject());
    events.onUseTnt.Subscribe([this](const PowerupUsed&) { LoadTntProjectile(); }).AddTo(gameObject());
    events.onUseChillingCloud.Subscribe([this](const PowerupUsed&) { LoadSnowballProjectile(); })
        .AddTo(gameObject());
}

void Crossbow::ApplyStrengthPotion() {
    Transform* loaded = currentAnimal.Get();
    // With no animal loaded, a projectile in its place or potionBlocked set, this returns before
    // the pushes below, so the buttons stay as they are.
    if (!loaded || isProjectileLoaded || potionBlocked) return;
    GameObject& animal = loaded->gameObject();
    // One potion per animal: a second one would not double again.
    if (!animal.GetComponent<IStrengthPotion>()) {
        if (CreateGameobject* spawner = CreateGameobject::Instance()) spawner->AttachPotionEffect(animal);
        animal.AddComponent<PowerupStrengthPotion>();
    }
    auto& events = GameEvents::Get();
    // These pushes sit outside the check above, so the three buttons go off even when the animal
    // already carries a potion.
    events.strengthPotionButtonEnabled.Push(false);
    events.tntButtonEnabled.Push(false);
    events.chillingCloudButtonEnabled.Push(false);
}

void Crossbow::LoadTntProjectile() {
    CreateGameobject* spawner = CreateGameobject::Instance();
    const Transform* point = launchPoint.Get();
    // Checked before the spawner is asked for anything, so no projectile is created that could not
    // be loaded.
    if (!spawner || !currentAnimal || isProjectileLoaded) return;
    LoadProjectile(spawner->CreateTntProjectile(point ? point->position() : transform().position()));
}

void Crossbow::LoadSnowballProjectile() {
    CreateGameobject* spawner = CreateGameobject::Instance();
    if (!spawner || !currentAnimal || isProjectileLoaded) return;
    LoadProjectile(spawner->CreateSnowball(StartPosition));
}

// A null projectile leaves the current animal in place. Otherwise the old animal has to go before
// the new one is set, or the removal would hit the projectile. The flag set at the end is what
// makes the potion, TNT and snowball methods refuse from then on.
void Crossbow::LoadProjectile(GameObject* projectile) {
    if (!projectile) return;
    RemoveCurrentAnimal();
    SetCurrentAnimal(&projectile->transform());
    isProjectileLoaded = true;
}
