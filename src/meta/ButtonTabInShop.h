#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Tween.h"

class Button;

// One tab of the shop's strip: its look follows the selection and the selected tab stands a little higher.
class ButtonTabInShop final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonTabInShop)

    Ref<GameObject> selectedLook;
    Ref<GameObject> normalLook;
    // Lift of the selected tab, in canvas units (interface world space is screen pixels here, so a fixed
    // world lift would change with the window).
    float raise = 20;
    float moveDuration = 0.2f;
    // Anchored y of the tab when its callback was set.
    float baseY = 0;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    void SetOnClick(std::function<void()> callback);
    void SetSelected(bool selected);

private:
    Ref<Button> button_;
    std::function<void()> onClick_;
    Tween lift_;
};
