/*
 * Passes two game events on to two scene references: the pointer-over flag becomes the control's
 * interactable state, the aiming flag the behaviour's enabled state. Either reference may be
 * empty, and its event then does nothing.
 */
#include "launcher/InteractableIfPointOver.h"

#include "core/GameEvents.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Selectable.h"

void InteractableIfPointOver::Fields(FieldVisitor& v) {
    v.Field("control", control);
    v.Field("aimingBehaviour", aimingBehaviour);
}

void InteractableIfPointOver::Awake() {
    if (!control) control = GetComponent<Selectable>();
    auto& events = GameEvents::Get();
    events.pointerOverInteractable
        .Subscribe([this](bool over) {
            if (Selectable* c = control.Get()) c->SetInteractable(over);
        })
        .AddTo(gameObject());
    events.isAiming
        .Subscribe([this](bool aiming) {
            if (Behaviour* b = aimingBehaviour.Get()) b->SetEnabled(aiming);
        })
        .AddTo(gameObject());
}
