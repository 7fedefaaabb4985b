#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Subscription.h"

class Button;

// The shop button of the menus. Its badge tells that the daily gift can be taken or that a new skin waits
// in the shop; a press counts the visit and opens the shop.
class ButtonShopUI final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonShopUI)

    Ref<GameObject> badge;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBadge(bool shown);
    void Press();

    Ref<Button> button_;
    Subscription giftBadgeSubscription_;
    // Kept for the button's whole life, unlike the gift's.
    Subscription skinBadgeSubscription_;
};
