/*
 * Follows the game's aiming signal from Awake on and hides the part through its alpha, so the
 * object itself stays active.
 */
#include "screens/TransparentIfAiming.h"

#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Text.h"

void TransparentIfAiming::Awake() {
    // The handler holds a bare this, so the subscription is tied to the life of the game object.
    GameEvents::Get().isAiming.Subscribe([this](bool aiming) { SetAiming(aiming); }).AddTo(gameObject());
}

void TransparentIfAiming::SetAiming(bool aiming) {
    const float alpha = aiming ? 0.0f : 1.0f;
    if (auto* image = GetComponent<Image>()) {
        image->SetAlpha(alpha);
        image->SetRaycastTarget(!aiming);
    } else if (auto* text = GetComponent<Text>()) {
        text->SetAlpha(alpha);
    } else if (auto* skeleton = GetComponent<SkeletonGraphic>()) {
        skeleton->SetAlpha(alpha);
    }
}
