#pragma once
#include "world/PhysicSpriteGameobj.h"

class TriggerBirdInCloud;

// A cloud an animal destroys by flying through it: its trigger's action is the cloud's own Die.
class CloudObject final : public PhysicSpriteGameobj {
public:
    COMPONENT_TYPE(CloudObject)
    Ref<TriggerBirdInCloud> trigger;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
};
