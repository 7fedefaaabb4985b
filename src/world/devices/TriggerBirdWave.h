#pragma once
#include "platform/Ref.h"
#include "world/TriggerBird.h"

class WaveForceVer2;

// A scene control for the two-sided shockwave: the first animal flying into this area sets it off.
class TriggerBirdWave final : public TriggerBird {
public:
    COMPONENT_TYPE(TriggerBirdWave)

    Ref<WaveForceVer2> wave;
    bool fired = false;

    void Fields(FieldVisitor& visitor) override;
    void OnAnimalEnter() override;
};
