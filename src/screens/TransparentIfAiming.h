#pragma once
#include "platform/Component.h"

// A HUD part that vanishes while the player aims: the first of its image, text or interface skeleton goes
// to alpha 0 (an image also stops catching the pointer) and comes back when the aim ends.
class TransparentIfAiming final : public Behaviour {
public:
    COMPONENT_TYPE(TransparentIfAiming)

    void Awake() override;
    void SetAiming(bool aiming);
};
