/*
 * Drives the tutorial target from events and one trigger. The first showAimTutorial event turns on
 * the hints and the hand, and a change of aiming hides the hand again. A bird entering the trigger
 * unlocks the first tutorial animal's skill, announces it and takes the target off the launcher.
 */
#include "launcher/TutorialAnimal.h"

#include "animals/Bird.h"
#include "core/FlowEvents.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/BoxCollider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"

void TutorialAnimal::Fields(FieldVisitor& v) {
    v.Field("angleWindow", angleWindow);
    v.Field("heightWindow", heightWindow);
    v.Field("hintSprites", hintSprites);
    v.Field("handSprite", handSprite);
    v.Field("triggerBox", triggerBox);
}

void TutorialAnimal::Awake() {
    GameEvents::Get()
        .showAimTutorial.Subscribe([this](const AimTutorialShown&) {
            // Later events must not bring back the hand once aiming has hidden it.
            if (shown) return;
            shown = true;
            for (auto& sprite : hintSprites)
                if (SpriteRenderer* r = sprite.Get()) r->SetEnabled(true);
            if (SpriteRenderer* hand = handSprite.Get()) hand->SetEnabled(true);
        })
        .AddTo(gameObject());
}

void TutorialAnimal::OnEnable() {
    // The flag is ignored: the hand goes off whether aiming starts or ends.
    aimingChanged_ = GameEvents::Get().onAimingChanged.Subscribe([this](bool) {
        if (SpriteRenderer* hand = handSprite.Get()) hand->SetEnabled(false);
    });
}

void TutorialAnimal::OnDisable() { aimingChanged_.Dispose(); }

void TutorialAnimal::OnTriggerEnter2D(Collider2D& other) {
    BoxCollider2D* box = triggerBox.Get();
    if (box && !box->enabled()) return;
    const Rigidbody2D* body = other.attachedRigidbody();
    // The tag may sit on the collider's own object or on the object of its rigidbody.
    if (!other.gameObject().CompareTag("Bird") && !(body && body->gameObject().CompareTag("Bird"))) return;
    // Switching the box off makes this happen once, because the check at the top turns later
    // entries away.
    if (box) box->SetEnabled(false);
    GameManager* gm = GameManager::Instance();
    Crossbow* launcher = gm ? gm->crossbow.Get() : nullptr;
    if (launcher)
        if (Bird* first = launcher->firstTutorialAnimal.Get()) first->canUseSkill = true;
    FlowEvents::Get().tutorialSkillReady.Push({});
    if (launcher) launcher->SetTutorialAnimal(nullptr);
}

SpriteRenderer* TutorialAnimal::GetTargetSprite() const {
    // Calling back() on an empty vector is undefined, hence the check.
    return hintSprites.empty() ? nullptr : hintSprites.back().Get();
}
