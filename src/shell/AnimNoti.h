#pragma once
#include "platform/Component.h"

// A swinging badge: rocks between +15 and -15 degrees for as long as it is shown, on real time.
class AnimNoti final : public Behaviour {
public:
    COMPONENT_TYPE(AnimNoti)
    void OnEnable() override;
    void OnDisable() override;
};
