#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Button;

// The powerup offer at the start of a map: the launcher waits while it is open, and it can only be closed
// once its close button has appeared, a moment after opening.
class ClaimPowerupPanel final : public Behaviour {
public:
    COMPONENT_TYPE(ClaimPowerupPanel)
    static constexpr float kCloseDelaySeconds = 2.5f;

    Ref<GameObject> closeButton;
    Ref<Button> closeTarget;
    bool canClose = false;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Close();

private:
    Routine ShowCloseLater();
};
