#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "powerups/TypeOfPowerup.h"

class Button;

// A home-screen offer of one free powerup for a rewarded video. Several of these never offer the same
// powerup at once; one with nothing unlocked left to offer hides itself.
class ButtonClaimPowerup final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonClaimPowerup)

    TypeOfPowerup offeredType = TypeOfPowerup::StrengthPotion;
    Ref<Button> button;
    Ref<GameObject> decor;
    // One per powerup, in TypeOfPowerup order.
    std::vector<Ref<GameObject>> icons;
    // What the enabled buttons offer right now.
    static std::vector<TypeOfPowerup> offeredTypes;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool offering() const { return offering_; }

private:
    void Press();
    void Show(bool shown);

    bool offering_ = false;
};
