/*
 * Handles a captive from the choice of its look to its rescue. OnEnable draws the variant,
 * ShowPiece makes that look visible, and Die hides the cage, lets the same look cheer and flies it
 * to the HUD. The rescue is reported when the flight ends, not when the cage breaks.
 */
#include "world/Friend.h"

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KSkeleton.h"
#include "data/DataManager.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"

void Friend::Fields(FieldVisitor& v) {
    PhysicSpriteGameobj::Fields(v);
    v.Field("freedSkeleton", freedSkeleton);
    v.Field("freedAnimation", freedAnimation);
    v.Field("variantA", variantA);
    v.Field("variantB", variantB);
}

void Friend::OnEnable() { variant = Random::Range(0, 2); }

void Friend::ShowPiece() {
    // The base class shows the piece first; then the variant drawn in OnEnable decides which of
    // the two looks is active.
    PhysicSpriteGameobj::ShowPiece();
    if (GameObject* a = variantA.Get()) a->SetActive(variant == 0);
    if (GameObject* b = variantB.Get()) b->SetActive(variant == 1);
}

void Friend::Die() {
    AwardPoints();
    for (auto& r : renderers)
        if (SpriteRenderer* sprite = r.Get()) sprite->SetEnabled(false);
    // A body that is not simulated cannot pull against the tween, and MapController::Update passes
    // over it, so the flight cannot trigger a second Die.
    if (Rigidbody2D* b = body.Get()) b->SetSimulated(false);
    Transform& t = transform();
    t.SetLocalScale({kFlightStartScale, kFlightStartScale, 1});
    t.SetRotation(0);
    gameObject().SetLayer(GameConstants::layerFlyToHud);
    // The look on show cheers, whichever of the two it is.
    GameObject* shown = (variant == 1 ? variantB : variantA).Get();
    SkeletonAnimation* cheering = shown ? shown->GetComponent<SkeletonAnimation>() : nullptr;
    // If the chosen look is unset or has no skeleton, freedSkeleton plays the animation instead.
    KSkeleton::SetAnimALoop(cheering ? cheering : freedSkeleton.Get(), freedAnimation);

    GameManager* gm = GameManager::Instance();
    const Vector2 target = gm ? gm->GetFriendIconWorldPos() : t.position().xy();
    Tweens::Move(t, {target.x, target.y, t.position().z}, kFlightSeconds).SetEase(Ease::Linear);
    Tweens::Scale(t, 1.0f, kFlightSeconds)
        .SetFrom(Vector3{kFlightStartScale, kFlightStartScale, 1})
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // Subscribers run before Destroy, while the friend they are handed still exists.
            GameEvents::Get().onFriendRescued.Push(this);
            if (DataManager* data = DataManager::Instance()) data->AddQuestProgress(TypeOfQuest::RescueXFriend, 1);
            Destroy(gameObject());
        });
}
