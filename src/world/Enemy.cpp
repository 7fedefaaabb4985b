/*
 * Runs an enemy from its idle loop to its flight to the HUD. Start picks one idle animation and
 * stores it as the last stage's animation, which the aiming handler returns to when aiming ends.
 * Die takes the body out of physics, starts the move and scale tweens together, and reports the
 * defeat only when they finish.
 */
#include "world/Enemy.h"

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KSkeleton.h"
#include "data/DataManager.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Tween.h"

void Enemy::Fields(FieldVisitor& v) {
    PhysicSkeletonGameobj::Fields(v);
    v.Field("centerOfMass", centerOfMass);
    v.Field("idleAnimations", idleAnimations);
    v.Field("alertAnimation", alertAnimation);
}

void Enemy::Start() {
    PhysicSkeletonGameobj::Start();
    if (!idleAnimations.empty()) {
        const std::string& idle = idleAnimations[static_cast<size_t>(Random::Range(0, static_cast<int>(idleAnimations.size())))];
        if (stageAnimations.empty())
            stageAnimations.push_back(idle);
        else
            stageAnimations.back() = idle;
    }
    if (!stageAnimations.empty()) KSkeleton::SetAnimALoop(skeleton.Get(), stageAnimations.back());
    GameEvents::Get()
        .onAimingChanged.Subscribe([this](bool aiming) {
            // The flight must not be interrupted by a change of animation when the player aims
            // again.
            if (dying_) return;
            if (aiming)
                KSkeleton::SetAnimALoop(skeleton.Get(), alertAnimation);
            else if (!stageAnimations.empty())
                KSkeleton::SetAnimALoop(skeleton.Get(), stageAnimations.back());
        })
        .AddTo(gameObject());
}

void Enemy::Update() {
    if (Rigidbody2D* b = body.Get(); b && !dying_) b->SetCenterOfMass(centerOfMass);
}

void Enemy::Die() {
    dying_ = true;
    AwardPoints();
    // With simulation off, physics no longer moves the body against the tween, and
    // MapController::Update skips it, so leaving the world on the way to the HUD does not call Die
    // again.
    if (Rigidbody2D* b = body.Get()) b->SetSimulated(false);
    Transform& t = transform();
    t.SetLocalScale({kFlightStartScale, kFlightStartScale, 1});
    t.SetRotation(0);
    gameObject().SetLayer(GameConstants::layerFlyToHud);

    GameManager* gm = GameManager::Instance();
    // Without a GameManager the enemy shrinks where it stands and still reports its defeat.
    const Vector2 target = gm ? gm->GetEnemyIconWorldPos() : t.position().xy();
    Tweens::Move(t, {target.x, target.y, t.position().z}, kFlightSeconds).SetEase(Ease::Linear);
    Tweens::Scale(t, 1.0f, kFlightSeconds)
        .SetFrom(Vector3{kFlightStartScale, kFlightStartScale, 1})
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // The event goes out before Destroy, so subscribers such as MapController get an enemy
            // that still exists.
            GameEvents::Get().onEnemyDefeated.Push(this);
            if (DataManager* data = DataManager::Instance()) data->AddQuestProgress(TypeOfQuest::KillXMonter, 1);
            Destroy(gameObject());
        });
}
