#pragma once
#include "platform/Component.h"
#include "platform/PointerEventData.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

class Graphic;

// Base of the controls the player presses (buttons, input fields): an interactable switch and a colour
// transition that tints the target graphic while pressed or when not interactable.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    const char* TypeName() const override { return "Selectable"; }
    enum class Transition { None, ColorTint };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable, active and enabled.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }

    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; ApplyTint(); }
    // The graphic tinted by the transition; the graphic on the same object unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Color normalColor = {1, 1, 1, 1};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};

protected:
    Selectable() = default;
    void SelectableFields(FieldVisitor& visitor);

private:
    void ApplyTint();
    bool interactable_ = true;
    bool pressed_ = false;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
};
