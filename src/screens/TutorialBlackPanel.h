#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Transform;

// A dark layer over the whole screen that lifts one real button above itself and points at it with a
// hand, so the player presses exactly that button.
class TutorialBlackPanel final : public Behaviour {
public:
    COMPONENT_TYPE(TutorialBlackPanel)

    Ref<Transform> pointer;

    void Fields(FieldVisitor& visitor) override;
    // Shows the panel and moves the button under it, above the dark background and below the hand; the
    // hand is flipped upside down with flipPointer (for a button near the top of the screen).
    void Lift(Button& button, bool flipPointer);
};
