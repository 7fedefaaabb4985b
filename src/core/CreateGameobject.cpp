/*
 * Spawns effects, debris and projectiles from resource paths in two ways: FromPool() reuses
 * objects through SmartPool, while NewCopy() instantiates the powerup projectiles. Debris, bananas
 * and projectiles are announced on onObjectSpawned, skill effects on their own channel, and the
 * launch, vanish and potion effects not at all. An empty path or set, or a missing pool, makes
 * nothing and raises no error.
 */
#include "core/CreateGameobject.h"

#include "core/GameEvents.h"
#include "core/SmartPool.h"
#include "platform/FieldVisitor.h"
#include "platform/Instantiate.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"

namespace {
constexpr float kPartLifetime = 3;

// Null when there is no pool or the path is empty; callers check the result before using it.
GameObject* FromPool(const std::string& path, Vector3 position, float rotation) {
    SmartPool* pool = SmartPool::Instance();
    return pool && !path.empty() ? pool->Spawn(path, position, rotation) : nullptr;
}

// Loads the template and announces the copy itself, so the projectile methods only choose a path.
// Null, with no announcement, when the template is missing.
GameObject* NewCopy(const std::string& path, Vector3 position) {
    TemplatePtr tpl = path.empty() ? nullptr : Resources::Load(path);
    if (!tpl) return nullptr;
    GameObject& made = Instantiate(*tpl, position, 0);
    GameEvents::Get().onObjectSpawned.Push(&made);
    return &made;
}

// The result points into set and holds only while that vector is unchanged. Null for an empty set;
// the indexing relies on Range leaving out its upper bound.
const std::string* PickOne(const std::vector<std::string>& set) {
    return set.empty() ? nullptr : &set[static_cast<size_t>(Random::Range(0, static_cast<int>(set.size())))];
}

// Runs on the part itself: a part returned or destroyed early takes its timer with it.
Routine ReturnPartLater(Ref<GameObject> part) {
    co_await WaitForSeconds{kPartLifetime};
    // Both are looked up after the wait, since the pool or the part may be gone 3 s later.
    if (SmartPool* pool = SmartPool::Instance(); pool && part) pool->Despawn(*part);
}
}  // namespace

void CreateGameobject::Fields(FieldVisitor& v) {
    v.Asset("launchEffect", launchEffect);
    v.Asset("vanishEffect", vanishEffect);
    v.Asset("debrisGroup0", debrisGroup0);
    v.Asset("debrisGroup1", debrisGroup1);
    v.Asset("debrisGroup2", debrisGroup2);
    v.Asset("potionEffect", potionEffect);
    v.Asset("tntProjectile", tntProjectile);
    v.Asset("snowballProjectile", snowballProjectile);
    v.Asset("bananaTemplates", bananaTemplates);
    v.Asset("skillEffects", skillEffects);
    v.Asset("altProjectile", altProjectile);
    v.Field("chillingCloudEffect", chillingCloudEffect);
}

void CreateGameobject::Awake() {
    // The handler captures this, so AddTo ties the subscription to the object that owns this
    // component.
    GameEvents::Get()
        .onChillingCloudBurst.Subscribe([this](const CloudBurst&) {
            if (chillingCloudEffect) chillingCloudEffect->SetActive(true);
        })
        .AddTo(gameObject());
}

void CreateGameobject::SpawnLaunchEffect(Vector3 position, float rotation) { FromPool(launchEffect, position, rotation); }

void CreateGameobject::SpawnVanishEffect(Vector3 position, float rotation) { FromPool(vanishEffect, position, rotation); }

void CreateGameobject::CreatePart(Vector3 position, float rotation, int group, int count) {
    const std::vector<std::string>* sets[] = {&debrisGroup0, &debrisGroup1, &debrisGroup2};
    // The range check guards the array index: group 2 picks debrisGroup2, while -1 or 3 makes
    // nothing.
    if (group >= 0 && group < 3) CreatePartWood(*sets[group], position, rotation, count);
}

// Each part picks its own template, so one burst can mix several. The first failed pick or spawn
// ends the burst, and parts already made stay.
void CreateGameobject::CreatePartWood(const std::vector<std::string>& set, Vector3 position, float rotation, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string* path = PickOne(set);
        GameObject* part = path ? FromPool(*path, position, rotation) : nullptr;
        if (!part) return;
        const float x = static_cast<float>(Random::Range(-3, 3));
        const float y = static_cast<float>(Random::Range(-3, 3));
        // A part without a body is still timed and announced; it just gets no velocity.
        if (auto* body = part->GetComponent<Rigidbody2D>()) body->SetVelocity({x, y});
        StartRoutine(*part, ReturnPartLater(Ref<GameObject>(part)));
        GameEvents::Get().onObjectSpawned.Push(part);
    }
}

// Spawned at this spawner's position first, then moved: the local position is set after SetParent
// so that zero means the parent's origin.
void CreateGameobject::AttachPotionEffect(GameObject& parent) {
    GameObject* effect = FromPool(potionEffect, transform().position(), 0);
    if (!effect) return;
    effect->transform().SetParent(&parent.transform());
    effect->transform().SetLocalPosition({0, 0, 0});
}

GameObject* CreateGameobject::CreateTntProjectile(Vector3 launchPoint) { return NewCopy(tntProjectile, launchPoint); }

GameObject* CreateGameobject::CreateSnowball(Vector3 startPosition) { return NewCopy(snowballProjectile, startPosition); }

GameObject* CreateGameobject::CreateAltProjectile(Vector3 startPosition) { return NewCopy(altProjectile, startPosition); }

// Unlike debris, a banana gets no return timer or velocity here; listeners of onObjectSpawned
// receive it as spawned.
void CreateGameobject::SpawnBanana(Vector3 position) {
    const std::string* path = PickOne(bananaTemplates);
    if (GameObject* banana = path ? FromPool(*path, position, 0) : nullptr) GameEvents::Get().onObjectSpawned.Push(banana);
}

void CreateGameobject::SpawnSkillEffect(Vector3 position) {
    const std::string* path = PickOne(skillEffects);
    GameObject* effect = path ? FromPool(*path, position, 0) : nullptr;
    // Handed back to the pool at the next launch.
    if (effect) GameEvents::Get().onSkillEffectSpawned.Push(effect);
}

void CreateGameobject::HideCloudEffect() {
    if (chillingCloudEffect) chillingCloudEffect->SetActive(false);
}
