/*
 * Moves a waiting animal by tween, either to another place in the row or onto the launch point.
 * Both moves end by disabling the component. The jump to the launcher ends by landing or by the
 * player starting to aim, and each ending disposes of the aiming subscription. The callbacks hold
 * a Ref and test it, because they run later, when the animal may be gone.
 */
#include "launcher/AnimalStart.h"

#include "animals/Bird.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KCouroutine.h"
#include "launcher/Crossbow.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody2D.h"

void AnimalStart::Fields(FieldVisitor& v) { v.Field("heightOffset", heightOffset); }

void AnimalStart::Awake() {
    body = GetComponent<Rigidbody2D>();
    bird = GetComponent<Bird>();
}

void AnimalStart::OnEnable() {
    if (Bird* b = bird.Get()) b->ApplySkin();
}

// Covers an animal destroyed in mid-jump, before either ending has released the subscription.
void AnimalStart::OnDestroy() { aimingSubscription.Dispose(); }

void AnimalStart::MoveTo(Vector3 position) {
    Ref<Bird> animal = bird;
    // Each animal draws its own delay, so a row that hops together does not cheer in step.
    KCouroutine::DelayByTime(Random::Range(0.0f, kHappyDelayMax), Ref<GameObject>(&gameObject()), [animal] {
        if (animal) animal->PlayAnimation("Happy", true);
    });
    Ref<AnimalStart> self(this);
    Tweens::Jump(transform(), position, kRowJumpHeight, 1, kRowJumpSeconds)
        .SetEase(Ease::InQuart)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (self) self->SetEnabled(false);
        });
}

void AnimalStart::JumpToLauncher() {
    // Rotation is freed and the tutorial event sent even when there is no launcher; the return
    // below skips just the jump.
    if (Rigidbody2D* b = body.Get()) b->SetFreezeRotation(false);
    GameEvents::Get().showAimTutorial.Push({});
    GameManager* gm = GameManager::Instance();
    Crossbow* launcher = gm ? gm->crossbow.Get() : nullptr;
    if (!launcher || !launcher->launchPoint) return;
    Ref<AnimalStart> self(this);
    aimingSubscription = GameEvents::Get().onAimingChanged.Subscribe([self](bool aiming) {
        AnimalStart* start = self.Get();
        if (!aiming || !start) return;
        start->pendingMove.Kill();
        if (Bird* b = start->bird.Get()) b->PlayAnimation("idle", true);
        start->SetEnabled(false);
        start->aimingSubscription.Dispose();
    });
    pendingMove = Tweens::Move(transform(), launcher->launchPoint->position(), kLauncherJumpSeconds)
                      .SetEase(Ease::OutBack)
                      .SetLink(gameObject())
                      .OnComplete([self] {
                          AnimalStart* start = self.Get();
                          if (!start) return;
                          start->SetEnabled(false);
                          // The cannon is looked up on landing, so the sorting order fits the one
                          // in use then, not at take-off.
                          if (Bird* b = start->bird.Get())
                              if (Renderer* r = b->GetRenderer())
                                  if (GameManager* manager = GameManager::Instance())
                                      r->SetSortingOrder(Crossbow::GetWheelSortingOrder(manager->GetCurrentCannonId()));
                          start->aimingSubscription.Dispose();
                      });
}
