#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/PhysicTriggerGroup.h"
#include "world/PieceInterfaces.h"

class LoadObjControl;
class Rigidbody2D;

// A damageable structure piece. Contacts, explosions and saws feed ApplyDamage; each threshold passed is
// one damage stage with its own look, and passing the last one destroys the piece.
class PhysicImpulse : public Behaviour, public ISawTarget {
public:
    PhysicTriggerGroup group = PhysicTriggerGroup::Wood;
    // Ascending; thresholds.size() stages, the last of which is destruction.
    std::vector<float> thresholds;
    Ref<LoadObjControl> owner;
    Ref<Rigidbody2D> body;
    int stage = 0;
    // The animal of the last contact (a component implementing IPieceHitter), if the other body was one.
    Ref<Component> lastHitter;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

    // Moves at most once per call, to the highest stage whose threshold value exceeds (strictly).
    void ApplyDamage(float value);
    // What a contact of that impulse and impact scale deals: measured on top of the threshold already
    // passed.
    float HitValue(float impulse, float scale) const;
    void OnSawHit() override { ApplyDamage(kSawDamage); }
    // The piece's point value to the score, at its position.
    void AwardPoints();
    // True while the piece touches something on the ground layer.
    bool TouchingGround() const { return groundContacts_ > 0; }
    int StageCount() const { return static_cast<int>(thresholds.size()); }
    bool IsDestroyed() const { return !thresholds.empty() && stage >= StageCount(); }

    virtual void Die() = 0;
    virtual void ShowStage(int newStage) = 0;

    static constexpr float kSawDamage = 1000;
    // Share of its speed an animal keeps when it breaks through a piece (all of it with the potion).
    static constexpr float kFlyThroughFactor = 0.75f;

protected:
    // Plain destruction: points, then the object goes.
    void DieAsPlainPiece();

private:
    void Impact(const Collision2D& collision);
    float ImpactScaleOf(const GameObject& hitter) const;
    void PlayStageSound(bool broken) const;
    int groundContacts_ = 0;
};
