#pragma once
#include "platform/Component.h"

// Keeps a snow effect at the top-left corner of the view; made a child of the main camera.
class SnowStormAutoPosition final : public Behaviour {
public:
    COMPONENT_TYPE(SnowStormAutoPosition)
    void Update() override;
};
