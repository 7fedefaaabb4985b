#pragma once
#include <string>
#include <vector>

#include "core/SingletonDontDestroy.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

// The effect spawner: holds the effect templates (resource paths) and spawns them through the pool.
class CreateGameobject final : public SingletonDontDestroy<CreateGameobject> {
public:
    COMPONENT_TYPE(CreateGameobject)

    std::string launchEffect;
    std::string vanishEffect;
    std::vector<std::string> debrisGroup0, debrisGroup1, debrisGroup2;
    std::string potionEffect;
    std::string tntProjectile;
    std::string snowballProjectile;
    std::vector<std::string> bananaTemplates;
    std::vector<std::string> skillEffects;
    std::string altProjectile;
    Ref<GameObject> chillingCloudEffect;  // shown and hidden, never spawned

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    void SpawnLaunchEffect(Vector3 position, float rotation);
    void SpawnVanishEffect(Vector3 position, float rotation);
    // Debris of material group 0, 1 or 2; other groups make none.
    void CreatePart(Vector3 position, float rotation, int group, int count);
    // count parts from set, each flung at a random velocity and returned to the pool 3 s later.
    void CreatePartWood(const std::vector<std::string>& set, Vector3 position, float rotation, int count);
    // The potion effect, made a child of parent at its origin.
    void AttachPotionEffect(GameObject& parent);
    // The powerup projectiles, new copies (not pooled) with no rotation at the launcher's point, pushed on
    // onObjectSpawned. The launcher passes its point: the core knows no launcher. Null without a template.
    GameObject* CreateTntProjectile(Vector3 launchPoint);
    GameObject* CreateSnowball(Vector3 startPosition);
    GameObject* CreateAltProjectile(Vector3 startPosition);
    void SpawnBanana(Vector3 position);
    // A random skill burst at position; it goes back to the pool at the next launch.
    void SpawnSkillEffect(Vector3 position);
    void HideCloudEffect();
};
