/*
 * Tracks the interactable and pressed flags and turns them into one tint on the target graphic.
 * Changes to either flag go through ApplyTint, except in OnDisable, which restores the normal
 * colour directly.
 */
#include "platform/Selectable.h"

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"

void Selectable::SelectableFields(FieldVisitor& visitor) {
    visitor.Field("interactable", interactable_);
    visitor.Enum("transition", transition_, {"None", "ColorTint"});
    visitor.Field("targetGraphic", targetGraphic_);
    visitor.Field("normalColor", normalColor);
    visitor.Field("pressedColor", pressedColor);
    visitor.Field("disabledColor", disabledColor);
}

void Selectable::Awake() {
    // Only a fallback: a graphic already assigned is kept.
    if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint) g->SetTint(normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not guarded by IsInteractable, so a release clears the press even if the control was
    // switched off meanwhile.
    pressed_ = false;
    ApplyTint();
}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // Otherwise switching it back on would show the pressed colour without a new press.
    if (!v) pressed_ = false;
    ApplyTint();
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.Get(); }

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g || transition_ != Transition::ColorTint) return;
    // Disabled wins over pressed, and pressed over normal.
    g->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
}
