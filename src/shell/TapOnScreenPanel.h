#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// A full-screen tap-to-go-on layer: the game stands still while it is open, and the player's tap runs the
// stored action and closes it.
class TapOnScreenPanel final : public Behaviour {
public:
    COMPONENT_TYPE(TapOnScreenPanel)

    Ref<Button> button;
    std::function<void()> onTap;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetAction(std::function<void()> action) { onTap = std::move(action); }
};
