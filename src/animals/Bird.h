#pragma once
#include <string>

#include "animals/AnimalInterfaces.h"
#include "animals/TypeBird.h"
#include "data/DataRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec.h"

class Renderer;
class Rigidbody2D;
class SkeletonAnimation;

// A launched animal. It waits in the launcher's queue with this behaviour disabled; enabled at launch it
// flies as a rigid body facing along its velocity, leaves a trail, reacts to its first collision, and is
// removed once it has come to rest. Subclasses add the skill a tap triggers and the impact strengths.
class Bird : public Behaviour, public ISawTarget, public ILightningTarget, public IPieceHitter {
public:
    COMPONENT_TYPE(Bird)

    // Set in the animal's template.
    TypeBird typeBird = TypeBird::Monkey;
    bool canUseSkill = true;
    std::string launchSound;
    std::string hitSound;
    Ref<GameObject> skillEffect;  // shown while the skill runs

    // Run time.
    DataSkin skin;
    Ref<SkeletonAnimation> skeleton;
    Ref<Rigidbody2D> body;
    bool isFlying = false;
    float trailTimer = 0;
    Vector2 lastVelocity, lastPosition;
    bool canSkillAfterCollision = false;
    int launchAngle = 0;
    int launchIndex = 0;
    bool usedSkill = false;
    bool resultLogged = false;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    // First enabled frame.
    void Start() override;
    // Every frame; the skill-trigger classes extend it.
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    virtual void SpawnVanishEffect();
    virtual void UseSkill();
    virtual void OnHit();
    void OnSawHit() override { RemoveBird(); }
    void OnLightningHit() override { RemoveBird(); }

    // The player's chosen skin for this kind of animal, on its skeleton.
    void ApplySkin();
    void PlayAnimation(const std::string& name, bool loop);
    void OnLaunched();
    // Reports the shot if not done yet, vanishes, and destroys the animal.
    void RemoveBird();
    // Once per flight.
    void LogShotResult();
    // What the shot log names: the animal kind, or a powerup projectile's own name.
    virtual std::string ShotKind() const;
    bool IsAnimal() const { return ShotKind() == KEnum::Name(typeBird); }
    Rigidbody2D* GetBody() const;
    // What is drawn (hidden for waiting animals).
    Renderer* GetRenderer() const;

    // IPieceHitter.
    Vector2 LastPosition() const override { return lastPosition; }
    Vector2 LastVelocity() const override { return lastVelocity; }
    bool CarriesStrengthPotion() const override;
    Rigidbody2D* HitterBody() const override { return GetBody(); }

    // While the launcher's aiming-tutorial target is active no skill may be used.
    static bool TutorialTargetActive();

    static constexpr float kTrailInterval = 0.1f;
    static constexpr float kStillDistance = 1;
    static constexpr float kSkillEffectHideDelay = 0.3f;

protected:
    // A press began this frame.
    static bool TapThisFrame();
    // Plays one of the animal's clips through the game's sound player.
    static void PlayClip(const std::string& clip);

private:
    Routine CheckToHideBird();
    // Out of the world nobody sees it go: no vanish effect.
    void Remove(bool vanishEffect);
};
