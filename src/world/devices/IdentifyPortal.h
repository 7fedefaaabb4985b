#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

// Put on a body that has just gone through a portal, so the exit does not send it straight back; it
// removes itself a moment later.
class IdentifyPortal final : public Behaviour {
public:
    COMPONENT_TYPE(IdentifyPortal)
    void Awake() override;

    static constexpr float kLifetime = 0.1f;

private:
    Routine RemoveLater();
};
